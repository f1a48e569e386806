// Maximal empty rectangles between the character boxes of a page, largest first.
#pragma once

#include <cstdint>
#include <vector>

#include "imgbase/arrays/heap.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "layout/obstacle_grid.h"

namespace layout {

class WhitespaceCover {
public:
    int silent = -1;
    int max_rects = 300;
    float min_score = 100.0f;
    float max_overlap = 0.95f;
    float min_aspect = 0.0f;
    float max_aspect = 1e38f;
    float min_width = 5.0f;
    float min_height = 5.0f;
    float min_log_aspect = 0.001f;
    bool greedy = false;
    arrays::rectangle page;
    int score_mode = 2;
    // Work limit: the search also ends after this many states were taken
    // from the queue. Text pages need about 50 per box; the limit only
    // bounds the time spent on noise and halftones. Negative: 100 per
    // obstacle plus 100000.
    long long max_pops = -1;

    WhitespaceCover(int x0, int y0, int x1, int y1);

    // Appends the result rectangles to out in the order of acceptance.
    void compute(arrays::rectarray &out, arrays::rectarray &boxes);

    // Work counters of the last search, for benchmarks.
    struct Counters {
        std::int64_t pops = 0;
        std::int64_t splits = 0;
        std::int64_t peak_queue = 0;
    };
    const Counters &counters() const { return counters_; }

private:
    // A search state: a rectangle shrunk to the inner edges of the obstacles
    // touching it. Its obstacles are not kept: they are exactly those among the
    // first `seen` that touch `bounds`, found again when the state is taken
    // from the queue. Most states never are, so the queue stays small.
    struct WState {
        arrays::rectangle bounds;
        int seen = 0;
    };

    std::vector<arrays::rectangle> obstacles;
    ObstacleGrid grid;
    heap<WState, 1, float> queue;
    std::vector<arrays::rectangle> results;
    std::vector<std::uint32_t> found; // obstacles of the state being expanded
    Counters counters_;

    void search();
    void insert(const WState &s);
    // The state on `rect`: the obstacles among the first `seen` that touch it
    // give its bounds and score.
    WState update(const arrays::rectangle &rect, int seen);
    float score(const arrays::rectangle &bounds) const;
    bool obstacles_on_boundary(const arrays::rectangle &bounds) const;
    bool acceptable(const arrays::rectangle &bounds) const;
    std::uint32_t choose_pivot(const arrays::rectangle &bounds) const;
    void split(const WState &s, const arrays::rectangle &pivot);
};

} // namespace layout
