// Pictures: a photograph binarises into one large component with a fringe of
// specks around it, which would otherwise pass for characters and lines.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace layout {

// Grows each image box of at least 8 x-heights each way (smaller ones are
// headline letters or logos) over the character boxes and dots that lie
// within an eighth of an x-height of it, again and again, so that a chain of
// specks around a picture belongs to the picture. Text keeps more than that
// from a picture and from the next line, so lines are not taken in.
void grow_picture_zones(arrays::rectarray &images, const arrays::rectarray &char_boxes,
                        const arrays::rectarray &dots, int xheight);

} // namespace layout
