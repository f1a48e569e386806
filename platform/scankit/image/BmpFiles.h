#pragma once
// Uncompressed BMP, the format of every working copy. Leptonica's own BMP
// writer swaps the image's bytes in place while it writes, so two threads
// could not use one page at once; this one only reads the image. Its reader
// moves every pixel through a macro and decodes the whole file to read the
// header; the plain layouts the kit writes are read here row by row instead.
#include <cstdint>
#include <optional>
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// Writes a kit-depth PIX (1, 8 or 32 bits) as a 1, 8 or 24-bit BMP.
bool WriteBmp(PIX* pix, const std::string& path);

// Where and how the pixels of a plain BMP lie: uncompressed 1-bit black and
// white, 8-bit grey ramp, 24 or 32-bit colour.
struct PlainBmpLayout {
  int width = 0;
  int height = 0;
  int bits = 0;
  bool topDown = false;
  bool blackIsZero = false;  // 1 bit: palette entry 0 is black
  std::uint32_t pixelOffset = 0;
  std::uint32_t rowBytes = 0;
  int xDpi = 0, yDpi = 0;
};

// The layout from the headers alone, or nothing when the file is not a plain
// BMP whose pixel rows are all there (Leptonica reads the rest).
std::optional<PlainBmpLayout> ReadPlainBmpLayout(const std::string& path);

// The page of a plain BMP at kit depth (1, 8 or 32 bits); nullptr with the
// thread's error set when it cannot be read.
PIX* ReadPlainBmp(const std::string& path, const PlainBmpLayout& layout);

}  // namespace scankit
