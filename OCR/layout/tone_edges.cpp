#include "layout/tone_edges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace layout {

using arrays::rectangle;

void find_tone_edges(arrays::rectarray &edges, const arrays::bytearray &page, const imgbase::InkLevels &ink,
                     int xheight)
{
    edges.clear();
    if (ink[255] || xheight <= 0)
        return;
    const int w = page.dim(0), h = page.dim(1);
    const auto at = [&](int x, int y) { return int(page.data[int64_t(x) * h + y]); };
    // Looked at on a grid half an x-height apart: an edge worth a column runs
    // many lines down.
    const int step = std::max(1, xheight / 2), gw = w / step, gh = h / step;
    if (gw < 2 || gh < 2)
        return;
    // The paper: the commonest level that is no ink.
    std::array<int64_t, 256> count{};
    for (int gx = 0; gx < gw; gx++)
        for (int gy = 0; gy < gh; gy++)
            count[size_t(at(gx * step, gy * step))]++;
    int paper = 255;
    for (int v = 0; v < 256; v++)
        if (!ink[size_t(v)] && count[size_t(v)] > count[size_t(paper)])
            paper = v;
    // A shade differs from the paper by more than a scan's noise.
    constexpr int kShadeStep = 24;
    const auto shade = [&](int v) { return !ink[size_t(v)] && v <= paper - kShadeStep; };
    const auto bare = [&](int v) { return std::abs(v - paper) < kShadeStep / 2; };
    // Between grid columns gx and gx + 1: paper on one side, shade on the other.
    const auto edge_at = [&](int gx, int gy) {
        const int a = at(gx * step, gy * step), b = at((gx + 1) * step, gy * step);
        return (shade(a) && bare(b)) || (bare(a) && shade(b));
    };
    // Some six lines tall at least; a letter, or a band that marks an entry
    // of a side bar, may break it for a line's height.
    const int tallest_break = 4 * xheight / step, shortest = 16 * xheight / step;
    // The shaded side of a run is one flat tone, as a printed side bar is;
    // along a picture's side it changes.
    const auto flat = [&](int gx, int start, int last) {
        std::vector<int> shades;
        for (int gy = start; gy <= last; gy++)
            for (const int v : {at(gx * step, gy * step), at((gx + 1) * step, gy * step)})
                if (shade(v))
                    shades.push_back(v);
        std::nth_element(shades.begin(), shades.begin() + std::ptrdiff_t(shades.size() / 2), shades.end());
        const int middle = shades[shades.size() / 2];
        const auto near = std::ranges::count_if(shades, [&](int v) { return std::abs(v - middle) <= kShadeStep / 2; });
        return near * 10 >= std::ssize(shades) * 9;
    };
    for (int gx = 0; gx + 1 < gw; gx++) {
        int start = -1, last = -1, points = 0;
        // Mostly unbroken: the grey fringe of letters standing in a line down a
        // column's side makes points of an edge here and there.
        const auto close = [&]() {
            if (start >= 0 && last - start + 1 >= shortest && points * 5 >= (last - start + 1) * 4 &&
                flat(gx, start, last)) {
                // Where the tone changes, on the run's middle row.
                const int y = (start + last) / 2 * step, from = at(gx * step, y);
                int x = gx * step;
                while (x + 1 < (gx + 1) * step && std::abs(at(x + 1, y) - from) < kShadeStep / 2)
                    x++;
                edges.push(rectangle(std::max(x - 1, 0), start * step, std::min(x + 2, w), (last + 1) * step));
            }
            start = -1;
            points = 0;
        };
        for (int gy = 0; gy < gh; gy++)
            if (edge_at(gx, gy)) {
                if (start >= 0 && gy - last - 1 > tallest_break)
                    close();
                if (start < 0)
                    start = gy;
                last = gy;
                points++;
            }
        close();
    }
}

} // namespace layout
