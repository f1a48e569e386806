/*
 * Checks the search for large empty rectangles on a page, first on layouts with known answers,
 * then by properties that results on random pages must have. The last test compares it with
 * PlainCover, a slow best-first search that keeps an explicit obstacle list in every state. Both
 * run with the same settings and must agree on each rectangle and on their order, so the order of
 * insertion into the queue and the rounding of scores count as behaviour here.
 */
#include <gtest/gtest.h>

#include "box_fixtures.h"

#include <climits>
#include <cmath>
#include <random>

#include "layout/whitespace_cover.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

// The page starts at the origin. The boxes come by value, so whatever compute() does to its array
// does not reach the caller.
std::vector<rectangle> cover(int w, int h, rectarray boxes)
{
    WhitespaceCover wc(0, 0, w, h);
    rectarray out;
    wc.compute(out, boxes);
    return std::vector<rectangle>(out.begin(), out.end());
}

// Shared edges count: boxes spanning x 0 to 10 and 10 to 20 touch. PlainCover needs this, because
// the obstacles that bound a rectangle have to stay in its list for update() to read the edges
// from them.
bool touch(const rectangle &a, const rectangle &b)
{
    return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0);
}

// The search written out plainly: every state carries the list of its
// obstacles, filtered from its parent's in index order.
struct PlainCover {
    // Supplies the page, the score mode and the limits. A caller assigns it before run(), so both
    // searches work from the same values.
    WhitespaceCover settings{0, 0, 0, 0};
    // One candidate rectangle in the queue. After update(), ids holds the obstacles touching the
    // bounds, in ascending order. seen is the number of obstacles that existed when the list was
    // made; a smaller number than the present one means the list is out of date.
    struct State {
        rectangle bounds;
        std::vector<int> ids;
        int seen = 0;
    };
    // Filled by run() with the boxes, then the four page borders, then accepted rectangles in
    // greedy mode. It is only appended to, so indices held in queued states stay valid. Nothing
    // clears it, so one PlainCover serves one run.
    std::vector<rectangle> obstacles;

