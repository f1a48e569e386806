#pragma once
// Inside the kit a page image is a Leptonica PIX of depth 1 (1 = black),
// 8 (grey, 0 = black) or 32 (RGB). Nothing else is ever wrapped.
#include <cstdint>

#include <leptonica/allheaders.h>

#include "scankit/DibHandle.h"

namespace scankit {

// Large enough for a 600 dpi A3 colour page, small enough that the row
// arithmetic never overflows.
constexpr int kMaxImageSide = 60000;

struct KitImage {
  PIX* pix;
};

// Takes ownership of pix; a null pix gives a null handle.
DibHandle WrapPix(PIX* pix);
// The image's PIX, still owned by the image; nullptr for a null handle
// (and the thread's error says so).
PIX* PixOf(DibHandle image);
// Replaces the image's PIX, freeing the old one.
void ReplacePix(DibHandle image, PIX* pix);

// A row in the packed layout of SetImageRow: 1 bit MSB first (1 = black),
// 8-bit grey or RGB triples.
int PackedRowBytes(PIX* pix);
void PackRow(PIX* pix, int row, std::uint8_t* out);

// Turns any PIX Leptonica reads (colour maps, 2/4/16 bits, alpha) into one
// of the three kit depths. Consumes pix; nullptr when it cannot.
PIX* NormalizeToKitDepth(PIX* pix);

}  // namespace scankit
