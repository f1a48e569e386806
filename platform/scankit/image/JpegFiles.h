#pragma once
// JPEG written straight from the page's rows through libjpeg. Leptonica's
// writer moves every row pixel by pixel first, which costs more than the
// compression itself on a full page.
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// Writes a kit-depth PIX as baseline JPEG (grey or 4:2:0 colour) with its
// resolution; one-bit pages are written grey.
bool WriteJpeg(PIX* pix, const std::string& path, int quality);

}  // namespace scankit
