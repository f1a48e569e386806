// Maximal empty rectangles between the character boxes of a page, largest first.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/state_pool.h"
#include "imgbase/arrays/heap.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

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
    // A search state. The obstacle indices are 32-bit so that pages with
    // more than 32767 boxes (halftones, noise) are covered as well.
    struct WState {
        int seen = 0;
        float score = 0.0f;
        arrays::rectangle bounds;
        std::vector<std::uint32_t> obstacle_ids;
    };
    using StateId = StatePool<WState>::Id;

    std::vector<arrays::rectangle> obstacles;
    StatePool<WState> pool;
    heap<StateId, 1> queue;
    std::vector<StateId> results;
    Counters counters_;

    void search();
    void release(StateId id);
    void insert(StateId id);
    // Keeps the obstacles of `candidates` that touch or cut `s.bounds`,
    // then shrinks the bounds to their inner edges and scores the state.
    void update(WState &s, const std::vector<std::uint32_t> &candidates);
    // Sets the score from the bounds.
    void score(WState &s) const;
    // An empty index list, reusing the storage of released states.
    std::vector<std::uint32_t> take_list();
    void give_back(std::vector<std::uint32_t> &list);
    std::vector<std::vector<std::uint32_t>> spare_lists;
    bool obstacles_on_boundary(const WState &s) const;
    bool acceptable(const WState &s) const;
    std::uint32_t choose_pivot(const WState &s) const;
    void split(StateId id, const arrays::rectangle &pivot);
};

} // namespace layout
