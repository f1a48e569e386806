#include "recognition/ZoneTones.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace recognition {
namespace {

// Levels within this of a zone's middle grey are taken for that grey.
constexpr int kBandSpread = 24;

struct Tones {
    int64_t all = 0;
    int middle = 0;        // half the zone is darker, half lighter
    int64_t onMiddle = 0;  // within kBandSpread of it
    std::array<int64_t, 256> count{};
};

Tones TonesOf(const QImage& page, const QRect& area)
{
    Tones t;
    for (int y = area.top(); y <= area.bottom(); y++) {
        const uchar* row = page.constScanLine(y);
        for (int x = area.left(); x <= area.right(); x++)
            t.count[row[x]]++;
    }
    t.all = int64_t(area.width()) * area.height();
    for (int64_t below = 0; t.middle < 255 && (below += t.count[size_t(t.middle)]) * 2 < t.all;)
        t.middle++;
    for (int v = 0; v < 256; v++)
        t.onMiddle += std::abs(v - t.middle) <= kBandSpread ? t.count[size_t(v)] : 0;
    return t;
}

int64_t CountBetween(const Tones& t, int from, int to)
{
    int64_t n = 0;
    for (int v = from; v < to; v++)
        n += t.count[size_t(v)];
    return n;
}

}  // namespace

bool DarkLettersOnBand(const QImage& page, const QRect& area)
{
    const Tones t = TonesOf(page, area);
    constexpr int kLetterContrast = 64;
    const int64_t darker = CountBetween(t, 0, std::max(t.middle - kLetterContrast, 0));
    return t.onMiddle * 5 >= t.all * 3 && darker * 200 >= t.all;
}

bool ContinuousTone(const QImage& page, const QRect& area)
{
    const Tones t = TonesOf(page, area);
    // A quarter of the levels at each end are taken for ink and for paper.
    constexpr int kMidFrom = 64, kMidTo = 192;
    return t.onMiddle * 5 < t.all * 2 && CountBetween(t, kMidFrom, kMidTo) * 5 >= t.all * 2;
}

}  // namespace recognition
