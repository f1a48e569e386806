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
// region first; of two side by side with tops within a line of each other,
// the left one), grown by 2 pixels, with the ink no line took just beside
// their lines; a row of paragraphs side by side in a region, as a paper's
// authors stand, is read a paragraph at a time. Rulings are no text. A zone of large ink (a picture, a ruled
// table, lettering too large for a text line) is read where it lies: a
// ruled table row by row, anything else as one block that may be a
// picture; it goes before the first text region below its top that shares
// columns of the page with it, and a region that runs past its top is read
// in two bands round it. Each block blanks the ink of the others in its box.
// `extractor` holds the regions decoded from `labelImage`.
LayoutBlocks BlocksOfLayout(const RegionExtractor& extractor, const arrays::intarray& labelImage);

}  // namespace recognition
