#pragma once
// Integer box [x0, x1) x [y0, y1); x along dimension 0, y along dimension 1.
#include <algorithm>

namespace arrays {

struct rectangle {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

    rectangle() = default;
    rectangle(int x0_, int y0_, int x1_, int y1_) : x0(x0_), y0(y0_), x1(x1_), y1(y1_) {}

    bool empty() const { return !(x0 < x1 && y0 < y1); }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // 64-bit: a page-sized box overflows 32 bits on large scans.
    long long area() const
    {
        return static_cast<long long>(std::max(0, width())) * std::max(0, height());
    }

    void include(int x, int y)
    {
        if (empty()) {
            *this = rectangle(x, y, x + 1, y + 1);
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
    }

    // The box round both; an empty box adds nothing to b.
    rectangle united(const rectangle &b) const
    {
        if (empty())
            return b;
        return rectangle(std::min(x0, b.x0), std::min(y0, b.y0), std::max(x1, b.x1), std::max(y1, b.y1));
    }

    rectangle intersection(const rectangle &b) const
    {
        if (empty())
            return *this;
        return rectangle(std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1));
    }

    float fraction_covered_by(const rectangle &b) const
    {
        long long a = area();
        if (a == 0)
            return -1.0f;
        return static_cast<float>(intersection(b).area()) / static_cast<float>(a);
    }

    // Closed edges: boxes that only touch overlap.
    bool overlaps(const rectangle &b) const
    {
        return !(x1 < b.x0 || b.x1 < x0 || y1 < b.y0 || b.y1 < y0);
    }

    bool operator==(const rectangle &) const = default;
};

} // namespace arrays
