#include <gtest/gtest.h>

#include <cmath>

#include "layout/turned_gutters.h"

using arrays::rectangle;
using arrays::rectarray;

// Two columns of 40 lines of letters 16 x 22, one in four with a descender,
// turned so that the lines have the given slope.
TEST(TurnedGutters, TheSkewIsTheSlopeOfTheLines)
{
    for (double slope : {0.0, 0.01, -0.0262, 0.035, -0.05}) {
        rectarray boxes;
        for (int line = 0; line < 40; line++)
            for (int column : {100, 1300})
                for (int letter = 0; letter < 40; letter++) {
                    const int x = column + letter * 22 + letter / 6 * 20, y = 200 + line * 60;
                    const int left = int(std::lround(x - slope * y)), top = int(std::lround(y + slope * x));
                    boxes.push(rectangle(left, top, left + 16, top + (letter % 4 == 3 ? 30 : 22)));
                }
        EXPECT_NEAR(layout::measured_skew(boxes, 22), slope, 0.0015) << slope;
    }
    EXPECT_EQ(layout::measured_skew(rectarray(), 22), 0.0);
}
