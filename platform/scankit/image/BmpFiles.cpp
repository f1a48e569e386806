/*
 * Moves images between uncompressed BMP files and Leptonica's PIX. Reading takes two steps:
 * ReadPlainBmpLayout checks header, palette and file size and refuses what the second step cannot
 * load, then ReadPlainBmp relies on that layout for its sizes and offsets. WriteBmp builds headers
 * and palette in memory and writes the rows from the bottom up. ReadPlainBmp and WriteBmp report
 * failure through SetImageError, while a refused layout is just an empty result.
 */
#include "BmpFiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "ImageErrorState.h"
#include "KitImage.h"

namespace scankit {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;

// unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Lowest byte first: 0x012C in 2 bytes becomes 2C 01. The pointer is moved past the bytes, so
// successive calls fill a header field by field.
void PutLE(std::uint8_t*& at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *at++ = std::uint8_t(value >> (8 * i));
}

// A 32-bit page is written with 24 bits, leaving out its fourth byte.
int BmpBitsPerPixel(PIX* pix) { return pixGetDepth(pix) == 32 ? 24 : pixGetDepth(pix); }

// 1 bit: index 0 white, 1 black, as the kit's bits mean; 8 bit: grey ramp.
std::vector<std::uint8_t> Palette(int bits) {
  std::vector<std::uint8_t> palette;
  if (bits == 1) palette = {255, 255, 255, 0, 0, 0, 0, 0};
  if (bits == 8)
    for (int i = 0; i < 256; ++i) palette.insert(palette.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
  return palette;
}

// The calls below must keep the order and widths of the file's fields, since each starts where the
// last one ended. The pixels begin after both headers and the palette: at 54 for colour, 62 for 1
// bit and 1078 for 8 bits.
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
  // An entry takes 4 bytes: 1024 bytes of grey ramp are 256 colours, and a colour page has 0.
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
    // The cast keeps the low 8 bits of the shifted word, which is one channel.
    out[0] = std::uint8_t(line[x] >> L_BLUE_SHIFT);
    out[1] = std::uint8_t(line[x] >> L_GREEN_SHIFT);
    out[2] = std::uint8_t(line[x] >> L_RED_SHIFT);
  }
}

// Starts at the last byte, the most significant: 2C 01 gives 0x012C, which is 300.
std::uint32_t GetLE(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// Undoes perMetre: 300 dpi is stored as 11811, and 11811 * 0.0254 rounds back to 300.
int DpiOf(std::uint32_t perMetre) { return int(std::lround(double(std::int32_t(perMetre)) * 0.0254)); }

// Entry 128 must be 0x808080, and so on for all 256; a shorter ramp is refused.
bool IsGreyRamp(const std::vector<std::uint32_t>& palette) {
  for (size_t i = 0; i < palette.size(); ++i)
    if (palette[i] != std::uint32_t(i) * 0x010101u) return false;
  return palette.size() == 256;
}

// Leptonica keeps 1 and 8-bit rows as big-endian words.
void WordsFromBytes(l_uint32* line, int words) {
  // The file bytes 80 00 00 00 load as 0x00000080 on a little-endian machine; swapped, they are
  // 0x80000000, with the leftmost pixel in the top bit.
  if constexpr (std::endian::native == std::endian::little)
    for (int i = 0; i < words; ++i) line[i] = __builtin_bswap32(line[i]);
}

// Steps by 3 or 4 bytes but reads three, so the fourth byte of a 32-bit pixel is ignored.
void ColourRow(const std::uint8_t* in, int width, int bytesPerPixel, l_uint32* line) {
  for (int x = 0; x < width; ++x, in += bytesPerPixel)
    line[x] = l_uint32(in[2]) << L_RED_SHIFT | l_uint32(in[1]) << L_GREEN_SHIFT | l_uint32(in[0]) << L_BLUE_SHIFT;
}

}  // namespace

