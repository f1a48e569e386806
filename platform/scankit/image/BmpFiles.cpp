#include "BmpFiles.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "ImageErrorState.h"
#include "KitImage.h"

namespace scankit {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void PutLE(std::uint8_t*& at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *at++ = std::uint8_t(value >> (8 * i));
}

int BmpBitsPerPixel(PIX* pix) { return pixGetDepth(pix) == 32 ? 24 : pixGetDepth(pix); }

// 1 bit: index 0 white, 1 black, as the kit's bits mean; 8 bit: grey ramp.
std::vector<std::uint8_t> Palette(int bits) {
  std::vector<std::uint8_t> palette;
  if (bits == 1) palette = {255, 255, 255, 0, 0, 0, 0, 0};
  if (bits == 8)
    for (int i = 0; i < 256; ++i) palette.insert(palette.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
  return palette;
}

std::vector<std::uint8_t> Headers(PIX* pix, int bits, std::uint32_t rowBytes, std::uint32_t paletteBytes) {
  const std::uint32_t imageBytes = rowBytes * std::uint32_t(pixGetHeight(pix));
  const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes + paletteBytes;
  // BMP keeps pixels per metre.
  const auto perMetre = [](int dpi) { return std::uint32_t(std::lround(dpi / 0.0254)); };
  std::vector<std::uint8_t> header(kFileHeaderBytes + kInfoHeaderBytes);
  std::uint8_t* at = header.data();
  *at++ = 'B';
  *at++ = 'M';
  PutLE(at, offset + imageBytes, 4);
  PutLE(at, 0, 4);
  PutLE(at, offset, 4);
  PutLE(at, kInfoHeaderBytes, 4);
  PutLE(at, std::uint32_t(pixGetWidth(pix)), 4);
  PutLE(at, std::uint32_t(pixGetHeight(pix)), 4);  // positive: bottom row first
  PutLE(at, 1, 2);
  PutLE(at, std::uint32_t(bits), 2);
  PutLE(at, 0, 4);  // no compression
  PutLE(at, imageBytes, 4);
  PutLE(at, perMetre(pixGetXRes(pix)), 4);
  PutLE(at, perMetre(pixGetYRes(pix)), 4);
  PutLE(at, paletteBytes / 4, 4);
  PutLE(at, 0, 4);
  return header;
}

// One image row in BMP order: bytes as packed, colour as BGR.
void BmpRow(PIX* pix, int row, std::uint8_t* out) {
  if (pixGetDepth(pix) != 32) {
    PackRow(pix, row, out);
    return;
  }
  const l_uint32* line = pixGetData(pix) + static_cast<size_t>(row) * pixGetWpl(pix);
  for (int x = 0, w = pixGetWidth(pix); x < w; ++x, out += 3) {
    out[0] = std::uint8_t(line[x] >> L_BLUE_SHIFT);
    out[1] = std::uint8_t(line[x] >> L_GREEN_SHIFT);
    out[2] = std::uint8_t(line[x] >> L_RED_SHIFT);
  }
}

}  // namespace

bool WriteBmp(PIX* pix, const std::string& path) {
  const int bits = BmpBitsPerPixel(pix);
  const std::uint32_t rowBytes = (std::uint32_t(pixGetWidth(pix)) * bits + 31) / 32 * 4;
  const std::vector<std::uint8_t> palette = Palette(bits);
  const std::vector<std::uint8_t> header = Headers(pix, bits, rowBytes, std::uint32_t(palette.size()));

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  bool written = file && std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
                 (palette.empty() || std::fwrite(palette.data(), 1, palette.size(), file.get()) == palette.size());
  // Rows go out in blocks of about a megabyte; the padding stays zero.
  const int rowsPerBlock = std::max<int>(1, (1 << 20) / int(rowBytes));
  std::vector<std::uint8_t> block(size_t(rowBytes) * rowsPerBlock, 0);
  for (int row = pixGetHeight(pix) - 1; written && row >= 0;) {
    int filled = 0;
    for (; filled < rowsPerBlock && row >= 0; ++filled, --row) BmpRow(pix, row, block.data() + size_t(filled) * rowBytes);
    const size_t bytes = size_t(filled) * rowBytes;
    written = std::fwrite(block.data(), 1, bytes, file.get()) == bytes;
  }
  written = file && std::fflush(file.get()) == 0 && written;
  if (!written) SetImageError("Cannot write the BMP file " + path);
  return written;
}

}  // namespace scankit
