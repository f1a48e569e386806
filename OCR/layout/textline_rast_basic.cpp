/*
 * Finds straight text lines by repeatedly halving a region of offset, slope and descender depth,
 * taking the region with the highest quality bound first. prepare_search builds the lookup tables
 * and queues the starting region; run_search then takes states from the queue, cuts them at
 * obstacles or wide gaps, splits them, and accepts those narrow enough. Both calls need boxes
 * sorted by left edge, because the first and last match stand for the ends of a line. Accepted
 * lines take their boxes through the shared used flags, and the generation number tells which
 * queued states were evaluated before that.
 */
#include "layout/textline_rast_basic.h"

#include <algorithm>
#include <cmath>

namespace layout {

using arrays::rectangle;

interval &vecni::operator[](int i)
{
    if (i < 0 || i > 2)
        arrays::fail("index error");
    return v[i];
}

const interval &vecni::operator[](int i) const
{
    if (i < 0 || i > 2)
        arrays::fail("index error");
    return v[i];
}

// Both halves share the midpoint, so no line between them is lost: offset 0 to 6000 becomes 0 to
// 3000 and 3000 to 6000.
vecni vecni::split(int index, int half) const
{
    if (half != 0 && half != 1)
        arrays::fail("index error (vecni::split)");
    vecni result = *this;
    interval &r = result[index % 3];
    double mid = (r.lo + r.hi) * 0.5;
    if (half == 0)
        r.hi = mid;
    else
        r.lo = mid;
    return result;
}

CTextlineRASTBasic::CTextlineRASTBasic()
{
    set_defaults();
}

CTextlineRASTBasic::~CTextlineRASTBasic() = default;

void CTextlineRASTBasic::set_defaults()
{
    influence_radius = 5.0;
    offset_tolerance = 1.0;
    slope_tolerance = 0.001;
    min_line_length = 100.0f;
    max_gap = 200;
    // A box adds at most 1, so with six boxes a line needs an average contribution of 0.5 to reach
    // this.
    min_quality = 3.0;
    min_boxes = 6;
    max_results = 1000;
    // The weights make widths comparable when a dimension is chosen. At the start they give 6000,
    // 0.1 * 2000 = 200 and 20, so the offset is halved five times, down to 187.5, before the slope
    // gets its turn.
    split_weights[0] = 1.0;
    split_weights[1] = 2000.0;
    split_weights[2] = 1.0;
    initial_box[0] = interval(0.0, 6000.0);
    initial_box[1] = interval(-0.05, 0.05);
    initial_box[2] = interval(0.0, 20.0);
    max_box_evaluations = -1;
    generation = 0;
}

// The pool hands the slot out again as it is, so the matches must be emptied here. The id must no
// longer be in the queue or the results.
void CTextlineRASTBasic::release(StateId id)
{
    pool[id].matches.clear();
    pool.release(id);
}

void CTextlineRASTBasic::enqueue(StateId id)
{
    queue.insert(id, pool[id].priority);
    counters_.peak_queue = std::max<std::int64_t>(counters_.peak_queue, queue.length());
}

void CTextlineRASTBasic::evaluate(TLStateBasic &s, std::span<const int> candidates)
{
    counters_.evaluations++;
    // The matches are a subsequence of the candidates, written behind the
    // reading position: candidates may be the state's own matches.
    const size_t n = candidates.size();
    // When the candidates are the state's own matches the sizes are equal, so nothing is resized
    // and the span stays valid.
    if (s.matches.size() < n)
        s.matches.resize(n);
    const int *candidate = candidates.data();
    int *match = s.matches.data();
    size_t kept = 0;
    std::int64_t evaluated = 0;
    double quality = 0.0;
    bool reached_descender = false;
    const interval p0 = s.params.v[0], p1 = s.params.v[1], p2 = s.params.v[2];
    // Candidate indices come from the box list itself: no per-access checks.
    const BoxPlace *place = places.data();
    const bool *taken = used.data;
    const double radius2 = influence_radius * influence_radius;
    for (size_t k = 0; k < n; k++) {
        const int i = candidate[k];
        if (taken[i])
            continue;
        evaluated++;
        const BoxPlace &b = place[i];
        // Right of x = 0 the slope's bounds keep their order: the product
        // needs no sorting.
        const interval y = b.xc >= 0.0 ? interval(p0.lo + p1.lo * b.xc, p0.hi + p1.hi * b.xc) : p0 + p1 * b.xc;
        // A box below the line, or one radius or more from both bands,
        // contributes exactly nothing.
        if (b.y1 < y.lo)
            continue;
        // Only the upper bound of a contribution counts, and it comes from
        // the nearest distance to each band.
        const double base_distance = abs(interval(y.lo - b.y0, y.hi - b.y0)).lo;
        // The descender band lies below the baseline band by the depth, so its lower end takes the
        // greatest depth and its upper end the smallest.
        const double desc_distance = abs(interval((y.lo - p2.hi) - b.y0, (y.hi - p2.lo) - b.y0)).lo;
        const bool base_near = !(base_distance * base_distance >= radius2);
        const bool desc_near = !(desc_distance * desc_distance >= radius2);
        if (!base_near && !desc_near)
            continue;
        const double base = base_near ? influence(base_distance, influence_radius) : 0.0;
        const double desc = desc_near ? influence(desc_distance, influence_radius) * 0.75 : 0.0;
        if (desc > 0.0)
            reached_descender = true;
        // A box counts for one band only, the better one. With radius 5, a box 3 pixels from the
        // baseline band gives 1 - 9/25 = 0.64; if it also lies on the descender band, that band's
        // 0.75 wins.
        const double contribution = std::max(base, desc);
        // Boxes without a contribution can be dropped for good: the bands of a smaller region lie
        // inside these, so they cannot come nearer to the box.
        if (contribution > 0.0)
            match[kept++] = i;
        quality += contribution;
    }
    s.matches.resize(kept);
    counters_.box_evaluations += evaluated;
    s.quality = quality;
    if (s.matches.size() < 2) {
        s.quality = 0.0;
    } else {
        const int first = s.matches.front(), last = s.matches.back();
        if (float(boxes[last].x1 - boxes[first].x0) < min_line_length)
            s.quality = 0.0;
    }
    // No depth in this region gains anything, so the dimension is closed and never split again. At
    // depth 0 both bands coincide, and the descender's 0.75 share cannot beat the baseline's full
    // one.
    if (!reached_descender)
        s.params.v[2] = interval(0.0, 0.0);
    s.priority = float(s.quality);
    s.generation = generation;
}

void CTextlineRASTBasic::reevaluate(TLStateBasic &s)
{
    // Most states taken up again after a line was accepted either lost none
    // of their boxes to it, and evaluate exactly as before, or kept too few
    // to stay in the search (each box adds at most 1 to the quality). Both
    // are told by counting; only the rest needs the arithmetic. The counters
    // move as if every state were evaluated.
    std::int64_t free = 0;
    for (int i : s.matches)
        free += !used[i];
    const bool unchanged = free == std::int64_t(s.matches.size());
    const bool too_few = free < min_boxes || double(free) < min_quality;
    if (!unchanged && !too_few) {
        evaluate(s, s.matches);
        return;
    }
    counters_.evaluations++;
    counters_.box_evaluations += free;
    // Quality and priority still hold here, so only the generation moves on. In the other case the
    // zero quality and empty matches make run_search release the state.
    if (unchanged) {
        s.generation = generation;
    } else {
        s.matches.clear();
        s.quality = 0.0;
    }
}

// The candidates may belong to another state in the pool, since adding a state does not move the
// existing ones. A reused slot still has old values; params are set here and evaluate overwrites
// the rest.
CTextlineRASTBasic::StateId CTextlineRASTBasic::init_state(const vecni &params, std::span<const int> candidates)
{
    StateId id = pool.acquire();
    TLStateBasic &s = pool[id];
    s.params = params;
    evaluate(s, candidates);
    return id;
}

void CTextlineRASTBasic::split_state(StateId id, StateId children[2])
{
    const TLStateBasic &s = pool[id];
    int dim = 0;
    double best = -1e30;
    for (int d = 0; d < 3; d++) {
        double w = width(s.params.v[d]) * split_weights[d];
        if (w > best) {
            best = w;
            dim = d;
        }
    }
    // Children look only at the parent's matches, which keeps the work shrinking with depth. The
    // parent must stay alive until the second child is made.
    children[0] = init_state(s.params.split(dim, 0), s.matches);
    children[1] = init_state(pool[id].params.split(dim, 1), pool[id].matches);
}

// Returns the lowest index among the obstacles that fit, or -1.
int CTextlineRASTBasic::find_obstacle(const TLStateBasic &s) const
{
    if (s.matches.size() < 2)
        return -1;
    const rectangle &f = boxes[s.matches.front()];
    const rectangle &l = boxes[s.matches.back()];
    const float a = float((f.x0 + f.x1) / 2);
    const float b = float((l.x0 + l.x1) / 2);
    // The first obstacle in list order that the line runs through. It holds
    // the line's upper edge at its left edge, which lies between the
    // extremes of the fit over the boxes' span.
    const interval p0 = s.params.v[0], p1 = s.params.v[1];
    // The slope range can include negative values, so either end of the span may give the extreme;
    // the extra pixel on each side allows for rounding.
    const double ends[] = {p1.lo * a, p1.hi * a, p1.lo * b, p1.hi * b};
    const int top_band = band_of(p0.lo + *std::min_element(ends, ends + 4) - 1.0);
    const int bottom_band = band_of(p0.lo + *std::max_element(ends, ends + 4) + 1.0);
    int first = -1;
    const auto look_through = [&](const std::vector<int> &by_x0) {
        auto from = std::upper_bound(by_x0.begin(), by_x0.end(), a,
                                     [&](float edge, int k) { return edge < float(obstacles[k].x0); });
        for (auto it = from; it != by_x0.end(); ++it) {
            const rectangle &o = obstacles[*it];
            if (!(float(o.x0) < b))
                break;
            // Only a lower index can still replace the one found.
            if (first >= 0 && *it >= first)
                continue;
            interval y = p0 + p1 * double(o.x0);
            // The whole range of heights must fit within the obstacle, so a region is cut only
            // when its lines all run through it; a wider region waits until splitting has narrowed
            // it.
            if (o.y0 <= y.lo && y.hi <= o.y1 && o.x1 < b)
                first = *it;
        }
    };
    // A tall obstacle is listed in several bands, so from five bands on a single pass over the
    // full list replaces the repeated visits. The result is the same.
    if (bottom_band - top_band >= 4) {
        look_through(obstacles_by_x0);
    } else {
        for (int band = top_band; band <= bottom_band; band++)
            look_through(obstacle_bands[size_t(band)]);
    }
    return first;
}

// Heights outside the bands go to the nearest one: with 64-pixel bands, 130 gives band 2 and -5
// gives band 0.
int CTextlineRASTBasic::band_of(double y) const
{
    const double band = std::floor(y / obstacle_band_height);
    return int(std::clamp(band, 0.0, double(obstacle_bands.size() - 1)));
}

void CTextlineRASTBasic::prepare_search()
{
    const int n = boxes.length();
    all_boxes.resize(n);
    places.resize(n);
    for (int i = 0; i < n; i++) {
        all_boxes[i] = i;
        const rectangle &b = boxes[i];
        places[i] = BoxPlace{double((b.x0 + b.x1) / 2), double(b.y0), double(b.y1)};
    }
    used.resize(n);
    for (int i = 0; i < n; i++)
        used[i] = false;
    obstacles_by_x0.resize(obstacles.length());
    for (int k = 0; k < obstacles.length(); k++)
        obstacles_by_x0[k] = k;
    std::stable_sort(obstacles_by_x0.begin(), obstacles_by_x0.end(),
                     [&](int p, int q) { return obstacles[p].x0 < obstacles[q].x0; });
    int bottom = 0;
    for (const rectangle &o : obstacles)
        bottom = std::max(bottom, o.y1);
    // There is at least one band even without obstacles, which band_of needs for its clamp, and
    // the bands must be sized before it is called below.
    obstacle_bands.assign(size_t(bottom / obstacle_band_height + 1), {});
    // Filling in order of left edge keeps each band sorted, as the binary search in find_obstacle
    // requires.
    for (int k : obstacles_by_x0)
        for (int band = band_of(obstacles[k].y0); band <= band_of(obstacles[k].y1); band++)
            obstacle_bands[size_t(band)].push_back(k);
    // A search stopped by a limit leaves states queued; their slots go back to the pool.
    while (queue.length() > 0)
        release(queue.extract_max());
    counters_ = Counters();
    enqueue(init_state(initial_box, all_boxes));
}

void CTextlineRASTBasic::insert_child(const vecni &params, std::span<const int> matches)
{
    enqueue(init_state(params, matches));
}

// Boxes centred over the obstacle go to neither part. The obstacle starts right of the first box's
// centre and ends left of the last one's, so each part loses at least one box and cutting comes to
// an end.
bool CTextlineRASTBasic::cut_at_obstacle(StateId id)
{
    int k = find_obstacle(pool[id]);
    if (k < 0)
        return false;
    const rectangle &o = obstacles[k];
    std::vector<int> left, right;
    for (int i : pool[id].matches) {
        const int xc = (boxes[i].x0 + boxes[i].x1) / 2;
        if (xc < o.x0)
            left.push_back(i);
        else if (xc > o.x1)
            right.push_back(i);
    }
    const vecni params = pool[id].params;
    insert_child(params, left);
    insert_child(params, right);
    release(id);
    return true;
}

// Cuts at the widest gap only: with gaps of 40, 260 and 210 and a limit of 200 it cuts at 260, and
// the part holding 210 is cut when its own turn comes. A limit of 0 or less turns this off.
bool CTextlineRASTBasic::cut_at_gap(StateId id)
{
    if (!(float(max_gap) > 0.0f))
        return false;
    const std::pmr::vector<int> &m = pool[id].matches;
    float widest = -1e38f;
    size_t at = 0;
    for (size_t j = 1; j < m.size(); j++) {
        float g = float(boxes[m[j]].x0 - boxes[m[j - 1]].x1);
        if (g > widest) {
            widest = g;
            at = j;
        }
    }
    if (at == 0 || !(widest > float(max_gap)))
        return false;
    // The parts are read where they lie: new states leave this one in place.
    const std::span<const int> matches(m);
    const vecni params = pool[id].params;
    insert_child(params, matches.first(at));
    insert_child(params, matches.subspan(at));
    release(id);
    return true;
}

void CTextlineRASTBasic::run_search()
{
    while (int(results.size()) < max_results && queue.length() > 0 &&
           (max_box_evaluations < 0 || counters_.box_evaluations < max_box_evaluations)) {
        StateId id = queue.extract_max();
        TLStateBasic &s = pool[id];
        // Taking boxes can only lower a quality, so an outdated priority is still an upper bound.
        // The state is therefore refreshed only when it reaches the front, then queued again, as
        // another may now lead.
        if (s.generation != generation) {
            reevaluate(s);
            if (s.quality < min_quality || int(s.matches.size()) < min_boxes)
                release(id);
            else
                enqueue(id);
            continue;
        }
        // A successful cut has released the state, so s must not be used after it. Cutting comes
        // before the acceptance test so that no accepted line spans a gap beyond the limit.
        if (cut_at_obstacle(id) || cut_at_gap(id))
            continue;
        if (width(s.params.v[0]) < offset_tolerance && width(s.params.v[1]) < slope_tolerance &&
            width(s.params.v[2]) < offset_tolerance) {
            // accept_line takes over the state and must either keep or release it.
            accept_line(id);
            continue;
        }
        StateId children[2];
        split_state(id, children);
        release(id);
        for (StateId c : children) {
            const TLStateBasic &t = pool[c];
            // Quality bounds what any line inside can reach, so a child below the limit can be
            // dropped with its whole region.
            if (t.quality >= min_quality && int(t.matches.size()) >= min_boxes)
                enqueue(c);
            else
                release(c);
        }
    }
}

// The state stays in the pool so that its matches can be read through result. Raising the
// generation makes the queued states outdated, so the caller must have marked the taken boxes by
// then.
void CTextlineRASTBasic::keep_result(StateId id)
{
    results.push_back(id);
    generation++;
}

void CTextlineRASTBasic::accept_line(StateId id)
{
    for (int i : pool[id].matches)
        used[i] = true;
    keep_result(id);
}

} // namespace layout
