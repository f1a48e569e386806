// Edges of shaded areas: a side bar or a box printed in a light grey is
// paper to the layout's threshold, yet text on it and text beside it are
// apart as columns are.
#pragma once
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

namespace layout {

// Thin boxes along the tall upright edges between the paper and a shade
// lighter than ink, to part columns as a gutter does. None on a page of
// light ink on dark paper.
void find_tone_edges(arrays::rectarray &edges, const arrays::bytearray &page, const imgbase::InkLevels &ink,
                     int xheight);

} // namespace layout
