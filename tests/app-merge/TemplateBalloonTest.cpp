#include "core/pages/TemplateBalloon.h"

#include <gtest/gtest.h>

TEST(TemplateBalloon, PointsBelowTheEditsMiddleAndFurtherDownInTheLowerHalf)
{
    struct Case {
        QPoint topLeft;
        QPoint expected;
    };
    // A 121 x 21 edit on a 1080-pixel screen: the anchor is 60 to the right and
    // 22 below the edit's corner; below pixel row 540 it moves 53 further.
    const Case cases[] = {
        {{100, 200}, {160, 222}},
        {{100, 518}, {160, 540}},       // exactly half way: still the upper half
        {{100, 519}, {160, 541 + 53}},  // one pixel lower
        {{0, 900}, {60, 922 + 53}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::TemplateBalloonAnchor(c.topLeft, QSize(121, 21), 1080), c.expected)
            << c.topLeft.x() << "," << c.topLeft.y();
}
