#pragma once
// Which of the 256 levels of an 8-bit page are ink.
#include <array>

namespace imgbase {

using InkLevels = std::array<bool, 256>;

// Every level but 0: a two-level page of 0 and 255 as the binarisation leaves it.
inline InkLevels nonzero_is_ink()
{
    InkLevels ink{};
    for (int v = 1; v < 256; v++)
        ink[v] = true;
    return ink;
}

// The lightest level that is ink on a page of dark ink on light paper; -1
// when no level is, or the page is light ink on dark paper.
inline int lightest_ink(const InkLevels &ink)
{
    if (ink[255])
        return -1;
    int v = -1;
    while (v < 255 && ink[size_t(v + 1)])
        v++;
    return v;
}

} // namespace imgbase
