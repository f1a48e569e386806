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

} // namespace imgbase
