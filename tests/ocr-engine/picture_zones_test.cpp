#include <gtest/gtest.h>

#include "box_fixtures.h"
#include "layout/picture_zones.h"

using arrays::rectangle;
using arrays::rectarray;
using layout::grow_picture_zones;

// x-height 16: reach 2 pixels, pictures from 128 pixels each way.
TEST(PictureZones, TakeInTheChainOfSpecksAroundAPictureButNotTheText)
{
    struct Case {
        const char *name;
        rectangle image;
        rectarray chars, dots;
        rectangle zone;
    } cases[] = {
        {"a chain of specks, each within reach of the last",
         {100, 100, 300, 300},
         box_list({{302, 150, 306, 154}, {308, 150, 312, 154}}),
         box_list({{314, 151, 316, 153}}),
         {100, 100, 316, 300}},
        {"a text line three pixels away stays out",
         {100, 100, 300, 300},
         box_list({{100, 303, 110, 320}, {112, 303, 122, 320}}),
         {},
         {100, 100, 300, 300}},
        {"a speck beyond a gap stays out", {100, 100, 300, 300}, box_list({{302, 150, 306, 154}, {309, 150, 313, 154}}), {},
         {100, 100, 306, 300}},
        {"a headline letter does not grow", {100, 100, 200, 300}, box_list({{201, 150, 205, 154}}), {}, {100, 100, 200, 300}},
    };
    for (Case &c : cases) {
        rectarray images;
        images.push(c.image);
        grow_picture_zones(images, c.chars, c.dots, 16);
        ASSERT_EQ(images.length(), 1) << c.name;
        EXPECT_EQ(images[0], c.zone) << c.name;
    }
    rectarray images;
    images.push(rectangle(100, 100, 300, 300));
    grow_picture_zones(images, rectarray(), rectarray(), -1);
    EXPECT_EQ(images[0], rectangle(100, 100, 300, 300)) << "no x-height";
}
