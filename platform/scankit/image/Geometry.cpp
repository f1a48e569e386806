#include <algorithm>
#include <cmath>

#include "GreyScaleUp.h"
#include "ImageErrorState.h"
#include "KitImage.h"
#include "scankit/Operations.h"

namespace scankit {
namespace {

bool SizeIsSane(int width, int height) {
  if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide) return true;
  SetImageError("Impossible image size " + std::to_string(width) + " x " + std::to_string(height));
  return false;
}

// Leptonica hands back the input itself (a clone) when it has nothing to do;
// every kit image must own its pixels.
PIX* Owned(PIX* result, PIX* input) {
  if (result != input) return result;
  pixDestroy(&result);
  return pixCopy(nullptr, input);
}

DibHandle Made(PIX* pix, const char* what) {
  if (!pix) SetImageError(std::string("Cannot ") + what + " the image");
  return WrapPix(pix);
}

l_uint32 FillValue(PIX* pix, int fill) {
  const l_uint32 rgb = fill == -1 ? 0xffffff : static_cast<l_uint32>(fill) & 0xffffff;
  const l_uint32 grey = ((rgb >> 16) + ((rgb >> 8) & 0xff) + (rgb & 0xff)) / 3;
  switch (pixGetDepth(pix)) {
    case 1: return grey < 128 ? 1 : 0;
    case 8: return grey;
    default: return rgb << 8;
  }
}

}  // namespace

DibHandle RotateQuarterTurns(DibHandle image, int turns) {
  PIX* pix = PixOf(image);
  if (!pix) return nullptr;
  const int quads = ((turns % 4) + 4) % 4;
  PIX* out = quads == 0 ? pixCopy(nullptr, pix) : pixRotateOrth(pix, quads);
  if (out && quads % 2) pixSetResolution(out, pixGetYRes(pix), pixGetXRes(pix));
  return Made(out, "rotate");
}

DibHandle DeskewImage(DibHandle image) {
  PIX* pix = PixOf(image);
  if (!pix) return nullptr;
  return Made(Owned(pixDeskew(pix, 0), pix), "deskew");
}

DibHandle CropOrPad(DibHandle image, int x, int y, int width, int height, int fill) {
  PIX* pix = PixOf(image);
  if (!pix || !SizeIsSane(width, height)) return nullptr;
  PIX* out = pixCreate(width, height, pixGetDepth(pix));
  if (!out) return Made(nullptr, "crop");
  pixCopyResolution(out, pix);
  pixCopySpp(out, pix);
  pixSetAllArbitrary(out, FillValue(pix, fill));
  // Rasterop clips to both images.
  pixRasterop(out, -x, -y, pixGetWidth(pix), pixGetHeight(pix), PIX_SRC, pix, 0, 0);
  return WrapPix(out);
}

// A grey or colour copy of pix at least twice w x h, halved as far as that
// allows: halving averages 2 x 2 blocks exactly and costs a fraction of an
// area map over a whole page, so a thumbnail of a 300 dpi page stays cheap.
// Black-and-white pages turn grey on the way, keeping thin strokes visible.
PIX* HalvedTowards(PIX* pix, int w, int h) {
  const auto canHalve = [w, h](PIX* p) { return pixGetWidth(p) >= 4 * w && pixGetHeight(p) >= 4 * h; };
  PIX* current = nullptr;
  if (pixGetDepth(pix) != 1)
    current = pixClone(pix);
  else if (canHalve(pix))
    current = pixScaleToGray2(pix);
  else
    current = pixConvert1To8(nullptr, pix, 255, 0);
  while (current && canHalve(current)) {
    PIX* half = pixScaleAreaMap2(current);
    pixDestroy(&current);
    current = half;
  }
  return current;
}

DibHandle FitInto(DibHandle image, int width, int height) {
  PIX* pix = PixOf(image);
  if (!pix || !SizeIsSane(width, height)) return nullptr;
  const double scale = std::min(static_cast<double>(width) / pixGetWidth(pix), static_cast<double>(height) / pixGetHeight(pix));
  const int w = std::clamp(static_cast<int>(std::lround(pixGetWidth(pix) * scale)), 1, width);
  const int h = std::clamp(static_cast<int>(std::lround(pixGetHeight(pix) * scale)), 1, height);
  if (scale >= 1) return Made(Owned(pixScaleToSize(pix, w, h), pix), "scale");
  PIX* reduced = HalvedTowards(pix, w, h);
  PIX* out = reduced ? pixScaleToSize(reduced, w, h) : nullptr;
  out = out ? Owned(out, reduced) : nullptr;
  pixDestroy(&reduced);
  return Made(out, "scale");
}

bool ResampleInPlace(DibHandle image, int width, int height) {
  PIX* pix = PixOf(image);
  if (!pix || !SizeIsSane(width, height)) return false;
  const l_float32 scalex = static_cast<l_float32>(width) / static_cast<l_float32>(pixGetWidth(pix));
  const l_float32 scaley = static_cast<l_float32>(height) / static_cast<l_float32>(pixGetHeight(pix));
  // A scan prepared for reading is scaled up this way, Leptonica's pixels made faster.
  PIX* out = IsGreyScaleUp(pix, scalex, scaley) ? GreyScaleUp(pix, scalex, scaley)
                                                : Owned(pixScaleToSize(pix, width, height), pix);
  if (!out) {
    SetImageError("Cannot scale the image");
    return false;
  }
  ReplacePix(image, out);
  return true;
}

}  // namespace scankit
