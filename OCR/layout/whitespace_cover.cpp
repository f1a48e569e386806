/*
 * Finds large empty rectangles by best-first branch and bound. The best-scoring candidate leaves
 * the queue and is kept if no obstacle reaches inside it, otherwise cut into four around one
 * obstacle. A part lies within its whole and so scores no higher, which is why results come out
 * largest score first. The emptiness test, the pivot choice and the split all read the list in
 * found, so it must be refilled for the current candidate before they run. Obstacles and results
 * accumulate, so one object serves one compute().
 */
#include "layout/whitespace_cover.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace layout {

using arrays::rectangle;

namespace {

// The inner edges of a set of obstacles: the bounds of the space between them.
struct InnerEdges {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool any = false;

    void take(const rectangle &o)
    {
        x0 = std::min(x0, o.x1);
        y0 = std::min(y0, o.y1);
        x1 = std::max(x1, o.x0);
        y1 = std::max(y1, o.y0);
        any = true;
    }
    // A lone obstacle spanning columns 10 to 20 gives x0 = 20 and x1 = 10; such crossed bounds
    // score 0. With none taken, the starting limits must not leak out as a size.
    rectangle bounds() const { return any ? rectangle(x0, y0, x1, y1) : rectangle(); }
};

} // namespace

WhitespaceCover::WhitespaceCover(int x0, int y0, int x1, int y1)
{
    page.x0 = x0;
    page.y0 = y0;
    page.x1 = x1;
    page.y1 = y1;
}

void WhitespaceCover::compute(arrays::rectarray &out, arrays::rectarray &boxes)
{
    for (int i = 0; i < boxes.length(); i++) {
        const rectangle &b = boxes[i];
        if (b.width() > 0 && b.height() > 0)
            obstacles.push_back(b);
    }
    search();
    for (const rectangle &r : results) {
        out.push(r);
        if (silent == 0)
            std::printf("%d %d %d %d\n", r.x0, r.y0, r.x1, r.y1);
    }
}

void WhitespaceCover::insert(const WState &s)
{
    queue.insert(s, score(s.bounds));
    counters_.peak_queue = std::max<std::int64_t>(counters_.peak_queue, queue.length());
}

void WhitespaceCover::search()
{
    const rectangle &p = page;
    // One-pixel walls just outside the page act as its edges: columns 0 to 600 get walls at -1 to
    // 0 and 600 to 601. Without them bounds would shrink to the boxes and lose the margins.
    obstacles.push_back(rectangle(p.x0 - 1, p.y0, p.x0, p.y1));
    obstacles.push_back(rectangle(p.x1, p.y0, p.x1 + 1, p.y1));
    obstacles.push_back(rectangle(p.x0, p.y0 - 1, p.x1, p.y0));
    obstacles.push_back(rectangle(p.x0, p.y1, p.x1, p.y1 + 1));
    grid.build(obstacles, page);

    insert(update(page, int(obstacles.size())));

    const long long pop_limit = max_pops >= 0 ? max_pops : 100LL * (long long)obstacles.size() + 100000;
    while (queue.length() > 0 && counters_.pops < pop_limit) {
        WState s = queue.extract_max();
        counters_.pops++;
        if (score(s.bounds) < min_score)
            break;
        // Only greedy mode adds obstacles during the search. An older state may have shrunk since
        // it was scored, so it goes back under its new score instead of being judged out of turn.
        if (s.seen != int(obstacles.size())) {
            insert(update(s.bounds, int(obstacles.size())));
            continue;
        }
        grid.touching(found, obstacles, s.bounds, std::uint32_t(s.seen));
        if (obstacles_on_boundary(s.bounds)) {
            if (!acceptable(s.bounds))
                continue;
            // A greedy result becomes an obstacle that later ones must avoid. Otherwise overlap is
            // allowed up to max_overlap, measured against each earlier result alone, not their
            // union.
            if (greedy) {
                obstacles.push_back(s.bounds);
                grid.add(std::uint32_t(obstacles.size() - 1));
            } else {
                bool covered = false;
                for (const rectangle &r : results) {
                    if (s.bounds.fraction_covered_by(r) > max_overlap) {
                        covered = true;
                        break;
                    }
                }
                if (covered)
                    continue;
            }
            results.push_back(s.bounds);
            if (int(results.size()) >= max_rects)
                break;
            continue;
        }
        split(s, obstacles[choose_pivot(s.bounds)]);
    }
}

