// The shape of a large component turned a little: its box would take in the
// ends of the text lines beside it, its slices do not.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

namespace layout {

// The ink of the components inside box at least min_width wide (the
// component that makes the box, and others of a picture in pieces, but no
// letters of the text beside it), as slices an x-height wide
// every half x-height, each from the component's top to its bottom there: a
// box turned by two degrees gains a thirtieth of an x-height in a slice, so
// that the slices keep as close to its ink as reach of a speck. They
// overlap, so that a character inside lies for the most part in one slice.
// The box itself when it holds no ink.
arrays::rectarray component_slices(const arrays::bytearray &page, const imgbase::InkLevels &ink,
                                   const arrays::rectangle &box, int min_width, int xheight);

} // namespace layout
