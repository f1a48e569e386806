#pragma once
// The TIFF compression setting (0 none, 1 CCITT Group 3, 2 CCITT Group 4,
// 3 LZW, 4 JPEG) as TIFF Compression tag values per pixel type.
#include <array>

namespace quillow {

// Codes for black and white, grey and colour, in that order; 0 where the
// setting does not apply to that pixel type (the kit keeps its earlier
// code), and all 0 for a setting outside 0..4.
std::array<int, 3> TiffCompressionCodes(int tiffCompression);

// Gives the scanner kit the codes above for the calling thread's writes:
// black and white, grey and colour, in that order, skipping the 0 cells.
void ApplyTiffCompression(int tiffCompression);

}  // namespace quillow
