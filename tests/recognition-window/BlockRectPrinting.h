#pragma once
// Blocks in test failure messages as (left, top, right, bottom).
#include <recognition/PageRecord.h>

#include <ostream>

namespace recognition {

inline std::ostream& operator<<(std::ostream& os, const BlockRect& b)
{
    return os << "(" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}

}  // namespace recognition
