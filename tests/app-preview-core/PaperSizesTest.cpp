/*
 * Checks the paper size table against a second list written out by hand: the names, the scanner
 * codes and the pixel area of each size. An area starts at the origin and is inches times dpi,
 * with the sides swapped for landscape. Index 0 and indices outside the list give code 0 and no
 * area, so a caller has to test the result before using it.
 */
#include "core/scanning/PaperSizes.h"

#include <gtest/gtest.h>

namespace quillow {
namespace {

struct SizeCase {
    // The index and the code part from 8 on: US Ledger is entry 8 but has code 9.
    int index;
    const char* text;
    float shortSide, longSide;
    int code;
};

// The list as the user sees it, with the code the scanner gets for each.
constexpr SizeCase kSizes[] = {
    {1, "A4 ", 8.3f, 11.7f, 1},
    {2, "B5 Letter, JIS B5 ", 6.9f, 9.8f, 2},
    {3, "US Letter ", 8.5f, 11.0f, 3},
    {4, "US Legal ", 8.5f, 14.0f, 4},
    {5, "A5 ", 5.8f, 8.3f, 5},
    {6, "B4, ISO B4 ", 9.8f, 13.9f, 6},
    {7, "B6, ISO B6 ", 4.9f, 6.9f, 7},
    {8, "US Ledger ", 11.0f, 17.0f, 9},
    {9, "US Executive ", 7.25f, 10.5f, 10},
    {10, "A3 ", 11.7f, 16.5f, 11},
    {11, "B3, ISO B3 ", 13.9f, 19.7f, 12},
    {12, "A6 ", 4.1f, 5.8f, 13},
    {13, "C4 ", 9.0f, 12.8f, 14},
    {14, "C5", 6.4f, 9.0f, 15},
    {15, "C6", 4.5f, 6.4f, 16},
    {16, "A2", 16.53f, 23.38f, 21},
    {17, "A1", 23.38f, 33.11f, 20},
    {18, "A0", 33.11f, 46.811f, 19},
};

TEST(PaperSizes, EveryStandardSizeInBothOrientations)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(c.text);
        // The blank that ends many of the names is part of the comparison.
        EXPECT_STREQ(PaperSizes()[size_t(c.index)].text, c.text);
        EXPECT_EQ(PaperSizeCode(c.index), c.code);
        for (int dpi : {100, 75}) {
            const auto portrait = PaperSizeArea(c.index, dpi, false);
            const auto landscape = PaperSizeArea(c.index, dpi, true);
            ASSERT_TRUE(portrait && landscape);
            EXPECT_EQ(*portrait, (ScanRect{0, 0, c.shortSide * dpi, c.longSide * dpi}));
            EXPECT_EQ(*landscape, (ScanRect{0, 0, c.longSide * dpi, c.shortSide * dpi}));
            EXPECT_NEAR(portrait->Right, double(c.shortSide) * dpi, 0.01);
            EXPECT_NEAR(landscape->Right, double(c.longSide) * dpi, 0.01);
        }
    }
}

TEST(PaperSizes, CustomAndOutsideTheListKeepTheArea)
{
    EXPECT_STREQ(PaperSizes()[0].text, "Custom");
    // kPaperSizeCount itself must already lie outside the list, as the last valid index is one
    // less.
    for (int index : {0, -1, kPaperSizeCount, 1000}) {
        EXPECT_EQ(PaperSizeCode(index), 0) << index;
        EXPECT_FALSE(PaperSizeArea(index, 100, false)) << index;
    }
}

TEST(PaperSizes, A4LandscapeAndA3AreNotCutToTheBitmap)
{
    // Landscape swaps 8.3 x 11.7 in, giving 1170 x 830.
    const ScanRect a4 = *PaperSizeArea(1, 100, true);
    EXPECT_NEAR(a4.Right, 1170, 0.001);
    EXPECT_NEAR(a4.Bottom, 830, 0.001);
    // An A3 area is larger than an A4-sized preview and stays so.
    const ScanRect a3 = *PaperSizeArea(10, 100, false);
    EXPECT_NEAR(a3.Right, 1170, 0.001);
    EXPECT_NEAR(a3.Bottom, 1650, 0.001);
}

}  // namespace
}  // namespace quillow
