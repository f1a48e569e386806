#include "GreyScaleUp.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace scankit {
namespace {

// Leptonica places source pixels in sixteenths of a pixel and rounds the
// blend of the four round each once; blending a row across first and then
// the two rows down is the same sum, and a source row is blended across once
// for the several rows it serves.
struct Places {
  std::vector<int> pixel;
  std::vector<int> fraction;
};

Places PlacesAlong(int source, int scaled) {
  // The same float and double steps as Leptonica's, so that no place moves.
  const l_float32 step = 16. * static_cast<l_float32>(source) / static_cast<l_float32>(scaled);
  Places places;
  places.pixel.resize(size_t(scaled));
  places.fraction.resize(size_t(scaled));
  for (int i = 0; i < scaled; i++) {
    const int at = static_cast<l_int32>(step * static_cast<l_float32>(i));
    places.pixel[size_t(i)] = std::min(at >> 4, source - 1);
    places.fraction[size_t(i)] = at & 0x0f;
  }
  return places;
}

// Leptonica keeps a row's pixels in 32-bit words, the leftmost in the
// highest byte, whatever the machine's byte order.
void Unpack(const l_uint32* line, int width, std::uint8_t* bytes) {
  for (int x = 0; x < width; x += 4) {
    const l_uint32 word = line[x / 4];
    for (int b = 0; b < 4; b++)
      bytes[x + b] = std::uint8_t(word >> (24 - 8 * b));
  }
}

void Pack(const std::uint8_t* bytes, int width, l_uint32* line) {
  for (int x = 0; x < width; x += 4)
    line[x / 4] = l_uint32(bytes[x]) << 24 | l_uint32(bytes[x + 1]) << 16 | l_uint32(bytes[x + 2]) << 8 | bytes[x + 3];
}

// Row `y` blended across, times 16: the last pixel stands in for its
// missing right neighbour.
void BlendAcross(PIX* pix, int y, const Places& across, std::vector<std::uint8_t>& bytes,
                 std::vector<std::uint16_t>& blended) {
  const int width = pixGetWidth(pix);
  Unpack(pixGetData(pix) + size_t(y) * size_t(pixGetWpl(pix)), width, bytes.data());
  bytes[size_t(width)] = bytes[size_t(width) - 1];
  for (size_t j = 0; j < across.pixel.size(); j++) {
    const int x = across.pixel[j], f = across.fraction[j];
    blended[j] = std::uint16_t((16 - f) * bytes[size_t(x)] + f * bytes[size_t(x) + 1]);
  }
}

// Two rows blended across, blended down. In blocks of a fixed length, which
// the compiler does many at once.
constexpr size_t kBlock = 16;
void BlendDown(const std::uint16_t* __restrict upper, const std::uint16_t* __restrict lower, int f,
               std::uint8_t* __restrict row, size_t length) {
  for (size_t j = 0; j < length; j += kBlock)
    for (size_t k = j; k < j + kBlock; k++)
      row[k] = std::uint8_t(((16 - f) * upper[k] + f * lower[k] + 128) >> 8);
}

}  // namespace

bool IsGreyScaleUp(PIX* pix, l_float32 scalex, l_float32 scaley) {
  // Leptonica has its own ways for twice and four times the size.
  const bool doubled = scalex == scaley && (scalex == 2.f || scalex == 4.f);
  return pixGetDepth(pix) == 8 && !pixGetColormap(pix) && std::max(scalex, scaley) >= 1.4f && !doubled;
}

PIX* GreyScaleUp(PIX* pix, l_float32 scalex, l_float32 scaley) {
  const int ws = pixGetWidth(pix), hs = pixGetHeight(pix);
  const int wd = static_cast<l_int32>(scalex * static_cast<l_float32>(ws) + 0.5);
  const int hd = static_cast<l_int32>(scaley * static_cast<l_float32>(hs) + 0.5);
  PIX* out = pixCreate(wd, hd, 8);
  if (!out) return nullptr;
  pixCopyInputFormat(out, pix);
  pixCopyResolution(out, pix);
  pixScaleResolution(out, scalex, scaley);
  const Places across = PlacesAlong(ws, wd), down = PlacesAlong(hs, hd);
  // rows padded to whole blocks, past the last word
  const size_t blocks = (static_cast<size_t>(wd) + kBlock - 1) / kBlock * kBlock;
  std::vector<std::uint8_t> bytes(static_cast<size_t>(ws + 4)), row(blocks);
  std::vector<std::uint16_t> upper(blocks), lower(blocks);
  int upperRow = -1, lowerRow = -1;
  for (int i = 0; i < hd; i++) {
    const int y = down.pixel[size_t(i)], f = down.fraction[size_t(i)];
    const int below = std::min(y + 1, hs - 1);
    if (y != upperRow) {
      if (y == lowerRow)
        std::swap(upper, lower);
      else
        BlendAcross(pix, y, across, bytes, upper);
      upperRow = y;
      lowerRow = -1;
    }
    if (below != lowerRow) {
      BlendAcross(pix, below, across, bytes, lower);
      lowerRow = below;
    }
    BlendDown(upper.data(), lower.data(), f, row.data(), row.size());
    std::fill(row.begin() + wd, row.end(), 0);
    Pack(row.data(), wd, pixGetData(out) + size_t(i) * size_t(pixGetWpl(out)));
  }
  return out;
}

}  // namespace scankit
