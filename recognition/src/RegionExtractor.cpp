#include "recognition/RegionExtractor.h"

#include "imgbase/arrays/narray-util.h"
#include "imgbase/components.h"

namespace recognition {

int RegionKey(int labelValue)
{
    const int column = (labelValue >> 16) & 0xFF;
    const int run = (labelValue >> 8) & 0x3F;
    return column >= 1 && column <= 31 ? (column << 8) | run : 0;
}

void decode_layout_regions(RegionExtractor& extractor, const arrays::intarray& labelImage)
{
    arrays::resize_like(extractor.labels, labelImage);
    arrays::fill_array(extractor.labels, 0);
    for (int64_t i = 0; i < labelImage.length(); i++)
        extractor.labels.data[i] = RegionKey(labelImage.data[i]);
    imgbase::compact_labels(extractor.labels, 1);
    imgbase::label_bounding_boxes(extractor.boxes, extractor.labels);
}

}  // namespace recognition
