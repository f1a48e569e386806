#pragma once
// Conversions and geometry. Operations returning a handle make a new image
// owned by the caller and leave their input unchanged; they return nullptr,
// with LastImageError set, when they cannot. Black-and-white pages stay one
// bit deep through rotation, deskewing and cropping.
#include "scankit/DibHandle.h"

namespace scankit {

// An 8-bit grey copy of any image.
DibHandle ConvertToGray(DibHandle image);
// An 8-bit grey copy of a black-and-white image; other images are copied
// unchanged.
DibHandle BwToGray(DibHandle image);

// Quarter turns, positive clockwise (-1 is a quarter turn counterclockwise).
DibHandle RotateQuarterTurns(DibHandle image, int turns);
// Straightens a slightly skewed page; a page with no skew found is copied.
DibHandle DeskewImage(DibHandle image);
// The width x height rectangle at (x, y) of the image; parts outside it
// (negative x or y, or past the edges) are filled with fill: -1 for white,
// otherwise 0xRRGGBB (grey pages take its average, black-and-white pages are
// black below mid grey).
DibHandle CropOrPad(DibHandle image, int x, int y, int width, int height, int fill = -1);
// Scaled up or down, aspect ratio kept, to fit within width x height.
// Black-and-white pages become grey when shrunk, so thin strokes survive.
DibHandle FitInto(DibHandle image, int width, int height);

// Scales the image itself to exactly width x height.
bool ResampleInPlace(DibHandle image, int width, int height);

}  // namespace scankit
