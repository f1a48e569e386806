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

// Whether lines of slope `slope` are nearly level: below a third of a
// degree a line leans by less than a word space over a page.
bool nearly_level(double slope);

// How far the page is sheared sideways (x + shear * y) to stand a column
// of lines of slope `skew` upright: none on a page nearly level.
double upright_shear(double skew);

// The box moved sideways by `shear` x its middle row.
arrays::rectangle sheared(const arrays::rectangle &box, double shear);

// The column separators of a page whose lines have slope `skew`, found
// among the character boxes sheared upright by upright_shear(skew):
// `upright` as found there, `separators` each as upright pieces that stay
// inside its leaning strip on the page; on a page nearly level, both as
// found.
void find_column_separators(arrays::rectarray &separators, arrays::rectarray &upright, CharStats &stats, double skew,
                            int width, int height);

} // namespace layout
