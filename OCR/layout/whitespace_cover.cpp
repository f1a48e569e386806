#include "layout/whitespace_cover.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace layout {

using arrays::rectangle;

namespace {

bool touches(const rectangle &a, const rectangle &b)
{
    return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0);
}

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
    for (StateId id : results) {
        const rectangle &r = pool[id].bounds;
        out.push(r);
        if (silent == 0)
            std::printf("%d %d %d %d\n", r.x0, r.y0, r.x1, r.y1);
    }
}

std::vector<std::uint32_t> WhitespaceCover::take_list()
{
    if (spare_lists.empty())
        return {};
    std::vector<std::uint32_t> list = std::move(spare_lists.back());
    spare_lists.pop_back();
    return list;
}

void WhitespaceCover::give_back(std::vector<std::uint32_t> &list)
{
    // Keep a bounded stock of small lists; large ones go back to the system
    // so that memory follows the live states.
    if (list.capacity() > 0 && list.capacity() <= 4096 && spare_lists.size() < 4096) {
        list.clear();
        spare_lists.push_back(std::move(list));
    }
    std::vector<std::uint32_t>().swap(list);
}

void WhitespaceCover::release(StateId id)
{
    give_back(pool[id].obstacle_ids);
    pool.release(id);
}

void WhitespaceCover::insert(StateId id)
{
    WState &s = pool[id];
    // A state below the floor is never expanded: the search stops when the
    // first one reaches the front. It still goes into the queue, whose tie
    // order depends on every item, but without its obstacle list.
    if (s.score < min_score)
        give_back(s.obstacle_ids);
    queue.insert(id, double(s.score));
    counters_.peak_queue = std::max<std::int64_t>(counters_.peak_queue, queue.length());
}

void WhitespaceCover::search()
{
    const rectangle &p = page;
    auto strip = [](int x0, int y0, int x1, int y1) {
        rectangle r;
        r.x0 = x0;
        r.y0 = y0;
        r.x1 = x1;
        r.y1 = y1;
        return r;
    };
    obstacles.push_back(strip(p.x0 - 1, p.y0, p.x0, p.y1));
    obstacles.push_back(strip(p.x1, p.y0, p.x1 + 1, p.y1));
    obstacles.push_back(strip(p.x0, p.y0 - 1, p.x1, p.y0));
    obstacles.push_back(strip(p.x0, p.y1, p.x1, p.y1 + 1));

    std::vector<std::uint32_t> all(obstacles.size());
    for (std::uint32_t i = 0; i < all.size(); i++)
        all[i] = i;
    StateId root = pool.acquire();
    pool[root].bounds = page;
    pool[root].seen = int(obstacles.size());
    update(pool[root], all);
    insert(root);

    const long long pop_limit = max_pops >= 0 ? max_pops : 100LL * (long long)obstacles.size() + 100000;
    while (queue.length() > 0 && counters_.pops < pop_limit) {
        StateId id = queue.extract_max();
        counters_.pops++;
        WState &s = pool[id];
        if (s.score < min_score)
            break;
        if (s.seen != int(obstacles.size())) {
            std::vector<std::uint32_t> ids = std::move(s.obstacle_ids);
            for (std::uint32_t i = std::uint32_t(s.seen); i < obstacles.size(); i++)
                ids.push_back(i);
            s.seen = int(obstacles.size());
            update(s, ids);
            insert(id);
            continue;
        }
        if (obstacles_on_boundary(s)) {
            if (!acceptable(s)) {
                release(id);
                continue;
            }
            if (greedy) {
                obstacles.push_back(s.bounds);
            } else {
                bool covered = false;
                for (StateId r : results) {
                    if (s.bounds.fraction_covered_by(pool[r].bounds) > max_overlap) {
                        covered = true;
                        break;
                    }
                }
                if (covered) {
                    release(id);
                    continue;
                }
            }
            give_back(s.obstacle_ids);
            results.push_back(id);
            if (int(results.size()) >= max_rects)
                break;
            continue;
        }
        std::uint32_t q = choose_pivot(s);
        split(id, obstacles[q]);
    }
}

