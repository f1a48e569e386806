#include <gtest/gtest.h>

#include <cmath>

#include "layout/turned_gutters.h"

using arrays::rectangle;
using arrays::rectarray;

namespace {

// Two columns, the second from x = `second`, of 40 lines of letters 16 x 22
// (the first column ends at 1094), one in four with a descender, turned so
// that the lines have the given slope; after `boxes` already there.
void add_turned_columns(rectarray &boxes, double slope, int second)
{
    for (int line = 0; line < 40; line++)
        for (int column : {100, second})
            for (int letter = 0; letter < 40; letter++) {
                const int x = column + letter * 22 + letter / 6 * 20, y = 200 + line * 60;
                const int left = int(std::lround(x - slope * y)), top = int(std::lround(y + slope * x));
                boxes.push(rectangle(left, top, left + 16, top + (letter % 4 == 3 ? 30 : 22)));
            }
}

} // namespace

TEST(TurnedGutters, TheSkewIsTheSlopeOfTheLines)
{
    for (double slope : {0.0, 0.01, -0.0262, 0.035, -0.05}) {
        rectarray boxes;
        add_turned_columns(boxes, slope, 1300);
        EXPECT_NEAR(layout::measured_skew(boxes, 22), slope, 0.0015) << slope;
    }
    EXPECT_EQ(layout::measured_skew(rectarray(), 22), 0.0);
}

// The line finder stops a line at a piece of a gutter that holds the line's
// row where the line meets the piece's left edge. On a turned page the
// pieces stand in steps: a line leaning with the page must meet one at every
// row, also where two steps meet, or it runs across into the other column.
TEST(TurnedGutters, ALineLeaningWithThePageMeetsAPieceOfTheGutterAtEveryRow)
{
    const int width = 2500, height = 2800;
    for (double slope : {0.026, -0.03}) {
        rectarray boxes;
        boxes.push(rectangle(0, 0, width, height));  // the paper
        add_turned_columns(boxes, slope, 1180);  // a gutter of 86 pixels
        layout::CharStats stats;
        stats.classify_components(boxes);
        stats.compute_spacing();
        rectarray pieces, upright;
        layout::find_column_separators(pieces, upright, stats, slope, width, height);
        int unstopped = 0;
        for (int row = 200; row < 200 + 40 * 60; row++) {
            // The gutter's middle at this row of the level page, where the line of that row meets it.
            const double x = 1145 - slope * row, y = row + slope * 1145;
            bool stopped = false;
            for (const rectangle &p : pieces) {
                const double at = y + slope * (p.x0 - x);
                stopped |= p.x0 > x - 60 && p.x1 < x + 60 && p.y0 <= at && at <= p.y1;
            }
            unstopped += !stopped;
        }
        EXPECT_EQ(unstopped, 0) << slope;
    }
}
