/*
 * Builds synthetic pages, paints on them, and reads pixels or whole images back for comparison; it
 * also runs shell commands and captures what they print. Pixels are handled a row at a time:
 * PaintRect fetches a row, changes it and stores it again. In 1-bit rows a set bit is black and
 * the leftmost pixel is the high bit, while in deeper rows 0 is black. MakePage and WhitePage
 * return a handle that the caller must free.
 */
#include "TestImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/wait.h>

#include "scankit/Images.h"

using namespace scankit;

DibHandle MakePage(int width, int height, int bitsPerPixel, int dpi) {
  DibHandle image = NewImage(width, height, bitsPerPixel);
  // 1-bit rows round up to whole bytes, so 13 pixels take 2 bytes.
  const int bytes = bitsPerPixel == 1 ? (width + 7) / 8 : width * bitsPerPixel / 8;
  std::vector<std::uint8_t> row(bytes);
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < width; ++x) {
      // Each margin is a tenth of the side, rounded down: a width of 120 leaves 12 white columns
      // left and right.
      const bool margin = x < width / 10 || y < height / 10 || x >= width - width / 10 || y >= height - height / 10;
      const bool box = x >= width / 4 && x < width / 2 && y >= height / 4 && y < height / 2;
      if (bitsPerPixel == 1) {
        const bool black = !margin && (box || ((x / 4 + y / 4) % 2 == 0));
        if (black) row[x / 8] |= 0x80 >> (x % 8);
      } else {
        // The ramp stays within 40 to 239, apart from both the black box and the white margin. At
        // width 120, x = 60 gives 40 + 100 = 140.
        const int v = margin ? 255 : box ? 0 : 40 + (x * 200) / width;
        if (bitsPerPixel == 8) {
          row[x] = v;
        } else {
          row[3 * x] = v;
          row[3 * x + 1] = margin ? 255 : box ? 0 : 40 + (y * 200) / height;
          row[3 * x + 2] = margin ? 255 : 128;
        }
      }
    }
    SetImageRow(image, y, row.data());
  }
  SetImageResolution(image, dpi, dpi);
  return image;
}

DibHandle WhitePage(int width, int height, int bitsPerPixel, int dpi) {
  DibHandle image = NewImage(width, height, bitsPerPixel);
  const std::vector<std::uint8_t> white(bitsPerPixel == 1 ? (width + 7) / 8 : width * bitsPerPixel / 8,
                                        bitsPerPixel == 1 ? 0 : 255);
  for (int y = 0; y < height; ++y) SetImageRow(image, y, white.data());
  SetImageResolution(image, dpi, dpi);
  return image;
}

void PaintRect(DibHandle image, int x, int y, int width, int height, std::uint8_t grey) {
  const int bits = ImageBitsPerPixel(image);
  // Both loops clip to the image, so a rectangle partly or wholly outside it is legal.
  for (int row = std::max(0, y); row < std::min(ImageHeight(image), y + height); ++row) {
    auto data = GetImageRow(image, row);
    for (int col = std::max(0, x); col < std::min(ImageWidth(image), x + width); ++col) {
      if (bits == 1) {
        const std::uint8_t bit = 0x80 >> (col % 8);
        // One bit cannot hold a grey, so levels below 128 set it to black and the others clear it
        // to white.
        data[col / 8] = grey < 128 ? data[col / 8] | bit : data[col / 8] & ~bit;
      } else if (bits == 8) {
        data[col] = grey;
      } else {
        data[3 * col] = data[3 * col + 1] = data[3 * col + 2] = grey;
      }
    }
    SetImageRow(image, row, data.data());
  }
}

int PixelGrey(DibHandle image, int x, int y) {
  if (x < 0 || y < 0 || x >= ImageWidth(image) || y >= ImageHeight(image)) return -1;
  const auto row = GetImageRow(image, y);
  switch (ImageBitsPerPixel(image)) {
    case 1: return row[x / 8] & (0x80 >> (x % 8)) ? 0 : 255;
    case 8: return row[x];
    default: return (row[3 * x] + row[3 * x + 1] + row[3 * x + 2]) / 3;
  }
}

double MeanDifference(DibHandle a, DibHandle b) {
  if (ImageWidth(a) != ImageWidth(b) || ImageHeight(a) != ImageHeight(b) ||
      ImageBitsPerPixel(a) != ImageBitsPerPixel(b))
    return 1e9;
  double sum = 0;
  size_t count = 0;
  for (int y = 0; y < ImageHeight(a); ++y) {
    const auto ra = GetImageRow(a, y), rb = GetImageRow(b, y);
    for (size_t i = 0; i < ra.size(); ++i) {
      // For 1-bit images this counts differing pixels per byte, so the mean runs from 0 to 8 and
      // not to 255.
      sum += ImageBitsPerPixel(a) == 1 ? __builtin_popcount(ra[i] ^ rb[i]) : std::abs(ra[i] - rb[i]);
      ++count;
    }
  }
  return count ? sum / count : 0;
}

ToolResult RunTool(const std::string& command) {
  ToolResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code and reports -1, as does a pipe that never opened.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
