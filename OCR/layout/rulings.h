// Sorting large components into rulings and images, and grouping text lines
// into column boxes.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace layout {

class ExtractRulings {
public:
    // Appends each box to one of the three lists by its shape; the lists are
    // not cleared first.
    void extract(arrays::rectarray &horizontal, arrays::rectarray &vertical, arrays::rectarray &images,
                 arrays::rectarray &boxes, int xheight);
};

// Appends the column boxes of the line boxes, which must be in reading order:
// consecutive lines form one column until an obstacle separates a line from
// the lines before it.
void compute_column_boxes(arrays::rectarray &columns, arrays::rectarray &lines, arrays::rectarray &obstacles);

} // namespace layout
