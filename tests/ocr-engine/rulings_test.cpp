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

namespace {

// A 1200 x 200 page, 0 paper, with a rule from x 100 to 1100 rising by rise
// pixels to the right, thick pixels thick; more rules below it when rows > 1,
// joined by upright rules at both ends.
arrays::bytearray page_with_rule(int rise, int thick, int rows = 1, int row_height = 0)
{
    arrays::bytearray page(1200, 200);
    for (unsigned char &v : page)
        v = 0;
    for (int x = 100; x < 1100; x++) {
        const int top = 150 - (x - 100) * rise / 1000;
        const bool end = x < 100 + thick || x >= 1100 - thick;
        const int bottom = end ? top + (rows - 1) * row_height + thick : top + thick;
        for (int y = top; y < bottom; y++)
            if (end || (y - top) % std::max(row_height, 1) < thick)
                page(x, y) = 255;
    }
    return page;
}

arrays::rectangle ink_box(const arrays::bytearray &page)
{
    arrays::rectangle box;
    for (int x = 0; x < page.dim(0); x++)
        for (int y = 0; y < page.dim(1); y++)
            if (page(x, y) != 0)
                box.include(x, y);
    return box;
}

} // namespace

// x-height 10: rulings are thinner than 20 pixels, and turned by two degrees a
// rule 1000 pixels long rises by 35.
TEST(ExtractRulings, RulesTurnedByUpToTwoDegreesAreRulings)
{
    struct Case {
        const char *name;
        arrays::bytearray page;
        bool ruling;
    } cases[] = {
        {"turned by 1.5 degrees", page_with_rule(26, 4), true},
        {"turned by 2 degrees", page_with_rule(34, 4), true},
        {"turned by 4 degrees: a picture", page_with_rule(70, 4), false},
        {"a bar thicker than an x-height", page_with_rule(26, 12), false},
        {"a table row between two turned rules", page_with_rule(26, 4, 2, 14), false},
    };
    for (Case &c : cases) {
        const rectangle box = ink_box(c.page);
        rectarray horizontal, vertical, images, boxes, ruling_ink;
        boxes.push(box);
        ExtractRulings().extract(horizontal, vertical, images, boxes, 10);
        ASSERT_EQ(images.length(), 1) << c.name << ": too tall for a ruling by its box";
        take_turned_rulings(horizontal, images, ruling_ink, c.page, imgbase::nonzero_is_ink(), 10);
        EXPECT_EQ(horizontal.length(), c.ruling ? 1 : 0) << c.name;
        EXPECT_EQ(images.length(), c.ruling ? 0 : 1) << c.name;
        if (!c.ruling) {
            EXPECT_EQ(ruling_ink.length(), 0) << c.name;
            continue;
        }
        EXPECT_EQ(horizontal[0], box) << c.name;
        // The end of a text line above the rule's low end, inside its box.
        const rectangle line_end(110, 130, 120, 140);
        for (const rectangle &s : ruling_ink)
            EXPECT_EQ(s.intersection(line_end).area(), 0) << c.name;
    }
}
