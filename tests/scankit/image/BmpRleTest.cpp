// Run-length encoded BMPs (RLE8, RLE4) made byte by byte: read pixel for
// pixel, and refused with a reason when their runs are broken.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"

using namespace scankit;

namespace {

std::string Le16(unsigned v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Le32(unsigned v) { return Le16(v & 0xffff) + Le16(v >> 16); }

// A grey BMP of the given compression (1 RLE8, 2 RLE4) whose palette holds
// the given grey levels, with `data` as its pixel data.
std::string RleBmp(int width, int height, int compression, const std::vector<int>& greys,
                   const std::vector<unsigned char>& data) {
  std::string palette;
  for (int grey : greys) palette += std::string(3, static_cast<char>(grey)) + '\0';
  const unsigned offset = 14 + 40 + unsigned(palette.size());
  const int bits = compression == 1 ? 8 : 4;
  return "BM" + Le32(offset + unsigned(data.size())) + Le32(0) + Le32(offset) + Le32(40) + Le32(unsigned(width)) +
         Le32(unsigned(height)) + Le16(1) + Le16(unsigned(bits)) + Le32(unsigned(compression)) +
         Le32(unsigned(data.size())) + Le32(11811) + Le32(11811) + Le32(unsigned(greys.size())) + Le32(0) + palette +
         std::string(data.begin(), data.end());
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir.File(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Four greys, not a ramp, so that indices that leaked through would show.
const std::vector<int> kFourGreys = {0x00, 0x40, 0x80, 0xff};

TEST(KitBmpRle, GreyRle8AndRle4BitmapsAreReadPixelForPixel) {
  std::vector<int> sixteenGreys;
  for (int i = 0; i < 16; ++i) sixteenGreys.push_back(17 * i);
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::vector<int>> rows;  // grey levels, top row first
  } cases[] = {
      {"RLE8: a run, pixels as they stand, a move and the end marks",
       RleBmp(6, 3, 1, kFourGreys,
              {0x06, 0x01, 0x00, 0x00,                          // bottom row: six of grey 0x40, end of row
               0x00, 0x03, 0x00, 0x02, 0x03, 0x00, 0x03, 0x01,  // three as they stand (padded), a run of three
               0x00, 0x00,                                      // end of row
               0x00, 0x02, 0x02, 0x00, 0x04, 0x03,              // two to the right, a run of four
               0x00, 0x01}),                                    // end of the picture
       {{0x00, 0x00, 0xff, 0xff, 0xff, 0xff}, {0x00, 0x80, 0xff, 0x40, 0x40, 0x40}, std::vector<int>(6, 0x40)}},
      {"RLE4: a run of two alternating greys, five nibbles as they stand",
       RleBmp(5, 2, 2, sixteenGreys,
              {0x05, 0x12, 0x00, 0x00,                    // bottom row: 1 2 1 2 1, end of row
               0x00, 0x05, 0x34, 0x56, 0x70, 0x00,        // 3 4 5 6 7 as they stand (padded)
               0x00, 0x01}),                              // end of the picture
       {{51, 68, 85, 102, 119}, {17, 34, 17, 34, 17}}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibHandle image = OpenImageFile(Write(dir, "page.bmp", c.bytes));
    ASSERT_NE(image, nullptr) << LastImageError();
    EXPECT_EQ(ImageBitsPerPixel(image), 8);
    EXPECT_EQ(ImagePixelType(image), PixelGray);
    ASSERT_EQ(ImageHeight(image), int(c.rows.size()));
    ASSERT_EQ(ImageWidth(image), int(c.rows[0].size()));
    for (int y = 0; y < ImageHeight(image); ++y)
      for (int x = 0; x < ImageWidth(image); ++x) EXPECT_EQ(PixelGrey(image, x, y), c.rows[y][x]) << x << "," << y;
    FreeImage(image);
  }
}

TEST(KitBmpRle, BrokenRunsAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<unsigned char> data;  // of a 6 x 3 RLE8 picture with four greys
  } cases[] = {
      {"a run past the end of its row", {0x07, 0x01, 0x00, 0x01}},
      {"pixels as they stand past the end of the row", {0x04, 0x01, 0x00, 0x03, 0x01, 0x01, 0x01, 0x00, 0x00, 0x01}},
      {"rows past the end of the picture", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01}},
      {"a move past the end of the picture", {0x00, 0x02, 0x00, 0x04, 0x01, 0x01, 0x00, 0x01}},
      {"a colour the palette lacks", {0x06, 0x04, 0x00, 0x01}},
      {"no end mark", {0x06, 0x01, 0x00, 0x00, 0x06, 0x02}},
      {"cut inside pixels as they stand", {0x00, 0x05, 0x01, 0x02}},
      {"cut inside a move", {0x00, 0x02, 0x01}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(dir, "broken.bmp", RleBmp(6, 3, 1, kFourGreys, c.data));
    DibHandle image = OpenImageFile(path);
    EXPECT_EQ(image, nullptr);
    EXPECT_NE(LastImageError().find(path), std::string::npos) << LastImageError();
    FreeImage(image);
  }
}

}  // namespace
