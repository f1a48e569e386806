/*
 * Checks the rules for the scan area: cutting a number to hundredths, holding a dragged frame
 * inside the bitmap, and writing the area's size as text. Rectangles are in bitmap pixels, and the
 * resolution turns them into inches or millimetres only for the text.
 */
#include "core/scanning/ScanArea.h"

#include <gtest/gtest.h>

namespace quillow {
namespace {

TEST(FloorTo2Decimals, WholeHundredthsBelowTheValue)
{
    // In doubles 0.29 * 100 is 28.999999999999996, so a plain floor would give 0.28. Negative
    // values go down, not towards zero: -0.001 becomes -0.01.
    const std::pair<double, const char*> cases[] = {
        {8.499, "8.49"}, {-0.001, "-0.01"}, {0.29, "0.29"}, {1.15, "1.15"}, {2.3, "2.3"},
        {11.7, "11.7"},  {0.0, "0"},        {-2.5, "-2.5"}, {46.811, "46.81"}, {8.5, "8.5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShortestDecimalText(FloorTo2Decimals(value)), text) << value;
}

TEST(FloorTo2Decimals, NeverLosesAHundredthOnPixelWidths)
{
    // Every width of 0..3000 pixels at 100 dpi is a whole number of hundredths.
    for (int pixels = 0; pixels <= 3000; ++pixels)
        ASSERT_EQ(std::lround(FloorTo2Decimals(pixels / 100.0) * 100), pixels) << pixels;
}

// oldRect is the frame before the change and supplies the size for a move; newRect is the one the
// drag asks for.
struct ClampCase {
    DragState drag;
    ScanRect oldRect, newRect, expected;
};

TEST(ClampSelectionRect, KeepsTheFrameInsideTheBitmap)
{
    // Bitmap 850 x 1100.
    const ClampCase cases[] = {
        // No drag: the program's own change passes unchanged, even outside.
        {DragState::None, {0, 0, 10, 10}, {-5, -5, 2000, 2000}, {-5, -5, 2000, 2000}},
        // Moves keep the old size.
        {DragState::Move, {10, 10, 110, 60}, {-20, 10, 80, 60}, {0, 10, 100, 60}},
        {DragState::Move, {10, 10, 110, 60}, {10, -3, 110, 47}, {10, 0, 110, 50}},
        {DragState::Move, {700, 10, 800, 60}, {800, 10, 900, 60}, {750, 10, 850, 60}},
        {DragState::Move, {10, 1000, 110, 1090}, {10, 1050, 110, 1140}, {10, 1010, 110, 1100}},
        {DragState::Move, {100, 100, 200, 200}, {150, 150, 250, 250}, {150, 150, 250, 250}},
        // Wider than the bitmap: pushed back from both sides, ends shifted left.
        {DragState::Move, {0, 0, 900, 100}, {-10, 0, 890, 100}, {-50, 0, 850, 100}},
        // Handles stop at their own edges only.
        {DragState::Left, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {0, -4, 900, 1200}},
        {DragState::Top, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {-4, 0, 900, 1200}},
        {DragState::Right, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {-4, -4, 850, 1200}},
        {DragState::Bottom, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {-4, -4, 900, 1100}},
        {DragState::TopLeft, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {0, 0, 900, 1200}},
        {DragState::TopRight, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {-4, 0, 850, 1200}},
        {DragState::BottomLeft, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {0, -4, 900, 1100}},
        {DragState::BottomRight, {10, 10, 100, 100}, {-4, -4, 900, 1200}, {-4, -4, 850, 1100}},
    };
    // A move checks the left edge first and the right edge last. The frame 900 wide asked for at
    // -10 goes to 0..900, then shifts by 50 to -50..850, so the right edge wins.
    for (const ClampCase& c : cases) {
        const ScanRect r = ClampSelectionRect(c.oldRect, c.newRect, c.drag, 850, 1100);
        EXPECT_EQ(r, c.expected) << "drag " << int(c.drag) << ": " << r.Left << ", " << r.Top
                                 << ", " << r.Right << ", " << r.Bottom;
    }
}

TEST(ScanAreaSizeText, InchesFlooredMillimetresRounded)
{
    // The text uses width and height, not the far edges: 10 to 39 is 29 pixels, 0.29 in. In
    // millimetres 850 / 100 * 25.4 = 215.9 becomes 216, and a single pixel, 0.254 mm, becomes 0. A
    // resolution of 0 gives empty text instead of a division.
    const struct {
        ScanRect rect;
        int dpi, units;
        const char* text;
    } cases[] = {
        {{0, 0, 850, 1100}, 100, 1, "8.5 x 11 in"},
        {{0, 0, 850, 1100}, 100, 2, "216 x 279 mm"},
        {{10, 20, 39, 49}, 100, 1, "0.29 x 0.29 in"},
        {{0, 0, 1170, 830}, 100, 0, "11.7 x 8.3 in"},  // any other value means inches
        {{0, 0, 75, 150}, 75, 1, "1 x 2 in"},
        {{0, 0, 100, 1}, 100, 2, "25 x 0 mm"},
        {{0, 0, 100, 100}, 0, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanAreaSizeText(c.rect, c.dpi, c.units), c.text) << c.text;
}

}  // namespace
}  // namespace quillow
