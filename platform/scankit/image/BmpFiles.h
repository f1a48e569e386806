#pragma once
// Uncompressed BMP, the format of every working copy. Leptonica's own BMP
// writer swaps the image's bytes in place while it writes, so two threads
// could not use one page at once; this one only reads the image. Its reader
// moves every pixel through a macro and decodes the whole file to read the
// header; the plain layouts the kit writes are read here row by row instead.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <leptonica/allheaders.h>

namespace scankit {

// Writes a kit-depth PIX (1, 8 or 32 bits) as a 1, 8 or 24-bit BMP.
bool WriteBmp(PIX* pix, const std::string& path);

// The fields of a BMP's file and information headers that the readers use.
struct BmpHeader {
  std::uint32_t pixelOffset = 0, infoBytes = 0, compression = 0, coloursUsed = 0;
  std::int32_t width = 0, height = 0;  // a negative height: rows stored top down
  int planes = 0, bits = 0;
  int xDpi = 0, yDpi = 0;
};

// The headers at the start of the file; nothing when it is no BMP.
std::optional<BmpHeader> ReadBmpHeader(std::FILE* file);
// The palette after the headers as 0xRRGGBB, as many entries as the header
// names (at most 2^bits); empty when the file ends first.
std::vector<std::uint32_t> ReadBmpPalette(std::FILE* file, const BmpHeader& header);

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
