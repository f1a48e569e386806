/*
 * Checks the text-line finder on small synthetic pages whose rows are known beforehand. The
 * interval arithmetic and the splitting of the parameter box are tested first on their own, with
 * exact values. The row tests then lay out boxes and obstacles, pass them through search(), and
 * compare the number of lines found, and in some cases the box count and the fitted baseline, with
 * what was drawn.
 */
#include <gtest/gtest.h>

#include "box_fixtures.h"

#include <cmath>

#include "layout/textline_rast_basic.h"
#include "imgbase/arrays/quicksort.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

// One found line: the midpoints of its three fitted parameter intervals, plus the entries of the
// result's match list.
struct Found {
    double offset, slope, descender;
    std::vector<int> boxes;
};

// Runs the basic search with the settings the page segmenter uses.
std::vector<Found> search(rectarray boxes, rectarray obstacles = {}, int max_gap = 100, int max_results = 1000)
{
    // A new finder for every call, so no boxes, obstacles or results carry over from one case to
    // the next.
    CTextlineRASTBasic finder;
    finder.min_line_length = 30.0f;
    finder.max_gap = max_gap;
    finder.min_quality = 2.0;
    finder.min_boxes = 2;
    finder.max_results = max_results;
    // The sort works on the by-value parameter, so the caller's array keeps its order. Boxes,
    // obstacles and limits are all set before prepare_search(), which has to come before
    // run_search().
    arrays::sort_by_x0(boxes);
    finder.boxes = boxes;
    finder.obstacles = obstacles;
    finder.prepare_search();
    finder.run_search();
    std::vector<Found> found;
    for (int i = 0; i < finder.result_count(); i++) {
        const auto &s = finder.result(i);
        // The finder gives each parameter as an interval. Its midpoint is at most half the
        // interval's width from any value inside, which is why the tests compare with tolerances.
        found.push_back({(s.params.v[0].lo + s.params.v[0].hi) / 2, (s.params.v[1].lo + s.params.v[1].hi) / 2,
                         (s.params.v[2].lo + s.params.v[2].hi) / 2, {s.matches.begin(), s.matches.end()}});
    }
    return found;
}

} // namespace

TEST(IntervalArithmetic, Table)
{
    struct Case {
        const char *name;
        interval got, want;
    } cases[] = {
        {"sum", interval(1, 2) + interval(10, 20), interval(11, 22)},
        {"difference", interval(1, 2) - interval(10, 20), interval(-19, -8)},
        {"minus number", interval(1, 2) - 3.0, interval(-2, -1)},
        {"times negative", interval(1, 2) * -2.0, interval(-4, -2)},
        {"times zero", interval(-1, 2) * 0.0, interval(0, 0)},
        {"abs of negative", abs(interval(-3, -1)), interval(1, 3)},
        {"abs across zero", abs(interval(-3, 2)), interval(0, 3)},
        {"max", max(interval(1, 5), interval(2, 3)), interval(2, 5)},
        {"square influence", sqinfluence(interval(0, 5), 5.0), interval(0, 1)},
        {"square influence near", sqinfluence(interval(3, 4), 5.0), interval(1 - 16.0 / 25, 1 - 9.0 / 25)},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(c.got.lo, c.want.lo) << c.name;
        EXPECT_DOUBLE_EQ(c.got.hi, c.want.hi) << c.name;
    }
    // The lambda returns a temporary string that lives until the whole comparison ends, so c_str()
    // stays valid. If nothing is thrown it returns an empty string, and the test fails.
    EXPECT_STREQ([] {
        try {
            sqinfluence(interval(-1, 1), 5.0);
        } catch (const std::exception &e) {
            return std::string(e.what());
        }
        return std::string();
    }().c_str(), "sqinfluence: assert(a.lo>=0)");
    // Component 0 runs from 0 to 10, so the part asked for by split(3, 1) has to start at the
    // midpoint, 5.
    vecni v;
    v[0] = interval(0, 10);
    EXPECT_DOUBLE_EQ(v.split(3, 1)[0].lo, 5.0);
    EXPECT_THROW(v.split(0, 2), std::exception);
}

