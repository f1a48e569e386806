// Column separators: tall empty rectangles with text running up to both sides.
#pragma once

#include "layout/char_stats.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace layout {

class ColSeparators {
public:
    float min_gutter_aspect = 3.0f;
    int gap_floor = 10;
    int gap_ceiling = 25;
    float width_factor = 1.0f;
    int min_chars_one_side = 6;
    int min_chars_each_side = 3;
    // Boxes needed within one gutter width on the side opposite an aligned one.
    int min_chars_ragged_side = 6;

    // Appends every whitespace rectangle that qualifies as a gutter, in order.
    void find_candidates(arrays::rectarray &candidates, arrays::rectarray &whitespace, CharStats &stats);
    // Replaces separators by the candidates that survive, tallest first.
    void suppress_overlaps(arrays::rectarray &separators, arrays::rectarray &candidates);
};

// A table's rows ruled across a gap between its cells are no gutter: out of
// each separator, the stretch from a row over the first (the table's head)
// to the last of two or more horizontal rulings across it, with room for ink
// on both sides and a table's rows apart at most, is cut, and on to a rule of
// the same ends under them (under a table whose rows are not ruled). A
// ruling on a scan may come in pieces end to end.
void cut_separators_at_ruled_rows(arrays::rectarray &separators, const arrays::rectarray &rulings, int xheight);

} // namespace layout
