/*
 * Opens TIFF files with per-handle error and warning handlers and reads page counts and shapes
 * through them. TiffPageCount and TiffPageShapeOf each open the file afresh, close it on return
 * and drop libtiff's text, reporting only 0 or false.
 */
#include "TiffFiles.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include <tiffio.h>

namespace scankit {
namespace {

// Each message replaces the one before, so the target holds the latest error.
int KeepError(TIFF*, void* target, const char* module, const char* format, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  *static_cast<std::string*>(target) = std::string(module ? module : "libtiff") + ": " + text;
  return 1;  // handled: libtiff's process-wide handler stays out of it
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

}  // namespace

TIFF* OpenTiff(const std::string& path, const char* mode, std::string* error) {
  TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(opts, KeepError, error);
  TIFFOpenOptionsSetWarningHandlerExtR(opts, IgnoreWarning, nullptr);
  TIFF* tiff = TIFFOpenExt(path.c_str(), mode, opts);
  // The options can go at once, since the handle keeps its own copy of the handlers.
  TIFFOpenOptionsFree(opts);
  return tiff;
}

int TiffPageCount(const std::string& path) {
  std::string error;
  std::unique_ptr<TIFF, TiffCloser> tiff(OpenTiff(path, "r", &error));
  return tiff ? TIFFNumberOfDirectories(tiff.get()) : 0;
}

bool TiffPageShapeOf(const std::string& path, int page, TiffPageShape& shape) {
  std::string error;
  std::unique_ptr<TIFF, TiffCloser> tiff(OpenTiff(path, "r", &error));
  uint32_t w = 0, h = 0;
  uint16_t bps = 1, spp = 1, photometric = 0;
  if (!tiff || page < 0 || !TIFFSetDirectory(tiff.get(), static_cast<tdir_t>(page)) ||
      !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &h))
    return false;
  // An absent tag yields the TIFF default of 1. Photometric has no default, so it stays 0 when
  // absent and the page does not count as palette.
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bps);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
  shape = {w, h, bps, spp, photometric == PHOTOMETRIC_PALETTE};
  return true;
}

}  // namespace scankit
