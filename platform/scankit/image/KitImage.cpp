/*
 * Moves pixels between the packed byte rows callers use and Leptonica's rows of 32-bit words, and
 * brings any other PIX to the kit's depths. A handle owns exactly one PIX from WrapPix until
 * FreeImage or ReplacePix releases it. The row functions choose their layout from the PIX depth
 * alone, so they rely on NewImage and NormalizeToKitDepth letting through only 1, 8 and 32 bits.
 * Callers see colour as 24 bits, while the PIX spends 32 on each pixel.
 */
#include "KitImage.h"

#include <leptonica/arrayaccess.h>

#include <bit>
#include <cstring>

#include "ImageErrorState.h"
#include "scankit/Images.h"

namespace scankit {
namespace {

int KitDepthFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return 1;
    case 8: return 8;
    case 24: return 32;
    default: return 0;
  }
}

// Leptonica keeps a row's first byte in the high end of its first word
// whatever the machine, so a word is a big-endian group of four bytes.
std::uint32_t BigEndianSwap(std::uint32_t value) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(value);
  return value;
}

// The bytes 11 22 33 44 55 (hex) become the words 0x11223344 and 0x55000000. Copying through
// memcpy lets data start at any address.
void BytesToWords(const std::uint8_t* data, int bytes, l_uint32* line) {
  const int whole = bytes / 4;
  for (int i = 0; i < whole; ++i) {
    std::uint32_t word;
    std::memcpy(&word, data + 4 * i, 4);
    line[i] = BigEndianSwap(word);
  }
  // Without this return a row that fills its words exactly would write one word too many: eight
  // grey pixels end at line[1], and line[2] belongs to the next row or lies past the image.
  if (bytes % 4 == 0) return;
  l_uint32 last = 0;  // bytes past the row stay clear
  for (int j = 0; j < bytes % 4; ++j) last |= l_uint32(data[4 * whole + j]) << (24 - 8 * j);
  line[whole] = last;
}

// The reverse of BytesToWords. It writes exactly `bytes` bytes, so out needs no room for the
// padding of the last word.
void WordsToBytes(const l_uint32* line, int bytes, std::uint8_t* out) {
  const int whole = bytes / 4;
  for (int i = 0; i < whole; ++i) {
    const std::uint32_t word = BigEndianSwap(line[i]);
    std::memcpy(out + 4 * i, &word, 4);
  }
  for (int j = 0; j < bytes % 4; ++j) out[4 * whole + j] = std::uint8_t(line[whole] >> (24 - 8 * j));
}

}  // namespace

DibHandle WrapPix(PIX* pix) {
  if (!pix) return nullptr;
  return new KitImage{pix};
}

PIX* PixOf(DibHandle image) {
  if (!image) {
    SetImageError("No image");
    return nullptr;
  }
  return image->pix;
}

// The image must not be null, and pix must be a reference of its own, because the old PIX is
// released before the new one is stored.
void ReplacePix(DibHandle image, PIX* pix) {
  pixDestroy(&image->pix);
  image->pix = pix;
}

DibHandle NewImage(int width, int height, int bitsPerPixel) {
  QuietLeptonica();
  const int depth = KitDepthFor(bitsPerPixel);
  if (depth == 0 || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    SetImageError("Unsupported image size or depth");
    return nullptr;
  }
  // pixCreate clears the pixels, so a new one-bit page starts white while a grey or colour one
  // starts black.
  PIX* pix = pixCreate(width, height, depth);
  if (!pix) {
    SetImageError("Out of memory for a new image");
    return nullptr;
  }
  // Three samples mark the fourth byte of each pixel as unused rather than as alpha.
  if (depth == 32) pixSetSpp(pix, 3);
  return WrapPix(pix);
}

bool SetImageRow(DibHandle image, int row, const std::uint8_t* data) {
  PIX* pix = PixOf(image);
  // A null handle leaves an error text through PixOf; null data or a row outside the image only
  // returns false.
  if (!pix || !data || row < 0 || row >= pixGetHeight(pix)) return false;
  const int w = pixGetWidth(pix);
  l_uint32* line = pixGetData(pix) + static_cast<size_t>(row) * pixGetWpl(pix);
  switch (pixGetDepth(pix)) {
    case 1: {
      const int bytes = (w + 7) / 8;
      BytesToWords(data, bytes, line);
      // Bits past the width stay clear, as Leptonica expects.
      if (w % 8) SET_DATA_BYTE(line, bytes - 1, data[bytes - 1] & (0xff << (8 - w % 8)));
      break;
    }
    case 8:
      BytesToWords(data, w, line);
      break;
    default:
      for (int x = 0; x < w; ++x) composeRGBPixel(data[3 * x], data[3 * x + 1], data[3 * x + 2], line + x);
      break;
  }
  return true;
}

