#pragma once
// How much memory a file's picture may take once decoded, checked from its
// header before anything is decoded. A 600 dpi A3 colour scan (70 million
// pixels, 280 MB at 32 bits) fits; a file of a few hundred kilobytes that
// claims 16000 x 16000 pixels does not.
#include <string>

namespace scankit {

// Bytes of decoded pixels one image may take; decoding and the conversions
// after it hold about three times that at their peak.
constexpr double kMaxDecodedBytes = 300e6;
// Pixels cost time whatever their depth: a grey or colour picture may have
// 100 million, a one-bit page (cheap to decode) 300 million (1200 dpi A3).
constexpr double kMaxPixels = 100e6;
constexpr double kMaxOneBitPixels = 300e6;

struct DecodedShape {
  long long width = 0, height = 0;
  // Of the decoded picture: 1, 8 or 32 (colour, or a palette with colour).
  int bitsPerPixel = 32;
  // Buffers the decoder holds besides the picture (a GIF's frames).
  double extraBytes = 0;
};

// The bits per pixel a decoded image of this kind takes.
int DecodedBits(int bitsPerSample, int samplesPerPixel, bool palette);

// True when the shape fits the budget; else false with the thread's error
// naming the file and its size.
bool FitsBudget(const std::string& path, const DecodedShape& shape);

// A GIF's screen and every frame, walked without decoding any; false when
// the file is no readable GIF.
bool GifShape(const std::string& path, DecodedShape& shape);
// A BMP's size and depth from its header (Leptonica's header reader decodes
// the whole file); false when the file is no readable BMP.
bool BmpShape(const std::string& path, DecodedShape& shape);

}  // namespace scankit
