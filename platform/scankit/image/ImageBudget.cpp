/*
 * Works out from header fields how much memory a picture will take once decoded, so that an
 * oversized one is refused before its pixels are read. GifShape and BmpShape walk the file
 * themselves to fill a DecodedShape; for other formats DecodedBits supplies the depth. FitsBudget
 * then judges the shape and sets the error when it is too large.
 */
#include "ImageBudget.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "ImageErrorState.h"
#include "KitImage.h"

namespace scankit {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int Byte(std::FILE* file) { return std::fgetc(file); }

// The low byte comes first: 0x34, 0x12 gives 0x1234. The result is -1 when the file ends.
int Le16(std::FILE* file) {
  const int low = Byte(file), high = Byte(file);
  return low < 0 || high < 0 ? -1 : low | high << 8;
}

// Held in 64 bits so that values from 0x80000000 up stay positive and -1 can only mean the end of
// the file.
long long Le32(std::FILE* file) {
  const int low = Le16(file), high = Le16(file);
  return low < 0 || high < 0 ? -1 : static_cast<long long>(low) | static_cast<long long>(high) << 16;
}

// Skips a chain of data sub-blocks up to its empty terminator.
bool SkipSubBlocks(std::FILE* file) {
  for (int size; (size = Byte(file)) > 0;)
    if (std::fseek(file, size, SEEK_CUR) != 0) return false;
  // The loop stops both at a zero size and at the end of the file; only the first is a proper
  // terminator.
  return !std::feof(file);
}

bool SkipColourTable(std::FILE* file, int flags) {
  // The top bit says a table follows, and the low three bits its size: 0x87 gives 3 << 8, or 768
  // bytes for 256 colours.
  return !(flags & 0x80) || std::fseek(file, 3L << ((flags & 7) + 1), SEEK_CUR) == 0;
}

}  // namespace

int DecodedBits(int bitsPerSample, int samplesPerPixel, bool palette) {
  if (palette) return bitsPerSample == 1 ? 1 : 32;
  if (samplesPerPixel > 1) return 32;
  return bitsPerSample == 1 ? 1 : 8;
}

bool FitsBudget(const std::string& path, const DecodedShape& shape) {
  // Computed in double so that huge sides cannot overflow an integer product.
  const double pixels = static_cast<double>(shape.width) * static_cast<double>(shape.height);
  const double bytes = pixels * shape.bitsPerPixel / 8 + shape.extraBytes;
  if (shape.width > 0 && shape.height > 0 && shape.width <= kMaxImageSide && shape.height <= kMaxImageSide &&
      pixels <= (shape.bitsPerPixel == 1 ? kMaxOneBitPixels : kMaxPixels) && bytes <= kMaxDecodedBytes)
    return true;
  SetImageError("The image in " + path + " is too large (" + std::to_string(shape.width) + " x " +
                std::to_string(shape.height) + " pixels)");
  return false;
}

bool GifShape(const std::string& path, DecodedShape& shape) {
  File file(std::fopen(path.c_str(), "rb"));
  char signature[6];
  if (!file || std::fread(signature, 1, 6, file.get()) != 6 || std::string(signature, 3) != "GIF") return false;
  shape.width = Le16(file.get());
  shape.height = Le16(file.get());
  const int flags = Byte(file.get());
  // The two bytes skipped are the background index and the aspect ratio; the global colour table
  // follows them.
  if (shape.width < 0 || shape.height < 0 || flags < 0 || std::fseek(file.get(), 2, SEEK_CUR) != 0 ||
      !SkipColourTable(file.get(), flags))
    return false;
  // The decoder keeps every frame at its own size, and the page is made at the screen's.
  shape.bitsPerPixel = 32;
  shape.extraBytes = 0;
  for (;;) {
    switch (Byte(file.get())) {
      case 0x21:  // extension: its label, then data
        if (Byte(file.get()) < 0 || !SkipSubBlocks(file.get())) return false;
        break;
      case 0x2c: {  // a frame
        if (std::fseek(file.get(), 4, SEEK_CUR) != 0) return false;
        const int w = Le16(file.get()), h = Le16(file.get()), frameFlags = Byte(file.get());
        // The order follows the file: local colour table, one byte of LZW code size, then the
        // data.
        if (w < 0 || h < 0 || frameFlags < 0 || !SkipColourTable(file.get(), frameFlags) || Byte(file.get()) < 0 ||
            !SkipSubBlocks(file.get()))
          return false;
        // One byte per pixel for each frame: ten frames of 1000 x 800 add 8,000,000 bytes to the
        // page's own 3,200,000.
        shape.extraBytes += static_cast<double>(w) * h;
        // Named in the message when it is larger than the screen.
        shape.width = std::max<long long>(shape.width, w);
        shape.height = std::max<long long>(shape.height, h);
        break;
      }
      case 0x3b:  // the end
        return true;
      default:  // a damaged tail: the decoder stops there too
        // The end of the file lands here as well; the shape counts only if some frame was
        // measured.
        return shape.extraBytes > 0;
    }
  }
}

bool BmpShape(const std::string& path, DecodedShape& shape) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file || Byte(file.get()) != 'B' || Byte(file.get()) != 'M' || std::fseek(file.get(), 18, SEEK_SET) != 0)
    return false;
  // Read as unsigned: a height of -100 arrives as 4294967196 and is turned back into 100 below.
  const long long width = Le32(file.get()), height = Le32(file.get());
  if (width < 0 || height < 0 || Le16(file.get()) < 0) return false;
  const int bits = Le16(file.get());
  if (bits <= 0) return false;
  shape.width = width;
  // A negative height (as 32 bits) marks rows stored top down.
  shape.height = height >= 0x80000000LL ? 0x100000000LL - height : height;
  // A palette may hold colour.
  shape.bitsPerPixel = bits == 1 ? 1 : 32;
  return true;
}

}  // namespace scankit