    // Mode 0 favours width, mode 1 height, and other modes use the plain area. The products need
    // long long: at 600 by 600, mode 0 gives 600^4, about 1.3e11. Inverted sides count as zero,
    // and the float result lets nearly equal scores tie.
    float score(const rectangle &b) const
    {
        const long long w = std::max(0, b.width()), h = std::max(0, b.height());
        return settings.score_mode == 0 ? float(w * h * w * w) : settings.score_mode == 1 ? float(w * h * h * h)
                                                                                           : float(w * h);
    }
    // Filters the candidates against the old bounds, then tightens the bounds to the edges of
    // those that touch. Since a touching obstacle cannot end left of the bounds, the smallest
    // right edge is never below the old x0, and likewise on the other sides, so the bounds can
    // shrink but not grow.
    void update(State &s, const std::vector<int> &candidates)
    {
        // The list is emptied before candidates is read, so candidates must not be s.ids itself;
        // run() makes a copy for that reason.
        s.ids.clear();
        // Starts inside out, so the first touching obstacle sets all four sides.
        rectangle inner(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int i : candidates) {
            const rectangle &o = obstacles[i];
            if (!touch(o, s.bounds))
                continue;
            s.ids.push_back(i);
            inner = rectangle(std::min(inner.x0, o.x1), std::min(inner.y0, o.y1), std::max(inner.x1, o.x0),
                              std::max(inner.y1, o.y0));
        }
        s.bounds = s.ids.empty() ? rectangle() : inner;
    }
    bool acceptable(const rectangle &b) const
    {
        // Height over width, in float. A zero ratio is refused before the logarithm is taken. A
        // square gives log2(1) = 0 and falls below the minimum, while 1000 by 800 gives 0.8 and
        // about -0.32, which passes.
        const float a = float(double(b.height()) / double(b.width()));
        return !(a == 0.0f || a < settings.min_aspect || a > settings.max_aspect ||
                 std::fabs(std::log(double(a)) / std::log(2.0)) < settings.min_log_aspect ||
                 float(std::max(0, b.width())) < settings.min_width ||
                 float(std::max(0, b.height())) < settings.min_height);
    }
    // Best-first search. A child lies inside its parent and so cannot score higher; the first
    // unobstructed rectangle to leave the queue is therefore the best one left. Obstructed
    // rectangles are split around one obstacle and their parts go back into the queue.
    std::vector<rectangle> run(const rectarray &boxes)
    {
        const rectangle &p = settings.page;
        for (const rectangle &b : boxes)
            if (b.width() > 0 && b.height() > 0)
                obstacles.push_back(b);
        // Four obstacles one pixel thick just outside the page make its borders behave like box
        // edges, so update() finds an edge on every side even when there are no boxes.
        obstacles.push_back(rectangle(p.x0 - 1, p.y0, p.x0, p.y1));
        obstacles.push_back(rectangle(p.x1, p.y0, p.x1 + 1, p.y1));
        obstacles.push_back(rectangle(p.x0, p.y0 - 1, p.x1, p.y0));
        obstacles.push_back(rectangle(p.x0, p.y1, p.x1, p.y1 + 1));
        std::vector<State> states(1);
        std::vector<int> all(obstacles.size());
        for (size_t i = 0; i < all.size(); i++)
            all[i] = int(i);
        states[0].bounds = p;
        states[0].seen = int(obstacles.size());
        update(states[0], all);
        heap<int, 1> queue;
        queue.insert(0, double(score(states[0].bounds)));
        std::vector<rectangle> results;
        while (queue.length() > 0) {
            // A copy, because the push_back calls below may move the vector's elements.
            State s = states[queue.extract_max()];
            // The queue gives the highest score first, so nothing after this one can reach the
            // minimum either.
            if (score(s.bounds) < settings.min_score)
                break;
            // In greedy mode obstacles may have been added since this state was queued. It takes
            // them in, shrinks, and goes back into the queue with its new score, because another
            // state may now be ahead of it.
            if (s.seen != int(obstacles.size())) {
                for (int i = s.seen; i < int(obstacles.size()); i++)
                    s.ids.push_back(i);
                s.seen = int(obstacles.size());
                const std::vector<int> ids = s.ids;
                update(s, ids);
                states.push_back(s);
                queue.insert(int(states.size() - 1), double(score(s.bounds)));
                continue;
            }
            const rectangle b = s.bounds;
            // The rectangle is free when each listed obstacle shares a facing edge with it, such
            // as an obstacle's right edge on the rectangle's left. One that matches on no side
            // reaches into the interior.
            bool on_boundary = true;
            for (int i : s.ids) {
                const rectangle &o = obstacles[i];
                on_boundary = on_boundary && !(o.x1 != b.x0 && o.y1 != b.y0 && o.x0 != b.x1 && o.y0 != b.y1);
            }
            if (on_boundary) {
                if (!acceptable(b))
                    continue;
                // Drops a rectangle too much of which lies in one earlier result. Greedy mode
                // skips this, as earlier results are obstacles there.
                bool covered = false;
                for (const rectangle &r : results)
                    covered = covered || (!settings.greedy && b.fraction_covered_by(r) > settings.max_overlap);
                if (covered)
                    continue;
                if (settings.greedy)
                    obstacles.push_back(b);
                results.push_back(b);
                if (int(results.size()) >= settings.max_rects)
                    break;
                continue;
            }
            // Picks the obstacle to split on by a product of four relative distances. For a box at
            // 490 to 510 in the middle of a 1000-pixel square it is 0.51^4, about 0.068; an
            // obstacle lying on an edge gives 0. With >= the last of equal candidates wins, and
            // the order of multiplying and dividing affects rounding, hence ties.
            float best = -1.0f;
            int pivot = 0;
            for (int i : s.ids) {
                const rectangle &o = obstacles[i];
                double c = double(o.x1 - b.x0) / b.width();
                c = c * double(o.y1 - b.y0) / b.height();
                c = c * double(b.x1 - o.x0) / b.width();
                c = c * double(b.y1 - o.y0) / b.height();
                if (float(c) >= best) {
                    best = float(c);
                    pivot = i;
                }
            }
            const rectangle o = obstacles[pivot];
            // The parts beyond the obstacle's right, left, bottom and top edges overlap, and any
            // free rectangle avoiding the obstacle fits in one of them. Their order decides ties
            // in the queue.
            for (int k = 0; k < 4; k++) {
                State child;
                child.bounds = b;
                child.seen = s.seen;
                if (k == 0)
                    child.bounds.x0 = o.x1;
                if (k == 1)
                    child.bounds.x1 = o.x0;
                if (k == 2)
                    child.bounds.y0 = o.y1;
                if (k == 3)
                    child.bounds.y1 = o.y0;
                // The parent's list is enough, since whatever touches the child also touches the
                // parent.
                update(child, s.ids);
                states.push_back(child);
                queue.insert(int(states.size() - 1), double(score(child.bounds)));
            }
        }
        return results;
    }
};

} // namespace

