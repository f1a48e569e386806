#pragma once
// Index sorts. The tie order is part of the engine's output: quicksort is not stable and
// leaves equal keys in the order its two partitions produce.
#include <utility>

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace arrays {

namespace detail {
// One partition pass over perm[lo, hi): advances lo past keys that satisfy `stay_low`,
// retreats hi past keys that satisfy `stay_high`, swaps the pair that stopped both.
// Returns where the low part ends.
template <class K, class Low, class High>
int partition(intarray &perm, const narray<K> &keys, int lo, int hi, Low stay_low, High stay_high)
{
    for (;;) {
        while (lo < hi && stay_low(keys[perm[lo]]))
            lo++;
        while (lo < hi && stay_high(keys[perm[hi - 1]]))
            hi--;
        if (lo == hi || lo == hi - 1)
            return lo;
        std::swap(perm[lo], perm[hi - 1]);
        lo++;
        hi--;
    }
}
} // namespace detail

// Sorts perm[start, end) so that keys[perm[i]] ascends.
template <class K>
void quicksort(intarray &perm, const narray<K> &keys, int start, int end)
{
    // Recurse into the smaller side and loop on the larger: bounded stack depth, and the
    // two sides are disjoint, so the result is that of recursing on both in turn.
    while (end - 1 > start) {
        K pivot = keys[perm[(start + end - 1) / 2]];
        int m1 = detail::partition(
            perm, keys, start, end, [&](const K &k) { return k < pivot; },
            [&](const K &k) { return k >= pivot; });
        int m2 = detail::partition(
            perm, keys, m1, end, [&](const K &k) { return k == pivot; },
            [&](const K &k) { return k > pivot; });
        if (m1 - start < end - m2) {
            quicksort(perm, keys, start, m1);
            start = m2;
        } else {
            quicksort(perm, keys, m2, end);
            end = m1;
        }
    }
}

// Reorders data in place so that the new element i is the old element perm[i].
template <class T>
void permute(narray<T> &data, const intarray &perm)
{
    if (!samedims(data, perm))
        fail("CHECK OCR\\imgbase\\arrays\\quicksort.h:141 samedims(data,permutation)");
    const char *not_a_permutation =
        "CHECK OCR\\imgbase\\arrays\\quicksort.h:153 !finished(index) && \"not a permutation\"";
    int64_t n = data.length();
    narray<bool> finished(static_cast<int>(n));
    for (int64_t i = 0; i < n; i++)
        finished.data[i] = false;
    for (int64_t s = 0; s < n; s++) {
        if (finished.data[s])
            continue;
        T t = std::move(data.data[s]);
        int64_t j = s;
        for (;;) {
            int64_t k = perm.data[j];
            if (k == s)
                break;
            if (k < 0 || k >= n)
                fail(not_a_permutation);
            data.data[j] = std::move(data.data[k]);
            if (finished.data[k])
                fail(not_a_permutation);
            finished.data[k] = true;
            j = k;
        }
        data.data[j] = std::move(t);
        finished.data[j] = true;
    }
}

namespace detail {
template <class Key>
void sort_boxes(rectarray &boxes, Key key)
{
    int n = static_cast<int>(boxes.length());
    if (n == 0)
        return;
    intarray keys;
    resize_like(keys, boxes);
    for (int i = 0; i < n; i++)
        keys.data[i] = key(boxes.data[i]);
    intarray perm(n);
    for (int i = 0; i < n; i++)
        perm.data[i] = i;
    quicksort(perm, keys, 0, n);
    permute(boxes, perm);
}
} // namespace detail

inline void sort_by_x0(rectarray &boxes)
{
    detail::sort_boxes(boxes, [](const rectangle &r) { return r.x0; });
}

inline void sort_by_y0(rectarray &boxes)
{
    detail::sort_boxes(boxes, [](const rectangle &r) { return r.y0; });
}

} // namespace arrays
