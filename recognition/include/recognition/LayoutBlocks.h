#pragma once
// The blocks of a page from the layout engine's label image and its regions.
#include "recognition/PageRecord.h"
#include "recognition/RegionExtractor.h"

#include "imgbase/arrays/narray.h"

#include <vector>

namespace recognition {

struct LayoutBlocks {
    std::vector<BlockRect> blocks;  // in reading order
    std::vector<BlockInk> ink;      // one per block
};

// Text regions become blocks in the engine's reading order (the highest
// region first), grown by 2 pixels. Rulings are no text. A zone of large
// ink (a picture, a ruled table, lettering too large for a text line) is
// read where it lies: a ruled table row by row, anything else as one block
// that may be a picture; each goes before the first text block below its
// top that it shares columns of the page with. `extractor` holds the regions
// decoded from `labelImage`.
LayoutBlocks BlocksOfLayout(const RegionExtractor& extractor, const arrays::intarray& labelImage);

}  // namespace recognition
