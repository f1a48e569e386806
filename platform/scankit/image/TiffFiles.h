#pragma once
// Opening TIFF files with libtiff so that its complaints go to the caller
// (never to stderr), and the few facts read from them.
#include <string>

typedef struct tiff TIFF;

namespace scankit {

// libtiff's error text lands in *error, which must outlive the handle.
TIFF* OpenTiff(const std::string& path, const char* mode, std::string* error);

// 0 when the file is no readable TIFF.
int TiffPageCount(const std::string& path);
struct TiffPageShape {
  long long width = 0, height = 0;
  int bitsPerSample = 1, samplesPerPixel = 1;
  bool palette = false;
};
// The shape of a page (from 0) from its tags; false when the page cannot be found.
bool TiffPageShapeOf(const std::string& path, int page, TiffPageShape& shape);

}  // namespace scankit
