// Grey bands under headings: a band lighter than the page's ink threshold is
// paper to the layout, and so are the white letters on it.
#pragma once
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"
#include "layout/text_line.h"

namespace layout {

// Boxes of the bands of grey, lighter than ink and well darker than paper,
// wide and about a line or a few high, that no text line crosses: what
// they hold can only be letters lighter than the band. None on a page of
// light ink on dark paper.
void find_tint_bands(arrays::rectarray &bands, const arrays::bytearray &page, const imgbase::InkLevels &ink,
                     const arrays::narray<TextLine> &lines, int xheight);

} // namespace layout
