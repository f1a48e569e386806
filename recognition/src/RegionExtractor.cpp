#include "recognition/RegionExtractor.h"

namespace recognition {
namespace {

constexpr int kKeys = 32 << 8;  // column codes 1-31, 64 runs each

}  // namespace

int RegionKey(int labelValue)
{
    const int column = (labelValue >> 16) & 0xFF;
    const int run = (labelValue >> 8) & 0x3F;
    return column >= 1 && column <= 31 ? (column << 8) | run : 0;
}

void decode_layout_regions(RegionExtractor& extractor, const arrays::intarray& labelImage)
{
    // A table by key instead of a number per pixel: a page of ints costs as much to fault in as to fill.
    extractor.numbers.assign(kKeys, 0);
    int last = -1;  // runs of one value are most of a page
    for (int v : labelImage)
        if (v != last) {
            extractor.numbers[size_t(RegionKey(v))] = 1;
            last = v;
        }
    extractor.numbers[0] = 0;
    int count = 0;
    for (int& n : extractor.numbers)
        if (n != 0)
            n = ++count;
    extractor.boxes.dealloc();
    if (count == 0)
        return;
    extractor.boxes.resize(count + 1);
    const int w = labelImage.dim(0), h = labelImage.dim(1);
    for (int x = 0; x < w; x++) {
        const int* column = labelImage.data + int64_t(x) * h;
        for (int y = 0; y < h;) {
            const int region = extractor.Region(column[y]);
            int end = y + 1;
            while (end < h && (column[end] == column[end - 1] || extractor.Region(column[end]) == region))
                end++;
            extractor.boxes.data[region].include(x, y);
            extractor.boxes.data[region].include(x, end - 1);
            y = end;
        }
    }
}

}  // namespace recognition