WhitespaceCover::WState WhitespaceCover::update(const rectangle &rect, int seen)
{
    grid.touching(found, obstacles, rect, std::uint32_t(seen));
    InnerEdges edges;
    for (std::uint32_t i : found)
        edges.take(obstacles[i]);
    return WState{edges.bounds(), seen};
}

float WhitespaceCover::score(const rectangle &bounds) const
{
    std::int64_t w = std::max(0, bounds.width());
    std::int64_t h = std::max(0, bounds.height());
    switch (score_mode) {
    case 0: return float(w * h * w * w);
    case 1: return float(w * h * h * h);
    default: return float(w * h);
    }
}

bool WhitespaceCover::obstacles_on_boundary(const rectangle &b) const
{
    for (std::uint32_t i : found) {
        const rectangle &o = obstacles[i];
        if (o.x1 != b.x0 && o.y1 != b.y0 && o.x0 != b.x1 && o.y0 != b.y1)
            return false;
    }
    return true;
}

bool WhitespaceCover::acceptable(const rectangle &bounds) const
{
    int w = bounds.width();
    int h = bounds.height();
    float a = float(double(h) / double(w));
    if (a == 0.0f || a < min_aspect || a > max_aspect)
        return false;
    // Near squares are turned away: 40 by 40 gives 0, while 40 wide by 41 high gives about 0.036
    // and passes the default limit.
    if (std::fabs(std::log(double(a)) / std::log(2.0)) < min_log_aspect)
        return false;
    if (float(std::max(0, w)) < min_width || float(std::max(0, h)) < min_height)
        return false;
    return true;
}

// Rates each obstacle by how far it reaches in from all four sides, so the cut falls near the
// middle. In a 100 by 100 state, a box at 45 to 55 both ways gives 0.55 to the fourth power, about
// 0.092; one that only meets an edge gives 0.
std::uint32_t WhitespaceCover::choose_pivot(const rectangle &b) const
{
    double W = b.width();
    double H = b.height();
    float best = -1.0f;
    std::uint32_t best_index = 0;
    // Of equal values the last obstacle in index order wins.
    for (std::uint32_t i : found) {
        const rectangle &o = obstacles[i];
        double c = double(o.x1 - b.x0) / W;
        c = c * double(o.y1 - b.y0) / H;
        c = c * double(b.x1 - o.x0) / W;
        c = c * double(b.y1 - o.y0) / H;
        float cf = float(c);
        if (cf < 0.0f)
            arrays::fail("oops");
        if (cf > best || (cf == best && i > best_index)) {
            best = cf;
            best_index = i;
        }
    }
    return best_index;
}

// An empty rectangle lies wholly on one side of the pivot, so the four parts, which overlap at the
// corners, lose none.
void WhitespaceCover::split(const WState &s, const rectangle &pivot)
{
    counters_.splits++;
    const rectangle &o = pivot;
    rectangle part[4] = {s.bounds, s.bounds, s.bounds, s.bounds};
    part[0].x0 = o.x1;
    part[1].x1 = o.x0;
    part[2].y0 = o.y1;
    part[3].y1 = o.y0;
    // A part's obstacles are those of the whole that touch it; one pass
    // finds the inner edges of all four. Every obstacle found touches the
    // whole, and a part differs from it in one edge only: that edge alone
    // decides whether the obstacle touches the part.
    InnerEdges edges[4];
    for (std::uint32_t i : found) {
        const rectangle &b = obstacles[i];
        if (b.x1 >= part[0].x0)
            edges[0].take(b);
        if (b.x0 <= part[1].x1)
            edges[1].take(b);
        if (b.y1 >= part[2].y0)
            edges[2].take(b);
        if (b.y0 <= part[3].y1)
            edges[3].take(b);
    }
    for (int k = 0; k < 4; k++)
        insert(WState{edges[k].bounds(), s.seen});
}

} // namespace layout
