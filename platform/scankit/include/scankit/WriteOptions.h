#pragma once
// How images are compressed when written. Each thread has its own options,
// so a thread changing them never affects another thread's writes.

namespace scankit {

// TIFF Compression tag values the kit writes.
enum TiffCompression : int {
  TiffNone = 1,
  TiffCcittGroup3 = 3,
  TiffCcittGroup4 = 4,
  TiffLzw = 5,
  TiffJpeg = 7,
  // Zstandard at its fastest level over rows stored as differences: quick to
  // write and read, and smaller than deflate for scanned pages; for working copies.
  TiffZstd = 50000,
};

struct WriteOptions {
  int jpegQuality = 75;  // 1..100, also for the pages of PDF files
  // Indexed by pixel type (black and white, grey, colour).
  int tiffCompression[3] = {TiffCcittGroup4, TiffLzw, TiffLzw};
};

// The calling thread's options, used by every write that takes none.
WriteOptions CurrentWriteOptions();

// Sets the calling thread's JPEG quality; values outside 1..100 are clamped.
void SetJpegQuality(int quality);
// Sets the calling thread's TIFF compression for one pixel type (0 black and
// white, 1 grey, 2 colour). CCITT codes are for black and white only and JPEG
// for grey and colour only; a code that does not fit the pixel type, or an
// unknown code or pixel type, changes nothing and returns false.
bool SetTiffCompression(int pixelType, int compression);

}  // namespace scankit
