// Sorting large components into rulings and images, and grouping text lines
// into column boxes.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

namespace layout {

class ExtractRulings {
public:
    // Appends each box to one of the three lists by its shape; the lists are
    // not cleared first.
    void extract(arrays::rectarray &horizontal, arrays::rectarray &vertical, arrays::rectarray &images,
                 arrays::rectarray &boxes, int xheight);
};

// Moves from images to horizontal each box of a rule turned by up to two
// degrees (as on a scan): thin along its length, but its box too tall for a
// ruling. Its slices go to ruling_ink, for the box would reach over the ends
// of the text lines beside it.
void take_turned_rulings(arrays::rectarray &horizontal, arrays::rectarray &images, arrays::rectarray &ruling_ink,
                         const arrays::bytearray &page, const imgbase::InkLevels &ink, int xheight);

// Appends the column boxes of the line boxes, which must be in reading order:
// consecutive lines form one column until an obstacle separates a line from
// the lines before it.
void compute_column_boxes(arrays::rectarray &columns, arrays::rectarray &lines, arrays::rectarray &obstacles);

} // namespace layout
