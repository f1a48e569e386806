#pragma once

namespace scankit {

// Whether a TIFF compression code can hold pages of the pixel type (0 black
// and white, 1 grey, 2 colour): CCITT codes are for one bit only, JPEG for
// eight bits and more.
bool CompressionSuitsPixelType(int pixelType, int compression);

}  // namespace scankit
