// Letters lighter than the page's ink threshold (grey or coloured print, thin
// strokes blurred on a scan) break into specks or vanish at the threshold,
// and no line is found for them.
#pragma once
#include "imgbase/arrays/narray.h"
#include "imgbase/ink_levels.h"

namespace layout {

// Whether the page holds a line of light letters: pieces of lighter ink (up
// to halfway from the ink threshold to white) standing on paper in a row of
// three or more, each the size of a letter and under a quarter of it ink. If
// so, out becomes the page with them darkened to ink. Thin marks beside dark
// text (a box's frame, brackets) stand alone or in pairs, and a photograph's
// light shades among other shades: they stay as they are. None on a page of
// light ink on dark paper.
bool darken_light_letters(arrays::bytearray &out, const arrays::bytearray &page, const imgbase::InkLevels &ink);

} // namespace layout
