/*
 * Makes a new grey image from a kit image, leaving the input as it was; BwToGray passes only
 * one-bit pages to ConvertToGray and copies others at their own depth, so colour stays colour.
 */
#include "ImageErrorState.h"
#include "KitImage.h"
#include "scankit/Operations.h"

namespace scankit {
namespace {

DibHandle Result(PIX* pix, const char* what) {
  if (!pix) SetImageError(std::string("Cannot ") + what);
  return WrapPix(pix);
}

}  // namespace

DibHandle ConvertToGray(DibHandle image) {
  PIX* pix = PixOf(image);
  if (!pix) return nullptr;
  switch (pixGetDepth(pix)) {
    case 8: return Result(pixCopy(nullptr, pix), "copy the image");
    case 32: return Result(pixConvertRGBToLuminance(pix), "convert the image to grey");
    // In a one-bit PIX a clear bit is white, so 0 becomes 255.
    default: return Result(pixConvert1To8(nullptr, pix, 255, 0), "convert the image to grey");
  }
}

DibHandle BwToGray(DibHandle image) {
  PIX* pix = PixOf(image);
  if (!pix) return nullptr;
  return pixGetDepth(pix) == 1 ? ConvertToGray(image) : Result(pixCopy(nullptr, pix), "copy the image");
}

}  // namespace scankit
