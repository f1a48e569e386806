// Column gutters of a turned page: over a column's height they lean, so
// that no upright strip of paper may run between two columns. They are
// looked for on the page sheared upright, and come back as a stack of
// upright pieces.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "layout/char_stats.h"

namespace layout {

// The slope dy/dx of the page's text lines (as a scan turned by up to three
// degrees has them), from where the character boxes' bottoms line up best.
double measured_skew(const arrays::rectarray &char_boxes, int xheight);

// The column separators of a page whose lines have slope `skew`: found
// among the character boxes sheared upright, each returned as upright
// pieces that stay inside its leaning strip; on a page nearly level, as
// found.
void find_column_separators(arrays::rectarray &separators, CharStats &stats, double skew, int width, int height);

} // namespace layout
