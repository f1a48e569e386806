/*
 * Answers questions about paper sizes from one constant table, with a shared index check that
 * makes "Custom" and indexes outside the list count as no standard size.
 */
#include "core/scanning/PaperSizes.h"

namespace quillow {

const std::array<PaperSize, kPaperSizeCount>& PaperSizes()
{
    // A row's position is the list index callers pass, so moving a row changes what an index
    // selects. The TWAIN code is independent of it: A2 is at index 16 with code 21.
    static constexpr std::array<PaperSize, kPaperSizeCount> sizes = {{
        {"Custom", 0.0f, 0.0f, 0},
        {"A4 ", 8.3f, 11.7f, 1},
        {"B5 Letter, JIS B5 ", 6.9f, 9.8f, 2},
        {"US Letter ", 8.5f, 11.0f, 3},
        {"US Legal ", 8.5f, 14.0f, 4},
        {"A5 ", 5.8f, 8.3f, 5},
        {"B4, ISO B4 ", 9.8f, 13.9f, 6},
        {"B6, ISO B6 ", 4.9f, 6.9f, 7},
        {"US Ledger ", 11.0f, 17.0f, 9},
        {"US Executive ", 7.25f, 10.5f, 10},
        {"A3 ", 11.7f, 16.5f, 11},
        {"B3, ISO B3 ", 13.9f, 19.7f, 12},
        {"A6 ", 4.1f, 5.8f, 13},
        {"C4 ", 9.0f, 12.8f, 14},
        {"C5", 6.4f, 9.0f, 15},
        {"C6", 4.5f, 6.4f, 16},
        {"A2", 16.53f, 23.38f, 21},
        {"A1", 23.38f, 33.11f, 20},
        {"A0", 33.11f, 46.811f, 19},
    }};
    return sizes;
}

static bool IsStandardSize(int index)
{
    return index > 0 && index < kPaperSizeCount;
}

int PaperSizeCode(int index)
{
    return IsStandardSize(index) ? PaperSizes()[size_t(index)].twainCode : 0;
}

std::optional<ScanRect> PaperSizeArea(int index, int dpi, bool landscape)
{
    if (!IsStandardSize(index))
        return std::nullopt;
    const PaperSize& size = PaperSizes()[size_t(index)];
    // Inches times dots per inch: A4 at 100 dpi is about 830 x 1170 pixels, and landscape only
    // swaps the two.
    const float shortPixels = size.shortSide * float(dpi);
    const float longPixels = size.longSide * float(dpi);
    if (landscape)
        return ScanRect{0, 0, longPixels, shortPixels};
    return ScanRect{0, 0, shortPixels, longPixels};
}

}  // namespace quillow
