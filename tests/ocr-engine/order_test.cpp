#include <gtest/gtest.h>

#include "box_fixtures.h"

#include <algorithm>
#include <random>

#include "layout/reading_order.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

TextLine line_at(int x0, int y0, int x1, int y1)
{
    TextLine l;
    l.baseline_offset = float(y0);
    l.xheight = 10;
    l.bbox = rectangle(x0, y0, x1, y1);
    return l;
}

// Sorts the lines and returns the input index of each line in the new order.
std::vector<int> order_of(const std::vector<TextLine> &input, rectarray separators = {},
                          rectarray horizontal = {}, rectarray vertical = {})
{
    arrays::narray<TextLine> lines;
    for (const TextLine &l : input)
        lines.push(l);
    CharStats stats;
    stats.img_width = 1000;
    ReadingOrderByTopologicalSort().sort_lines(lines, separators, horizontal, vertical, stats);
    std::vector<int> order;
    for (const TextLine &l : lines) {
        auto it = std::find_if(input.begin(), input.end(), [&](const TextLine &i) { return i.bbox == l.bbox; });
        order.push_back(it == input.end() ? -1 : int(it - input.begin()));
    }
    return order;
}

} // namespace

TEST(ReadingOrder, SmallLayouts)
{
    const TextLine left_low = line_at(0, 100, 100, 110);   // left, low y
    const TextLine right_high = line_at(200, 300, 300, 310); // right, high y
    const TextLine right_low = line_at(200, 100, 300, 110);
    const TextLine spanning = line_at(0, 200, 300, 210);
    struct Case {
        const char *name;
        std::vector<TextLine> lines;
        rectarray horizontal;
        std::vector<int> expected;
    } cases[] = {
        {"no line", {}, {}, {}},
        {"one line", {left_low}, {}, {0}},
        {"one column: the larger y0 first", {line_at(0, 100, 300, 110), line_at(0, 140, 300, 150)}, {}, {1, 0}},
        {"side by side: the larger x first", {left_low, right_high}, {}, {1, 0}},
        {"side by side whatever y", {right_low, line_at(0, 300, 100, 310)}, {}, {0, 1}},
        // The spanning line lies between the two by baseline: they are
        // ordered against it only, by y0.
        {"line spanning both", {right_low, line_at(0, 300, 100, 310), spanning}, {}, {1, 2, 0}},
        {"ruling spanning both is dropped", {right_low, line_at(0, 300, 100, 310)}, box_list({{0, 199, 300, 201}}),
         {1, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(order_of(c.lines, {}, c.horizontal), c.expected) << c.name;
}

TEST(ReadingOrder, SeparatorsWidenLinesButBoxesStayTheirOwn)
{
    // Two columns. In the left one a short lower line lies to the right of a
    // longer higher one: only widened to the separator do they overlap.
    std::vector<TextLine> lines = {
        line_at(0, 800, 300, 810),
        line_at(350, 700, 420, 710),
        line_at(600, 700, 700, 710),
        line_at(800, 800, 990, 810),
    };
    rectarray separator = box_list({{440, 0, 460, 1000}});
    EXPECT_EQ(order_of(lines, separator), (std::vector<int>{3, 2, 0, 1}));
    EXPECT_EQ(order_of(lines, {}, {}, separator), (std::vector<int>{3, 2, 0, 1}));
    // Without obstacles nothing is widened: the lines go by x alone.
    EXPECT_EQ(order_of(lines), (std::vector<int>{3, 2, 1, 0}));
}

TEST(ReadingOrder, AnyInputGivesADeterministicPermutation)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 30; round++) {
        std::vector<TextLine> lines;
        const int n = 2 + int(rng() % 40);
        for (int i = 0; i < n; i++) {
            int x = int(rng() % 900), y = 20 * i; // distinct boxes
            TextLine l = line_at(x, y, x + 10 + int(rng() % 300), y + 10 + int(rng() % 20));
            l.baseline_offset = float(y) + float(rng() % 5);
            l.slope = float(int(rng() % 21) - 10) * 0.001f;
            lines.push_back(l);
        }
        rectarray separators = box_list({{480, 0, 500, 1000}});
        rectarray rulings = box_list({{0, 450, 1000, 452}});
        auto order = order_of(lines, separators, rulings);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> identity;
        for (int i = 0; i < n; i++)
            identity.push_back(i);
        EXPECT_EQ(sorted, identity);
        EXPECT_EQ(order, order_of(lines, separators, rulings));
    }
}


// A numbered list on a page turned by 1.5 degrees (line boxes as the engine
// found them): a separator stands between the numbers and the items, and the
// dots after the lower numbers reach into it. The items still read from the
// first down.
TEST(ReadingOrder, ListItemsReachingIntoASeparatorKeepTheirOrder)
{
    const std::vector<TextLine> lines = {
        line_at(296, 1199, 2179, 1289), line_at(326, 1050, 1675, 1135), // the paragraph and the quote below
        line_at(567, 892, 1460, 945),   line_at(569, 817, 1439, 878),   // items 6 and 5: dots at 567, 569
        line_at(571, 740, 1394, 800),   line_at(573, 664, 1338, 722),   line_at(597, 588, 1493, 647),
        line_at(577, 511, 1514, 566),   line_at(317, 374, 2264, 467),   // item 1, the paragraph above
        line_at(321, 266, 841, 334),                                     // the title
    };
    const rectarray separator = box_list({{570, 465, 588, 1063}});
    EXPECT_EQ(order_of(lines, separator), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