// Reads 54 bytes from the current position. Only the length and the two letters are checked; the
// caller must judge all other values.
std::optional<BmpHeader> ReadBmpHeader(std::FILE* file) {
  std::uint8_t h[kFileHeaderBytes + kInfoHeaderBytes];
  if (std::fread(h, 1, sizeof h, file) != sizeof h || h[0] != 'B' || h[1] != 'M') return std::nullopt;
  BmpHeader header;
  header.pixelOffset = GetLE(h + 10, 4);
  header.infoBytes = GetLE(h + 14, 4);
  header.width = std::int32_t(GetLE(h + 18, 4));
  // Signed, as a negative height means that the top row comes first.
  header.height = std::int32_t(GetLE(h + 22, 4));
  header.planes = int(GetLE(h + 26, 2));
  header.bits = int(GetLE(h + 28, 2));
  header.compression = GetLE(h + 30, 4);
  header.xDpi = DpiOf(GetLE(h + 38, 4));
  header.yDpi = DpiOf(GetLE(h + 42, 4));
  header.coloursUsed = GetLE(h + 46, 4);
  return header;
}

// The palette follows an info header of varying length, hence the seek. An empty result means
// either a depth without a palette or a failed read.
std::vector<std::uint32_t> ReadBmpPalette(std::FILE* file, const BmpHeader& header) {
  if (header.bits < 1 || header.bits > 8) return {};
  const std::uint32_t most = 1u << header.bits;
  // Zero stands for a full table, so 4 bits give 16 entries; a count of 500 at 8 bits is cut to
  // 256.
  const int entries = int(header.coloursUsed == 0 ? most : std::min(header.coloursUsed, most));
  std::vector<std::uint8_t> raw(size_t(entries) * 4);
  if (std::fseek(file, long(kFileHeaderBytes + header.infoBytes), SEEK_SET) != 0 ||
      std::fread(raw.data(), 1, raw.size(), file) != raw.size())
    return {};
  std::vector<std::uint32_t> colours(static_cast<size_t>(entries));
  for (int i = 0; i < entries; ++i) colours[size_t(i)] = GetLE(&raw[size_t(i) * 4], 3);
  return colours;
}

std::optional<PlainBmpLayout> ReadPlainBmpLayout(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  const std::optional<BmpHeader> h = file ? ReadBmpHeader(file.get()) : std::nullopt;
  if (!h) return std::nullopt;
  const int bits = h->bits;
  const bool plain = (h->infoBytes == 40 || h->infoBytes == 108 || h->infoBytes == 124) && h->planes == 1 &&
                     h->compression == 0 && (bits == 1 || bits == 8 || bits == 24 || bits == 32);
  // INT32_MIN is ruled out before abs, because its positive value does not fit an int.
  if (!plain || h->width <= 0 || h->height == 0 || h->height == INT32_MIN || h->width > kMaxImageSide ||
      std::abs(h->height) > kMaxImageSide)
    return std::nullopt;

  PlainBmpLayout layout;
  layout.width = h->width;
  layout.height = std::abs(h->height);
  layout.bits = bits;
  layout.topDown = h->height < 0;
  layout.pixelOffset = h->pixelOffset;
  // Rows are padded to whole 4-byte words: 10 pixels of 24 bits are 240 bits, which take 8 words
  // or 32 bytes.
  layout.rowBytes = (std::uint32_t(h->width) * std::uint32_t(bits) + 31) / 32 * 4;
  layout.xDpi = h->xDpi;
  layout.yDpi = h->yDpi;
  if (bits <= 8) {
    const std::vector<std::uint32_t> palette = ReadBmpPalette(file.get(), *h);
    // Black and white may come in either order; a 1-bit file in other colours is refused.
    // blackIsZero remembers the order for ReadPlainBmp.
    const bool blackWhite = bits == 1 && palette.size() == 2 && ((palette[0] == 0 && palette[1] == 0xFFFFFF) ||
                                                                 (palette[0] == 0xFFFFFF && palette[1] == 0));
    if (!(blackWhite || (bits == 8 && IsGreyRamp(palette)))) return std::nullopt;
    layout.blackIsZero = bits == 1 && palette[0] == 0;
  }
  std::error_code error;
  const auto fileBytes = std::filesystem::file_size(path, error);
  // Added up in 64 bits so that large sizes cannot wrap. A file too short for its rows is refused
  // here, before a page is allocated.
  if (error || std::uint64_t(layout.pixelOffset) + std::uint64_t(layout.rowBytes) * layout.height > fileBytes)
    return std::nullopt;
  return layout;
}

