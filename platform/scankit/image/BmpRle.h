#pragma once
// BMPs whose palette indices are run-length encoded (RLE8, RLE4), as older
// scanners and Windows tools write them. Leptonica reads no compressed BMP.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <leptonica/allheaders.h>

namespace scankit {

struct RleBmpLayout {
  int width = 0;
  int height = 0;
  int bits = 0;  // 8 for RLE8, 4 for RLE4
  std::uint32_t dataOffset = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  int xDpi = 0, yDpi = 0;
};

// The layout from the headers alone, or nothing when the file is no RLE BMP.
std::optional<RleBmpLayout> ReadRleBmpLayout(const std::string& path);

// The page as an 8-bit image with the file's palette; nullptr with the
// thread's error set when a run leaves the picture, a pixel names a colour
// the palette lacks, or the data ends before its end mark.
PIX* ReadRleBmp(const std::string& path, const RleBmpLayout& layout);

}  // namespace scankit
