// Text lines of a turned page. The line search fits straight lines to the
// character boxes; on a page turned so far that a line drifts by about a
// line's pitch over its length, a level line through the ends of two rows
// holds as many boxes as either row, and rows come out cut and mixed. The
// search is run on the boxes sheared level instead.
#pragma once

#include "imgbase/arrays/autodel.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "layout/char_stats.h"
#include "layout/text_line.h"
#include "layout/textline_rast.h"

namespace layout {

// The finder's lines of a page whose lines have slope `shear` (dy/dx), found
// with the boxes, dots and obstacles moved by -shear x their column, and put
// back on the page: their slopes are the page's plus their own, and their
// boxes hold what they held sheared.
void extract_level_lines(CTextlineRAST &finder, arrays::narray<TextLine> &lines, arrays::rectarray &obstacles,
                         arrays::autodel<CharStats> &stats, double shear);

} // namespace layout
