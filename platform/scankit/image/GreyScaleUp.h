#pragma once
#include <leptonica/allheaders.h>

namespace scankit {

// Whether GreyScaleUp makes what pixScale would for this page and these
// factors: an 8-bit grey page without a colour map, scaled up far enough
// that Leptonica interpolates linearly and sharpens nothing.
bool IsGreyScaleUp(PIX* pix, l_float32 scalex, l_float32 scaley);

// The page scaled by linear interpolation, pixel for pixel as Leptonica's
// own, with the new size and resolution; nullptr when out of memory.
PIX* GreyScaleUp(PIX* pix, l_float32 scalex, l_float32 scaley);

}  // namespace scankit
