#pragma once
// The kit's in-memory page image. Every handle the kit returns belongs to the
// caller, who frees it with FreeImage.
#include <cstdint>

namespace scankit {

struct KitImage;
using DibHandle = KitImage*;

// Building images row by row, as the acquisition side receives frames.
// bitsPerPixel is 1 (packed, most significant bit first, 1 = black), 8 (grey)
// or 24 (RGB triples). Returns nullptr for a size or depth the kit cannot hold.
DibHandle NewImage(int width, int height, int bitsPerPixel);
// Copies one packed row in the layout above into the image; false when the
// row is out of range.
bool SetImageRow(DibHandle image, int row, const std::uint8_t* data);
// The resolution stored with the image (written into files that carry one).
void SetImageResolution(DibHandle image, int dpiX, int dpiY);

void FreeImage(DibHandle image);

}  // namespace scankit
