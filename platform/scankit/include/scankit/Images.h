#pragma once
// Reading an image's size, depth and pixels.
#include <cstdint>
#include <vector>

#include "scankit/DibHandle.h"

namespace scankit {

// Pixel types as the scanner settings use them.
enum PixelType : int { PixelBlackWhite = 0, PixelGray = 1, PixelColor = 2 };

// All of these return 0 for a null handle.
int ImageWidth(DibHandle image);
int ImageHeight(DibHandle image);
// 1, 8 or 24.
int ImageBitsPerPixel(DibHandle image);
// PixelBlackWhite for 1 bit, PixelGray for 8 bits, PixelColor for 24 bits;
// -1 for a null handle.
int ImagePixelType(DibHandle image);
int ImageResolutionX(DibHandle image);
int ImageResolutionY(DibHandle image);

// One row in the packed layout SetImageRow takes; empty when the row is out
// of range.
std::vector<std::uint8_t> GetImageRow(DibHandle image, int row);

}  // namespace scankit