TEST(LineSearch, StraightAndSlantedRowsAreFoundOnce)
{
    struct Case {
        const char *name;
        double slope;
    } cases[] = {{"level", 0.0}, {"slanted", 0.02}, {"falling", -0.015}};
    for (const Case &c : cases) {
        rectarray boxes;
        for (int i = 0; i < 12; i++) {
            int x = 50 + 30 * i;
            // y0 follows the slope at the box's centre, x + 10, so the row's height at x = 0 is
            // 100 for each slope. For the falling row the last box has x = 380 and y0 = round(100
            // - 0.015 * 390) = 94. Rounding moves a box by up to half a pixel, hence the
            // tolerances below.
            int y0 = int(std::lround(100 + c.slope * (x + 10)));
            boxes.push(rectangle(x, y0, x + 20, y0 + 10));
        }
        auto found = search(boxes);
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found[0].boxes.size(), 12u) << c.name;
        EXPECT_NEAR(found[0].offset, 100.0, 1.0) << c.name;
        EXPECT_NEAR(found[0].slope, c.slope, 0.002) << c.name;
    }
}

TEST(LineSearch, DescenderDepthIsFittedToBoxesBelowTheBaseline)
{
    rectarray boxes;
    for (int i = 0; i < 12; i++) {
        // Boxes 1, 4, 7 and 10 reach down to 92 and the other eight stand on 100, so the fitted
        // depth should be 100 - 92 = 8 while the baseline stays at 100.
        int y0 = (i % 3 == 1) ? 92 : 100;
        boxes.push(rectangle(50 + 30 * i, y0, 70 + 30 * i, 110));
    }
    auto found = search(boxes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].boxes.size(), 12u);
    EXPECT_NEAR(found[0].offset, 100.0, 1.0);
    EXPECT_NEAR(found[0].descender, 8.0, 1.0);
}

TEST(LineSearch, ObstaclesAndGapsCutRows)
{
    // Ten boxes at x 50, 80, ... 320 (20 wide) on y0 = 100.
    struct Case {
        const char *name;
        std::vector<rectangle> obstacles;
        int gap_at;     // extra space inserted before box 5, or 0
        int max_gap;
        // Lines expected. A cut leaves two halves of five boxes, each 140 pixels long, well above
        // the 30-pixel minimum, so both halves count.
        size_t lines;
    } cases[] = {
        {"obstacle between boxes 4 and 5", {{192, 50, 198, 150}}, 0, 100, 2},
        {"obstacle whose left edge is at the first centre", {{60, 50, 66, 150}}, 0, 100, 1},
        {"obstacle only partly across the baseline band", {{192, 100, 198, 150}}, 0, 100, 1},
        {"obstacle from the top of a tall page down past the row", {{192, 0, 198, 5000}}, 0, 100, 2},
        {"obstacle among others far above and below the row",
         {{192, 2000, 198, 2100}, {10, 10, 20, 20}, {192, 50, 198, 150}, {400, 100, 410, 110}}, 0, 100, 2},
        {"obstacle in the gap but below the row", {{192, 300, 198, 400}}, 0, 100, 1},
        {"gap wider than the maximum", {}, 91, 100, 2},
        {"gap equal to the maximum", {}, 90, 100, 1},
        {"no gap splitting when the maximum is 0", {}, 500, 0, 1},
    };
    for (const Case &c : cases) {
        rectarray boxes;
        for (int i = 0; i < 10; i++) {
            // Box 4 ends at 190 and box 5 normally starts at 200, a gap of 10. With gap_at 90 the
            // gap is 100, equal to the maximum, and the row holds; with 91 it is 101 and the row
            // is cut.
            int x = 50 + 30 * i + (i >= 5 ? c.gap_at : 0);
            boxes.push(rectangle(x, 100, x + 20, 110));
        }
        rectarray obstacles;
        for (const rectangle &o : c.obstacles)
            obstacles.push(o);
        EXPECT_EQ(search(boxes, obstacles, c.max_gap).size(), c.lines) << c.name;
    }
}

TEST(LineSearch, DegenerateInputsAndResultLimit)
{
    // A single box is below the minimum of two boxes per line, and an empty page must get through
    // preparation and search without results.
    rectarray one;
    one.push(rectangle(10, 10, 30, 20));
    EXPECT_TRUE(search(rectarray()).empty());
    EXPECT_TRUE(search(one).empty());

    rectarray short_row; // spans 29 pixels
    push_row(short_row, 2, 10, 100, 12, 10, 17);
    EXPECT_TRUE(search(short_row).empty());

    rectarray rows;
    for (int r = 0; r < 5; r++)
        push_row(rows, 8, 50, 100 + 40 * r, 20, 10, 30);
    EXPECT_EQ(search(rows).size(), 5u);
    // Same five rows, but the fourth argument caps the number of results at three.
    EXPECT_EQ(search(rows, {}, 100, 3).size(), 3u);
}