// The layout must come from ReadPlainBmpLayout for the same file. The caller owns the returned
// page.
PIX* ReadPlainBmp(const std::string& path, const PlainBmpLayout& layout) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  PIX* pix = file ? pixCreateNoInit(layout.width, layout.height, layout.bits <= 8 ? layout.bits : 32) : nullptr;
  if (!pix || std::fseek(file.get(), long(layout.pixelOffset), SEEK_SET) != 0) {
    pixDestroy(&pix);
    SetImageError("Cannot read " + path);
    return nullptr;
  }
  pixSetResolution(pix, layout.xDpi, layout.yDpi);
  const int wpl = pixGetWpl(pix);
  // Only colour rows need this buffer, as they change from 3 or 4 bytes a pixel to a word; the
  // others are read straight into the page.
  std::vector<std::uint8_t> row(layout.bits <= 8 ? 0 : layout.rowBytes);
  for (int i = 0; i < layout.height; ++i) {
    // In a bottom-up file of 3 rows, the first row read is y = 2.
    const int y = layout.topDown ? i : layout.height - 1 - i;
    l_uint32* line = pixGetData(pix) + size_t(y) * size_t(wpl);
    // A 1 or 8-bit row has the size of the page's line, padding included.
    std::uint8_t* into = layout.bits <= 8 ? reinterpret_cast<std::uint8_t*>(line) : row.data();
    if (std::fread(into, 1, layout.rowBytes, file.get()) != layout.rowBytes) {
      pixDestroy(&pix);
      SetImageError("Cannot read " + path + ": the file ends early");
      return nullptr;
    }
    if (layout.bits <= 8)
      WordsFromBytes(line, wpl);
    else
      ColourRow(row.data(), layout.width, layout.bits / 8, line);
  }
  // Makes 1 mean black, as in the kit's pages. This comes before the padding is cleared, because
  // inverting flips the padding bits too.
  if (layout.blackIsZero) pixInvert(pix, pix);
  if (layout.bits == 1) pixSetPadBits(pix, 0);
  return pix;
}

bool WriteBmp(PIX* pix, const std::string& path) {
  const int bits = BmpBitsPerPixel(pix);
  const std::uint32_t rowBytes = (std::uint32_t(pixGetWidth(pix)) * bits + 31) / 32 * 4;
  const std::vector<std::uint8_t> palette = Palette(bits);
  const std::vector<std::uint8_t> header = Headers(pix, bits, rowBytes, std::uint32_t(palette.size()));

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  // A file that did not open makes this false, which also skips the row loop.
  bool written = file && std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
                 (palette.empty() || std::fwrite(palette.data(), 1, palette.size(), file.get()) == palette.size());
  // Rows go out in blocks of about a megabyte; the padding stays zero.
  const int rowsPerBlock = std::max<int>(1, (1 << 20) / int(rowBytes));
  // A grey page 2480 pixels wide gets 422 rows a block; a row longer than a megabyte still gets a
  // block of one.
  std::vector<std::uint8_t> block(size_t(rowBytes) * rowsPerBlock, 0);
  // The inner loop moves row down, so the outer one has no step: 1000 rows at 422 a block go out
  // as 422, 422 and 156.
  for (int row = pixGetHeight(pix) - 1; written && row >= 0;) {
    int filled = 0;
    for (; filled < rowsPerBlock && row >= 0; ++filled, --row) BmpRow(pix, row, block.data() + size_t(filled) * rowBytes);
    const size_t bytes = size_t(filled) * rowBytes;
    written = std::fwrite(block.data(), 1, bytes, file.get()) == bytes;
  }
  // Flushed here because buffered bytes may fail only now, when the result can still be returned;
  // the deleter ignores what fclose returns.
  written = file && std::fflush(file.get()) == 0 && written;
  if (!written) SetImageError("Cannot write the BMP file " + path);
  return written;
}

}  // namespace scankit
