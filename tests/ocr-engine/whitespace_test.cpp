#include <gtest/gtest.h>

#include "box_fixtures.h"

#include <random>

#include "layout/whitespace_cover.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

std::vector<rectangle> cover(int w, int h, rectarray boxes)
{
    WhitespaceCover wc(0, 0, w, h);
    rectarray out;
    wc.compute(out, boxes);
    return std::vector<rectangle>(out.begin(), out.end());
}

} // namespace

TEST(WhitespaceCover, FourEqualRectanglesAroundOneBoxComeInQueueOrder)
{
    auto result = cover(1000, 1000, box_list({{490, 490, 510, 510}}));
    std::vector<rectangle> expected = {
        {510, 0, 1000, 1000}, {0, 0, 1000, 490}, {0, 510, 1000, 1000}, {0, 0, 490, 1000}};
    EXPECT_EQ(result, expected);
}

TEST(WhitespaceCover, EmptyPages)
{
    EXPECT_EQ(cover(1000, 800, {}), std::vector<rectangle>{rectangle(0, 0, 1000, 800)});
    // A square is refused as too close to square.
    EXPECT_TRUE(cover(1000, 1000, {}).empty());
}

TEST(WhitespaceCover, NarrowGapsAndTouchingBoxes)
{
    // Two blocks with a 4-pixel gap between them: the gap is never a result.
    auto result = cover(400, 300, box_list({{0, 0, 198, 300}, {202, 0, 400, 300}}));
    EXPECT_TRUE(result.empty());

    // A box touching the page's left edge does not split the full-height strip to its right.
    result = cover(1000, 600, box_list({{0, 0, 100, 600}}));
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result[0], rectangle(100, 0, 1000, 600));
}

// On random pages every result lies inside the page, holds no box in its
// interior, passes the shape tests and comes no later than a larger one.
TEST(WhitespaceCover, ResultsAreEmptyAcceptableAndLargestFirst)
{
    std::mt19937 rng(17);
    for (int round = 0; round < 20; round++) {
        const int W = 300 + int(rng() % 400), H = 300 + int(rng() % 400);
        rectarray boxes;
        const int n = 1 + int(rng() % 60);
        for (int i = 0; i < n; i++) {
            int x = int(rng() % W), y = int(rng() % H);
            boxes.push(rectangle(x, y, x + 2 + int(rng() % 40), y + 2 + int(rng() % 40)));
        }
        rectarray copy = boxes;
        auto result = cover(W, H, copy);
        ASSERT_LE(result.size(), 300u);
        long long previous = -1;
        for (size_t i = 0; i < result.size(); i++) {
            const rectangle &r = result[i];
            EXPECT_GE(r.x0, 0);
            EXPECT_GE(r.y0, 0);
            EXPECT_LE(r.x1, W);
            EXPECT_LE(r.y1, H);
            EXPECT_GE(r.width(), 5);
            EXPECT_GE(r.height(), 5);
            EXPECT_GE(r.area(), 100);
            EXPECT_NE(r.width(), r.height());
            if (previous >= 0) {
                EXPECT_LE(r.area(), previous);
            }
            previous = r.area();
            for (const rectangle &b : boxes) {
                rectangle inner = r.intersection(b);
                EXPECT_TRUE(inner.empty()) << "result " << i << " holds a box";
            }
            for (size_t j = 0; j < i; j++)
                EXPECT_LE(r.fraction_covered_by(result[j]), 0.95f);
        }
    }
}

TEST(WhitespaceCover, PagesWithMoreThan32767BoxesAreCovered)
{
    rectarray boxes;
    for (int x = 0; x < 2000; x += 8)
        for (int y = 0; y < 1100; y += 8)
            boxes.push(rectangle(x, y, x + 3, y + 3));
    ASSERT_GT(boxes.length(), 32767);
    // The wide empty band below the dots is the first result.
    WhitespaceCover wc(0, 0, 2000, 1600);
    wc.max_rects = 1;
    rectarray out;
    wc.compute(out, boxes);
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0], rectangle(0, 1099, 2000, 1600));
}