void WhitespaceCover::update(WState &s, const std::vector<std::uint32_t> &candidates)
{
    const rectangle b = s.bounds;
    s.obstacle_ids.clear();
    int nx0 = INT_MAX, ny0 = INT_MAX, nx1 = INT_MIN, ny1 = INT_MIN;
    for (std::uint32_t i : candidates) {
        const rectangle &o = obstacles[i];
        if (!touches(o, b))
            continue;
        s.obstacle_ids.push_back(i);
        nx0 = std::min(nx0, o.x1);
        ny0 = std::min(ny0, o.y1);
        nx1 = std::max(nx1, o.x0);
        ny1 = std::max(ny1, o.y0);
    }
    if (s.obstacle_ids.empty()) {
        s.bounds = rectangle();
    } else {
        s.bounds.x0 = nx0;
        s.bounds.y0 = ny0;
        s.bounds.x1 = nx1;
        s.bounds.y1 = ny1;
    }
    score(s);
}

void WhitespaceCover::score(WState &s) const
{
    std::int64_t w = std::max(0, s.bounds.width());
    std::int64_t h = std::max(0, s.bounds.height());
    switch (score_mode) {
    case 0: s.score = float(w * h * w * w); break;
    case 1: s.score = float(w * h * h * h); break;
    default: s.score = float(w * h); break;
    }
}

bool WhitespaceCover::obstacles_on_boundary(const WState &s) const
{
    const rectangle &b = s.bounds;
    for (std::uint32_t i : s.obstacle_ids) {
        const rectangle &o = obstacles[i];
        if (o.x1 != b.x0 && o.y1 != b.y0 && o.x0 != b.x1 && o.y0 != b.y1)
            return false;
    }
    return true;
}

bool WhitespaceCover::acceptable(const WState &s) const
{
    int w = s.bounds.width();
    int h = s.bounds.height();
    float a = float(double(h) / double(w));
    if (a == 0.0f || a < min_aspect || a > max_aspect)
        return false;
    if (std::fabs(std::log(double(a)) / std::log(2.0)) < min_log_aspect)
        return false;
    if (float(std::max(0, w)) < min_width || float(std::max(0, h)) < min_height)
        return false;
    return true;
}

std::uint32_t WhitespaceCover::choose_pivot(const WState &s) const
{
    const rectangle &b = s.bounds;
    double W = b.width();
    double H = b.height();
    float best = -1.0f;
    std::uint32_t best_index = 0;
    for (std::uint32_t i : s.obstacle_ids) {
        const rectangle &o = obstacles[i];
        double c = double(o.x1 - b.x0) / W;
        c = c * double(o.y1 - b.y0) / H;
        c = c * double(b.x1 - o.x0) / W;
        c = c * double(b.y1 - o.y0) / H;
        float cf = float(c);
        if (cf < 0.0f)
            arrays::fail("oops");
        if (cf >= best) {
            best = cf;
            best_index = i;
        }
    }
    return best_index;
}

void WhitespaceCover::split(StateId id, const rectangle &pivot)
{
    counters_.splits++;
    const rectangle o = pivot;
    StateId children[4];
    WState *parts[4];
    for (int k = 0; k < 4; k++)
        children[k] = pool.acquire();
    const WState &s = pool[id];
    rectangle before[4];
    int nx0[4], ny0[4], nx1[4], ny1[4];
    for (int k = 0; k < 4; k++) {
        parts[k] = &pool[children[k]];
        parts[k]->seen = s.seen;
        parts[k]->obstacle_ids = take_list();
        before[k] = s.bounds;
        nx0[k] = ny0[k] = INT_MAX;
        nx1[k] = ny1[k] = INT_MIN;
    }
    before[0].x0 = o.x1;
    before[1].x1 = o.x0;
    before[2].y0 = o.y1;
    before[3].y1 = o.y0;
    // The four parts filter the parent's list in one pass, each keeping the
    // obstacles that touch its rectangle, as update does for one state.
    for (std::uint32_t i : s.obstacle_ids) {
        const rectangle &b = obstacles[i];
        for (int k = 0; k < 4; k++) {
            if (!touches(b, before[k]))
                continue;
            parts[k]->obstacle_ids.push_back(i);
            nx0[k] = std::min(nx0[k], b.x1);
            ny0[k] = std::min(ny0[k], b.y1);
            nx1[k] = std::max(nx1[k], b.x0);
            ny1[k] = std::max(ny1[k], b.y0);
        }
    }
    for (int k = 0; k < 4; k++) {
        WState &t = *parts[k];
        t.bounds = t.obstacle_ids.empty() ? rectangle() : rectangle(nx0[k], ny0[k], nx1[k], ny1[k]);
        score(t);
        insert(children[k]);
    }
    release(id);
}

} // namespace layout
