// Pictures: a photograph binarises into one large component with a fringe of
// specks around it, which would otherwise pass for characters and lines.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"
#include "layout/text_line.h"

namespace layout {

// Whether an image box stands for a picture or a table: at least 8
// x-heights each way (smaller ones are headline letters or logos).
bool is_picture(const arrays::rectangle &image, int xheight);

// Each picture's component ink, in upright slices, is what keeps text lines
// out, so that the corners of its box stay free for the ends of the lines
// beside a picture turned a little. The zone then takes in the character
// boxes and dots that lie within an eighth of an x-height of its ink, again
// and again, so that a chain of specks around a picture belongs to the
// picture. Text keeps more than that from a picture and from the next line,
// so lines are not taken in.
//
// The pictures among images become their zones' boxes; pieces receives the
// slices and what the zones took in.
void grow_picture_zones(arrays::rectarray &images, arrays::rectarray &pieces, const arrays::bytearray &page,
                        const imgbase::InkLevels &ink, const arrays::rectarray &char_boxes,
                        const arrays::rectarray &dots, int xheight);

// Drops the lines that lie wholly inside a picture's box: specks in the
// picture's pale parts, which its ink does not cover. The lines beside a
// turned picture reach out of its box.
void drop_lines_inside_pictures(arrays::narray<TextLine> &lines, const arrays::rectarray &images, int xheight);

} // namespace layout
