#pragma once
// Whole-array helpers over the `total` elements of the buffer.
#include "imgbase/arrays/narray.h"

namespace arrays {

template <class T, class V>
void fill_array(narray<T> &a, V value)
{
    T v = static_cast<T>(value);
    for (int64_t i = 0; i < a.total; i++)
        a.data[i] = v;
}

namespace detail {
// An empty array has no extreme: throws rather than reading a missing element 0.
template <class T, class Better>
T array_extreme(const narray<T> &a, const char *empty_message, Better better)
{
    if (a.total == 0)
        fail(empty_message);
    T best = a.data[0];
    for (int64_t i = 1; i < a.total; i++)
        if (better(a.data[i], best))
            best = a.data[i];
    return best;
}
} // namespace detail

template <class T>
T array_max(const narray<T> &a)
{
    return detail::array_extreme(a, "array_max: empty array", [](const T &x, const T &y) { return x > y; });
}

template <class T>
T array_min(const narray<T> &a)
{
    return detail::array_extreme(a, "array_min: empty array", [](const T &x, const T &y) { return x < y; });
}

// Index of the first largest element.
template <class T>
int argmax(const narray<T> &a)
{
    if (!(a.rank() == 1 && a.dim(0) > 0))
        fail("CHECK OCR\\imgbase\\arrays\\narray-util.h:126 a.rank()==1 && a.dim(0)>0");
    int best = 0;
    for (int i = 1; i < a.dim(0); i++)
        if (a.data[i] > a.data[best])
            best = i;
    return best;
}

} // namespace arrays
