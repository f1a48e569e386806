#pragma once
// Uncompressed BMP, the format of every working copy. Leptonica's own BMP
// writer swaps the image's bytes in place while it writes, so two threads
// could not use one page at once; this one only reads the image.
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// Writes a kit-depth PIX (1, 8 or 32 bits) as a 1, 8 or 24-bit BMP.
bool WriteBmp(PIX* pix, const std::string& path);

}  // namespace scankit