TEST(WhitespaceCover, FourEqualRectanglesAroundOneBoxComeInQueueOrder)
{
    auto result = cover(1000, 1000, box_list({{490, 490, 510, 510}}));
    // All four have an area of 490000, so the order comes from the heap alone: the first one
    // inserted leaves first, then the others from last to first.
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
    // The gap runs from 198 to 202, less than the 5 pixels that a result must at least measure.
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
            // Boxes are 2 to 41 pixels a side and may stick out past the right and bottom edges of
            // the page.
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
                // A result may share an edge with a box; their intersection is then empty, which
                // is allowed.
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
    // 250 columns of 138 dots make 34500 boxes, more than a signed 16-bit index can hold. The last
    // row starts at 1096 and ends at 1099, where the expected band begins.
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


// The search keeps no obstacle list per state; it must still take every
// decision the plain rules take, ties included: random boxes (overlapping,
// some off the page, many on a coarse grid so that sizes and scores tie),
// the greedy variant and the other scores.
TEST(WhitespaceCover, SameResultsAsThePlainRules)
{
    std::mt19937 rng(23);
    for (int round = 0; round < 60; round++) {
        const int W = 100 + int(rng() % 500), H = 100 + int(rng() % 500);
        // Even rounds snap positions to multiples of 20 and use 10-pixel squares, which makes
        // equal scores common. A draw of 57 becomes 57 / 20 * 20 - 20 = 20.
        const int grid = round % 2 ? 1 : 20;
        rectarray boxes;
        const int n = int(rng() % 120);
        for (int i = 0; i < n; i++) {
            const int x = int(rng() % (W + 40)) / grid * grid - 20, y = int(rng() % (H + 40)) / grid * grid - 20;
            const int size = grid > 1 ? 10 : 1 + int(rng() % 60);
            boxes.push(rectangle(x, y, x + size, y + (grid > 1 ? size : 1 + int(rng() % 60))));
        }
        PlainCover plain;
        plain.settings = WhitespaceCover(0, 0, W, H);
        plain.settings.greedy = round % 5 == 4;
        // Every seventh round uses mode 0 or 1 in place of the area: round 6 gets 0 and round 13
        // gets 1.
        plain.settings.score_mode = round % 7 == 6 ? round % 2 : 2;
        plain.settings.max_rects = round % 3 == 0 ? 300 : 12;
        WhitespaceCover fast = plain.settings;
        rectarray out, copy = boxes;
        fast.compute(out, copy);
        // Comparing the vectors checks number, order and coordinates together.
        EXPECT_EQ(std::vector<rectangle>(out.begin(), out.end()), plain.run(boxes)) << "round " << round;
    }
}
