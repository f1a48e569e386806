// Branch-and-bound search for straight text lines in a set of boxes.
//
// A line is a baseline y = offset + slope * x and a descender line
// descender_depth below it; a box supports the line when its bottom edge (y0)
// lies near one of the two. Regions of parameter space wait in a queue keyed
// by an upper bound of the quality any line inside can reach.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

#include "layout/state_pool.h"
#include "imgbase/arrays/error.h"
#include "imgbase/arrays/heap.h"
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace layout {

struct interval {
    double lo = 0.0;
    double hi = 0.0;

    interval() = default;
    interval(double lo_, double hi_) : lo(lo_), hi(hi_) {}
};

inline interval operator+(const interval &a, const interval &b)
{
    return interval(a.lo + b.lo, a.hi + b.hi);
}

inline interval operator-(const interval &a, const interval &b)
{
    return interval(a.lo - b.hi, a.hi - b.lo);
}

inline interval operator-(const interval &a, double v)
{
    return interval(a.lo - v, a.hi - v);
}

inline interval operator*(const interval &a, double v)
{
    if (v == 0.0 || (a.lo == 0.0 && a.hi == 0.0))
        return interval(0.0, 0.0);
    double p = a.lo * v, q = a.hi * v;
    return interval(std::min(p, q), std::max(p, q));
}

inline interval abs(const interval &a)
{
    if (a.lo >= 0.0)
        return a;
    if (a.hi <= 0.0)
        return interval(-a.hi, -a.lo);
    return interval(0.0, std::max(-a.lo, a.hi));
}

inline interval max(const interval &a, const interval &b)
{
    return interval(std::max(a.lo, b.lo), std::max(a.hi, b.hi));
}

inline double width(const interval &a)
{
    return a.hi - a.lo;
}

// Influence of a box at `distance` from a band (1 on it, 0 from epsilon on).
inline double influence(double distance, double epsilon)
{
    return std::max(0.0, 1.0 - distance * distance / (epsilon * epsilon));
}

inline interval sqinfluence(const interval &a, double epsilon)
{
    if (!(a.lo >= 0.0))
        arrays::fail("sqinfluence: assert(a.lo>=0)");
    return interval(influence(a.hi, epsilon), influence(a.lo, epsilon));
}

// Parameter box: offset, slope, descender depth.
struct vecni {
    interval v[3];

    interval &operator[](int i);
    const interval &operator[](int i) const;
    vecni split(int index, int half) const;
};

class CTextlineRASTBasic {
public:
    struct TLStateBasic {
        // Made by the state pool, whose memory the matches share.
        using allocator_type = std::pmr::polymorphic_allocator<>;
        explicit TLStateBasic(const allocator_type &memory) : matches(memory) {}

        std::int32_t generation = 0;
        // Upper bound of the quality of any line in `params`: the search
        // orders and prunes by it alone.
        double quality = 0.0;
        float priority = 0.0f;
        vecni params;
        std::pmr::vector<int> matches;
    };
    using StateId = StatePool<TLStateBasic>::Id;

    double influence_radius;
    double offset_tolerance;
    double slope_tolerance;
    float min_line_length;
    int max_gap;
    double min_quality;
    int min_boxes;
    int max_results;
    double split_weights[3];
    vecni initial_box;
    // Work limit: the search also ends once this many box evaluations were
    // made (negative: no limit). Keeps noise pages, where almost any two
    // boxes make a candidate line, from running for minutes.
    long long max_box_evaluations;

    arrays::rectarray boxes;
    arrays::rectarray obstacles;
    arrays::narray<bool> used;

    CTextlineRASTBasic();
    virtual ~CTextlineRASTBasic();
    CTextlineRASTBasic(const CTextlineRASTBasic &) = delete;
    CTextlineRASTBasic &operator=(const CTextlineRASTBasic &) = delete;

    void set_defaults();
    void prepare_search();
    void run_search();

    // Accepted states in order of acceptance.
    int result_count() const { return int(results.size()); }
    const TLStateBasic &result(int i) const { return state(results[i]); }
    int generation_count() const { return generation; }

    // Work counters of the last search, for benchmarks.
    struct Counters {
        std::int64_t evaluations = 0;
        std::int64_t box_evaluations = 0;
        std::int64_t peak_queue = 0;
    };
    const Counters &counters() const { return counters_; }

protected:
    virtual void accept_line(StateId s);
    // The base acceptance: takes the boxes, keeps the state, counts the line.
    void keep_result(StateId s);

    TLStateBasic &state(StateId id) { return pool[id]; }
    const TLStateBasic &state(StateId id) const { return pool[id]; }

    StateId init_state(const vecni &params, std::span<const int> candidates);
    void evaluate(TLStateBasic &s, std::span<const int> candidates);
    void reevaluate(TLStateBasic &s);
    void split_state(StateId s, StateId children[2]);
    int find_obstacle(const TLStateBasic &s) const;
    int band_of(double y) const;
    // Frees a state that leaves the search.
    void release(StateId id);

private:
    // Where a box meets the line fit, as the fit's arithmetic takes it.
    struct BoxPlace {
        double xc; // centre, truncated to a whole pixel
        double y0, y1;
    };
    std::vector<BoxPlace> places; // per box, made by prepare_search
    std::vector<int> all_boxes;
    // Obstacle indices by left edge, made by prepare_search: a state looks
    // only at the obstacles that start between its first and last box.
    std::vector<int> obstacles_by_x0;
    // The same in bands of rows: an obstacle is in each band it reaches.
    static constexpr int obstacle_band_height = 64;
    std::vector<std::vector<int>> obstacle_bands;
    StatePool<TLStateBasic> pool;
    heap<StateId, 1, float> queue;
    std::vector<StateId> results;
    int generation = 0;
    Counters counters_;

    void enqueue(StateId id);
    bool cut_at_obstacle(StateId id);
    bool cut_at_gap(StateId id);
    void insert_child(const vecni &params, std::span<const int> matches);
};


} // namespace layout
