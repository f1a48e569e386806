#pragma once
// JPEG written straight from the page's rows through libjpeg. Leptonica's
// writer moves every row pixel by pixel first, which costs more than the
// compression itself on a full page.
#include <cstdint>
#include <string>
#include <vector>

#include <leptonica/allheaders.h>

namespace scankit {

// Writes a kit-depth PIX as baseline JPEG (grey or 4:2:0 colour) with its
// resolution; one-bit pages are written grey.
bool WriteJpeg(PIX* pix, const std::string& path, int quality);

// The same JPEG data in memory, for embedding (PDF pages); false with the
// thread's error set when it cannot.
bool CompressJpeg(PIX* pix, int quality, std::vector<std::uint8_t>& out);

}  // namespace scankit
