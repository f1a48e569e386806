/*
 * Holds the write options per thread, so a new thread starts from the defaults, not from its
 * creator's settings. The setters admit only usable values, and CurrentWriteOptions returns the
 * options by value.
 */
#include "scankit/WriteOptions.h"

#include <algorithm>

#include "CompressionRules.h"
#include "ImageErrorState.h"

namespace scankit {
namespace {

thread_local WriteOptions options;

}  // namespace

bool CompressionSuitsPixelType(int pixelType, int compression) {
  switch (compression) {
    case TiffNone:
    case TiffLzw:
    case TiffZstd:
      return true;
    case TiffCcittGroup3:
    case TiffCcittGroup4:
      return pixelType == 0;
    case TiffJpeg:
      return pixelType != 0;
    default:
      return false;
  }
}

WriteOptions CurrentWriteOptions() { return options; }

// Out-of-range values are moved to the nearest limit: 0 becomes 1 and 150 becomes 100.
void SetJpegQuality(int quality) { options.jpegQuality = std::clamp(quality, 1, 100); }

bool SetTiffCompression(int pixelType, int compression) {
  // The range test also guards the array index below.
  if (pixelType < 0 || pixelType > 2 || !CompressionSuitsPixelType(pixelType, compression)) {
    SetImageError("TIFF compression " + std::to_string(compression) + " does not suit pixel type " +
                  std::to_string(pixelType));
    return false;
  }
  options.tiffCompression[pixelType] = compression;
  return true;
}

}  // namespace scankit
