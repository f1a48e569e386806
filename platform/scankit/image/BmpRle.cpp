#include "BmpRle.h"

#include <cstdio>
#include <memory>

#include "BmpFiles.h"
#include "ImageErrorState.h"
#include "KitImage.h"

namespace scankit {
namespace {

constexpr std::uint32_t kRle8 = 1, kRle4 = 2;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The encoded bytes, no more than a sound encoding of the picture needs: a
// pixel costs at most four bytes (a one-pixel move), a row two more.
class RunBytes {
 public:
  RunBytes(std::FILE* file, const RleBmpLayout& layout)
      : file_(file), left_(4LL * layout.width * layout.height + 2LL * layout.height + 2) {}
  bool Next(int& byte) {
    if (left_-- <= 0) return false;
    byte = std::fgetc(file_);
    return byte >= 0;
  }

 private:
  std::FILE* file_;
  long long left_;
};

// Palette indices into an 8-bit image, rows bottom first as the file stores them.
class RunDecoder {
 public:
  RunDecoder(PIX* pix, const RleBmpLayout& layout) : pix_(pix), layout_(layout) {}

  // Empty once the end mark is reached, else what is wrong with the data.
  std::string Decode(RunBytes& in) {
    for (;;) {
      int count = 0, value = 0;
      if (!in.Next(count) || !in.Next(value)) return kEndsEarly;
      if (count > 0) {
        if (const char* error = Put(count, [&](int i) { return Nibble(value, i); })) return error;
        continue;
      }
      switch (value) {
        case 0:  // end of the row
          x_ = 0;
          if (++row_ > layout_.height) return kPastTheRows;
          break;
        case 1:  // end of the picture
          return {};
        case 2: {  // a move right and up
          int dx = 0, dy = 0;
          if (!in.Next(dx) || !in.Next(dy)) return kEndsEarly;
          x_ += dx;
          row_ += dy;
          if (x_ > layout_.width || row_ > layout_.height) return kPastTheRows;
          break;
        }
        default:
          if (const char* error = Literal(in, value)) return error;
      }
    }
  }

 private:
  static constexpr const char* kEndsEarly = "the data ends before its end mark";
  static constexpr const char* kPastTheRows = "the data goes past the end of the picture";

  // The index of pixel i of a run of RLE4 nibble pairs, or the byte itself for RLE8.
  int Nibble(int byte, int i) const { return layout_.bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 15); }

  // `count` pixels given as they stand, padded to an even number of bytes.
  const char* Literal(RunBytes& in, int count) {
    const int bytes = layout_.bits == 8 ? count : (count + 1) / 2;
    std::uint8_t literal[255];
    for (int i = 0; i < bytes; ++i) {
      int byte = 0;
      if (!in.Next(byte)) return kEndsEarly;
      literal[i] = std::uint8_t(byte);
    }
    int padding = 0;
    if (bytes % 2 == 1 && !in.Next(padding)) return kEndsEarly;
    return Put(count, [&](int i) { return layout_.bits == 8 ? literal[i] : Nibble(literal[i / 2], i); });
  }

  template <class IndexAt>
  const char* Put(int count, IndexAt indexAt) {
    if (row_ >= layout_.height || count > layout_.width - x_) return "a run goes past the end of its row";
    l_uint32* line = pixGetData(pix_) + size_t(layout_.height - 1 - row_) * size_t(pixGetWpl(pix_));
    for (int i = 0; i < count; ++i) {
      const int index = indexAt(i);
      if (size_t(index) >= layout_.palette.size()) return "a pixel names a colour its palette lacks";
      SET_DATA_BYTE(line, x_ + i, index);
    }
    x_ += count;
    return nullptr;
  }

  PIX* pix_;
  const RleBmpLayout& layout_;
  int x_ = 0;
  int row_ = 0;  // from the bottom
};

PIXCMAP* Colormap(const std::vector<std::uint32_t>& palette) {
  PIXCMAP* cmap = pixcmapCreate(8);
  for (std::uint32_t colour : palette)
    pixcmapAddColor(cmap, l_int32(colour >> 16 & 0xff), l_int32(colour >> 8 & 0xff), l_int32(colour & 0xff));
  return cmap;
}

}  // namespace

std::optional<RleBmpLayout> ReadRleBmpLayout(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  const std::optional<BmpHeader> h = file ? ReadBmpHeader(file.get()) : std::nullopt;
  // Run-length data is always stored bottom row first.
  if (!h || !((h->compression == kRle8 && h->bits == 8) || (h->compression == kRle4 && h->bits == 4)) ||
      h->planes != 1 || h->width <= 0 || h->height <= 0 || h->width > kMaxImageSide || h->height > kMaxImageSide)
    return std::nullopt;
  RleBmpLayout layout;
  layout.width = h->width;
  layout.height = h->height;
  layout.bits = h->bits;
  layout.dataOffset = h->pixelOffset;
  layout.palette = ReadBmpPalette(file.get(), *h);
  layout.xDpi = h->xDpi;
  layout.yDpi = h->yDpi;
  if (layout.palette.empty()) return std::nullopt;
  return layout;
}

PIX* ReadRleBmp(const std::string& path, const RleBmpLayout& layout) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  PIX* pix = file ? pixCreate(layout.width, layout.height, 8) : nullptr;
  if (!pix || std::fseek(file.get(), long(layout.dataOffset), SEEK_SET) != 0) {
    pixDestroy(&pix);
    SetImageError("Cannot read " + path);
    return nullptr;
  }
  RunBytes in(file.get(), layout);
  const std::string error = RunDecoder(pix, layout).Decode(in);
  if (!error.empty()) {
    pixDestroy(&pix);
    SetImageError("Cannot read " + path + ": " + error);
    return nullptr;
  }
  pixSetResolution(pix, layout.xDpi, layout.yDpi);
  pixSetColormap(pix, Colormap(layout.palette));
  return pix;
}

}  // namespace scankit
