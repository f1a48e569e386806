/*
 * Judges and cleans a page by its ink, a one-bit picture with dark pixels as 1. Each entry point
 * first makes that picture with Ink, then counts it in tiles or filters its connected components
 * by size. Only RemoveSpecks changes the page.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <leptonica/arrayaccess.h>

#include "ImageErrorState.h"
#include "KitImage.h"
#include "scankit/PageContent.h"

namespace scankit {
namespace {

struct PixDeleter {
  void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixDeleter>;

// Dark pixels as 1 bits.
PixPtr Ink(PIX* pix) {
  // The clone shares the page's pixels, so this ink must only be read.
  if (pixGetDepth(pix) == 1) return PixPtr(pixClone(pix));
  PixPtr grey(pixConvertTo8(pix, 0));
  return PixPtr(grey ? pixThresholdToBinary(grey.get(), 128) : nullptr);
}

// Components at least minWidth wide or minHeight high.
PixPtr WithoutSpecks(PIX* ink, int minWidth, int minHeight) {
  return PixPtr(pixSelectBySize(ink, minWidth, minHeight, 8, L_SELECT_IF_EITHER, L_SELECT_IF_GTE, nullptr));
}

}  // namespace

bool IsBlankPage(DibHandle image, double inkFraction) {
  PIX* pix = PixOf(image);
  if (!pix) return false;
  PixPtr ink = Ink(pix);
  // A page that cannot be examined counts as not blank.
  if (!ink) return false;
  const int w = pixGetWidth(pix), h = pixGetHeight(pix);
  const int dpi = pixGetXRes(pix) > 0 ? pixGetXRes(pix) : 300;
  // A quarter inch, 75 pixels at 300 dpi, but at least 8 at low resolutions. Counting per tile
  // keeps a small note from being averaged away over an empty page.
  const int tile = std::max(8, dpi / 4);
  // The outer 3 percent on each side is ignored: 74 pixels left and right at a width of 2480.
  const int x0 = w * 3 / 100, y0 = h * 3 / 100, x1 = w - x0, y1 = h - y0;
  const int wpl = pixGetWpl(ink.get());
  const l_uint32* data = pixGetData(ink.get());
  // Dark pixels per tile of the band of rows being counted.
  std::vector<int> counts((x1 - x0 + tile - 1) / tile + 1);
  for (int bandTop = y0; bandTop < y1; bandTop += tile) {
    const int bandBottom = std::min(bandTop + tile, y1);
    std::fill(counts.begin(), counts.end(), 0);
    for (int y = bandTop; y < bandBottom; ++y) {
      const l_uint32* line = data + static_cast<size_t>(y) * wpl;
      for (int x = x0; x < x1; ++x)
        if (GET_DATA_BIT(line, x)) ++counts[(x - x0) / tile];
    }
    // Tiles cut short by the right or bottom edge are measured against their real area. With
    // inkFraction 0.01 a full 75 x 75 tile allows 56.25 dark pixels, so the 57th makes the page
    // not blank.
    for (int tx = x0, i = 0; tx < x1; tx += tile, ++i)
      if (counts[i] > inkFraction * std::min(tile, x1 - tx) * (bandBottom - bandTop)) return false;
  }
  return true;
}

ContentRect FindContentRect(DibHandle image) {
  PIX* pix = PixOf(image);
  if (!pix) return {};
  PixPtr ink = Ink(pix);
  // A component is dropped only when both sides are under 3 pixels: 2 x 2 goes, 1 x 3 stays.
  PixPtr content = ink ? WithoutSpecks(ink.get(), 3, 3) : nullptr;
  BOX* box = nullptr;
  if (!content || pixClipBoxToForeground(content.get(), nullptr, nullptr, &box) != 0 || !box) return {};
  ContentRect rect;
  boxGetGeometry(box, &rect.x, &rect.y, &rect.width, &rect.height);
  boxDestroy(&box);
  return rect;
}

bool RemoveSpecks(DibHandle image, int maxWidth, int maxHeight) {
  PIX* pix = PixOf(image);
  if (!pix) return false;
  PixPtr ink = Ink(pix);
  // Both sides must be within the limits: with 3 and 3, a 3 x 3 dot is a speck but a 4 x 1 dash is
  // not.
  PixPtr specks(ink ? pixSelectBySize(ink.get(), maxWidth, maxHeight, 8, L_SELECT_IF_BOTH, L_SELECT_IF_LTE, nullptr) : nullptr);
  if (!specks) {
    SetImageError("Cannot find specks in the image");
    return false;
  }
  // White is 0 in one-bit pages, the highest value in grey, and full red, green and blue above an
  // empty low byte in colour.
  const l_uint32 white = pixGetDepth(pix) == 1 ? 0 : pixGetDepth(pix) == 8 ? 255 : 0xffffff00;
  return pixSetMasked(pix, specks.get(), white) == 0;
}

}  // namespace scankit