// Rows carry no padding: a width of 10 takes 2 bytes at one bit, 10 in grey and 30 in colour.
int PackedRowBytes(PIX* pix) {
  const int w = pixGetWidth(pix);
  switch (pixGetDepth(pix)) {
    case 1: return (w + 7) / 8;
    case 8: return w;
    default: return w * 3;
  }
}

// Nothing is checked here: row must lie inside the page and out must hold PackedRowBytes(pix)
// bytes. GetImageRow does both for outside callers.
void PackRow(PIX* pix, int row, std::uint8_t* out) {
  const int w = pixGetWidth(pix);
  const l_uint32* line = pixGetData(pix) + static_cast<size_t>(row) * pixGetWpl(pix);
  switch (pixGetDepth(pix)) {
    case 1:
      WordsToBytes(line, (w + 7) / 8, out);
      break;
    case 8:
      WordsToBytes(line, w, out);
      break;
    default:
      for (int x = 0; x < w; ++x, out += 3) {
        // Each pixel is one word with red in its high byte, so 0x11223300 gives 11, 22, 33.
        out[0] = GET_DATA_BYTE(line + x, COLOR_RED);
        out[1] = GET_DATA_BYTE(line + x, COLOR_GREEN);
        out[2] = GET_DATA_BYTE(line + x, COLOR_BLUE);
      }
      break;
  }
}

std::vector<std::uint8_t> GetImageRow(DibHandle image, int row) {
  PIX* pix = PixOf(image);
  if (!pix || row < 0 || row >= pixGetHeight(pix)) return {};
  std::vector<std::uint8_t> out(PackedRowBytes(pix));
  PackRow(pix, row, out.data());
  return out;
}

void SetImageResolution(DibHandle image, int dpiX, int dpiY) {
  if (PIX* pix = PixOf(image)) pixSetResolution(pix, dpiX, dpiY);
}

void FreeImage(DibHandle image) {
  if (!image) return;
  pixDestroy(&image->pix);
  delete image;
}

int ImageWidth(DibHandle image) { return image ? pixGetWidth(image->pix) : 0; }
int ImageHeight(DibHandle image) { return image ? pixGetHeight(image->pix) : 0; }
// Reports 32 as 24, so the result can be passed straight back to NewImage.
int ImageBitsPerPixel(DibHandle image) {
  if (!image) return 0;
  const int depth = pixGetDepth(image->pix);
  return depth == 32 ? 24 : depth;
}
int ImagePixelType(DibHandle image) {
  switch (ImageBitsPerPixel(image)) {
    case 1: return PixelBlackWhite;
    case 8: return PixelGray;
    case 24: return PixelColor;
    // A null handle ends here too, since its depth is reported as 0.
    default: return -1;
  }
}
int ImageResolutionX(DibHandle image) { return image ? pixGetXRes(image->pix) : 0; }
int ImageResolutionY(DibHandle image) { return image ? pixGetYRes(image->pix) : 0; }

// Each path either returns pix itself or destroys it, so the caller must use only the result
// afterwards.
PIX* NormalizeToKitDepth(PIX* pix) {
  if (!pix) return nullptr;
  PIX* out = nullptr;
  if (PIXCMAP* cmap = pixGetColormap(pix)) {
    // Both answers are taken before pix is destroyed, because the colour map belongs to it.
    l_int32 blackWhite = 0, hasColor = 0;
    pixcmapIsBlackAndWhite(cmap, &blackWhite);
    pixcmapHasColor(cmap, &hasColor);
    out = pixRemoveColormap(pix, hasColor ? REMOVE_CMAP_TO_FULL_COLOR : REMOVE_CMAP_TO_GRAYSCALE);
    pixDestroy(&pix);
    // Two-colour black and white pages stay one bit deep, whatever depth
    // their file used for the palette.
    if (out && blackWhite) {
      // Values under 128 become 1, so black ends up as 1 whichever palette entry held it.
      PIX* binary = pixThresholdToBinary(out, 128);
      pixDestroy(&out);
      return binary;
    }
    // The second pass finds no colour map and settles the depth; a failed removal arrives as null
    // and returns null.
    return NormalizeToKitDepth(out);
  }
  switch (pixGetDepth(pix)) {
    case 1:
    case 8:
      return pix;
    case 32:
      if (pixGetSpp(pix) == 4) {
        // Transparent areas become white paper.
        out = pixAlphaBlendUniform(pix, 0xffffff00);
        pixDestroy(&pix);
        if (out) pixSetSpp(out, 3);
        return out;
      }
      pixSetSpp(pix, 3);
      return pix;
    default:
      out = pixConvertTo8(pix, 0);
      pixDestroy(&pix);
      return out;
  }
}

}  // namespace scankit
