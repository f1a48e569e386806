#include <gtest/gtest.h>

#include "box_fixtures.h"

#include "layout/rulings.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

TEST(ExtractRulings, ShapesTable)
{
    rectarray boxes = box_list({{0, 0, 300, 3}, {0, 0, 3, 300}, {0, 0, 300, 300}, {0, 0, 5, 5}, {0, 0, 20, 300}});
    rectarray horizontal, vertical, images;
    horizontal.push(rectangle(1, 1, 2, 2)); // appended to, not replaced
    ExtractRulings().extract(horizontal, vertical, images, boxes, 10);
    EXPECT_EQ(std::vector<rectangle>(horizontal.begin(), horizontal.end()),
              (std::vector<rectangle>{{1, 1, 2, 2}, {0, 0, 300, 3}}));
    EXPECT_EQ(std::vector<rectangle>(vertical.begin(), vertical.end()), (std::vector<rectangle>{{0, 0, 3, 300}}));
    EXPECT_EQ(std::vector<rectangle>(images.begin(), images.end()),
              (std::vector<rectangle>{{0, 0, 300, 300}, {0, 0, 5, 5}, {0, 0, 20, 300}}));

    rectarray h2, v2, i2;
    ExtractRulings().extract(h2, v2, i2, boxes, -1);
    EXPECT_EQ(i2.length(), 5);
}

TEST(ColumnBoxes, Table)
{
    struct Case {
        const char *name;
        rectarray lines, obstacles;
        std::vector<rectangle> expected;
    } cases[] = {
        {"no lines", {}, box_list({{0, 0, 5, 5}}), {}},
        {"no obstacles: the union", box_list({{600, 300, 900, 320}, {100, 100, 400, 120}}), {},
         {{100, 100, 900, 320}}},
        {"one line with obstacles", box_list({{100, 100, 400, 120}}), box_list({{450, 0, 470, 1000}}),
         {{100, 100, 400, 120}}},
        {"ruling between two side-by-side lines",
         box_list({{600, 100, 900, 120}, {100, 100, 400, 120}}), box_list({{450, 0, 470, 1000}}),
         {{600, 100, 900, 120}, {100, 100, 400, 120}}},
        // The ruling ends (its y1, 110) inside the second line: no split.
        {"ruling ending in the next line", box_list({{100, 300, 900, 320}, {100, 100, 900, 120}}),
         box_list({{450, 20, 470, 110}}), {{100, 100, 900, 320}}},
        // The ruling starts (its y0, 310) inside the second line: a new column
        // starts there, its reach afresh from the third line, which joins.
        {"ruling starting in a line",
         box_list({{100, 100, 900, 120}, {100, 300, 900, 320}, {100, 500, 900, 520}}),
         box_list({{450, 310, 470, 400}}), {{100, 100, 900, 120}, {100, 300, 900, 520}}},
    };
    for (Case &c : cases) {
        rectarray columns;
        compute_column_boxes(columns, c.lines, c.obstacles);
        EXPECT_EQ(std::vector<rectangle>(columns.begin(), columns.end()), c.expected) << c.name;
    }
}
