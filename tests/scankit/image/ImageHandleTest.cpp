/*
 * Checks the basic image handle calls: creating, setting and reading rows, resolution, and the
 * answers to bad arguments. Rows go in and come out as packed bytes without padding, which lets a
 * test compare them directly. Handles are freed by hand at the end of each test or loop pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scankit/DibHandle.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"

using namespace scankit;

namespace {

// `row` holds just the bytes the width needs. Thirteen 1-bit pixels take two bytes, and the last
// three bits of 0xF8 are zero because they lie past the width.
struct DepthCase {
  int bitsPerPixel;
  int pixelType;
  int width;
  std::vector<std::uint8_t> row;
};

}  // namespace

TEST(KitImageHandle, RowsComeBackAsTheyWereSetForEachDepth) {
  // Widths that do not fill a byte or a word show padding faults.
  const DepthCase cases[] = {
      {1, PixelBlackWhite, 13, {0xA5, 0xF8}},
      {8, PixelGray, 5, {0, 1, 127, 128, 255}},
      {24, PixelColor, 3, {255, 0, 0, 0, 255, 0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bitsPerPixel);
    DibHandle image = NewImage(c.width, 4, c.bitsPerPixel);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(ImageWidth(image), c.width);
    EXPECT_EQ(ImageHeight(image), 4);
    EXPECT_EQ(ImageBitsPerPixel(image), c.bitsPerPixel);
    EXPECT_EQ(ImagePixelType(image), c.pixelType);
    ASSERT_TRUE(SetImageRow(image, 3, c.row.data()));
    EXPECT_EQ(GetImageRow(image, 3), c.row);
    // A row never set reads as zeros. This also shows that row 3 was not stored at the opposite
    // end of the image.
    EXPECT_EQ(GetImageRow(image, 0), std::vector<std::uint8_t>(c.row.size(), 0));
    FreeImage(image);
  }
}

TEST(KitImageHandle, BitsPastTheWidthOfABlackWhiteRowAreDropped) {
  DibHandle image = NewImage(3, 1, 1);
  const std::uint8_t row[] = {0xFF};
  ASSERT_TRUE(SetImageRow(image, 0, row));
  // Three pixels keep the top three bits: 0xFF becomes 1110 0000, or 0xE0.
  EXPECT_EQ(GetImageRow(image, 0), std::vector<std::uint8_t>{0xE0});
  FreeImage(image);
}

TEST(KitImageHandle, RefusesImpossibleSizesDepthsAndRows) {
  // Each entry breaks one thing: a zero or negative size, a depth other than 1, 8 or 24, or too
  // great a width.
  const int bad[][3] = {{0, 10, 8}, {10, 0, 8}, {-1, 10, 8}, {10, 10, 4}, {10, 10, 32}, {100000, 10, 8}};
  for (const auto& b : bad) {
    EXPECT_EQ(NewImage(b[0], b[1], b[2]), nullptr) << b[0] << "x" << b[1] << "x" << b[2];
    EXPECT_FALSE(LastImageError().empty());
  }
  DibHandle image = NewImage(4, 2, 8);
  const std::uint8_t row[4] = {};
  // The image has rows 0 and 1, so 2 is the first one past the end.
  EXPECT_FALSE(SetImageRow(image, 2, row));
  EXPECT_FALSE(SetImageRow(image, -1, row));
  EXPECT_FALSE(SetImageRow(image, 0, nullptr));
  EXPECT_TRUE(GetImageRow(image, 2).empty());
  FreeImage(image);
}

TEST(KitImageHandle, NullHandlesAreHarmless) {
  EXPECT_EQ(ImageWidth(nullptr), 0);
  EXPECT_EQ(ImageBitsPerPixel(nullptr), 0);
  EXPECT_EQ(ImagePixelType(nullptr), -1);
  EXPECT_TRUE(GetImageRow(nullptr, 0).empty());
  // These two calls have no result to check; the test passes if they return.
  SetImageResolution(nullptr, 300, 300);
  FreeImage(nullptr);
}

TEST(KitImageHandle, KeepsItsResolution) {
  DibHandle image = NewImage(2, 2, 8);
  EXPECT_EQ(ImageResolutionX(image), 0);
  // Different values across and down would show the two being swapped.
  SetImageResolution(image, 300, 150);
  EXPECT_EQ(ImageResolutionX(image), 300);
  EXPECT_EQ(ImageResolutionY(image), 150);
  FreeImage(image);
}
