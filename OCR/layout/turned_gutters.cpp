#include "layout/turned_gutters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imgbase/arrays/autodel.h"
#include "layout/col_separators.h"
#include "layout/whitespace_cover.h"

namespace layout {

using arrays::rectangle;
using arrays::rectarray;

namespace {

constexpr double kSteepest = 0.06; // tan(3.4 degrees)
constexpr double kStep = 0.001;

// How sharply the boxes' bottoms gather on lines of slope m: the sum of the
// squared counts of bottoms per line.
double sharpness(const rectarray &boxes, double m, int lo, int hi, std::vector<int> &bins)
{
    bins.assign(size_t(hi - lo + 1), 0);
    for (const rectangle &b : boxes) {
        const int c = int(std::lround(b.y1 - m * (b.x0 + b.x1) * 0.5)) - lo;
        if (c >= 0 && c < int(bins.size()))
            bins[size_t(c)]++;
    }
    double sum = 0;
    for (int n : bins)
        sum += double(n) * n;
    return sum;
}

} // namespace

rectangle sheared(const rectangle &box, double shear)
{
    const int dx = int(std::lround(shear * (box.y0 + box.y1) * 0.5));
    return rectangle(box.x0 + dx, box.y0, box.x1 + dx, box.y1);
}

bool nearly_level(double slope)
{
    return std::fabs(slope) < 0.006;
}

double upright_shear(double skew)
{
    return nearly_level(skew) ? 0 : skew;  // a gutter of a nearly level page is found upright as it is
}

double measured_skew(const rectarray &char_boxes, int xheight)
{
    if (char_boxes.length() < 2 || xheight <= 0)
        return 0;
    int lo = 0, hi = 0;
    for (const rectangle &b : char_boxes)
        hi = std::max({hi, b.y1, b.x1});
    lo = -int(std::ceil(kSteepest * hi)) - 1;
    hi += int(std::ceil(kSteepest * hi)) + 1;
    std::vector<int> bins;
    double best = 0, best_sharpness = -1;
    const int steps = int(std::lround(kSteepest / kStep));
    for (int i = -steps; i <= steps; i++) {
        const double m = i * kStep;
        // Ties go to the slope nearest level.
        const double s = sharpness(char_boxes, m, lo, hi, bins);
        if (s > best_sharpness || (s == best_sharpness && std::fabs(m) < std::fabs(best))) {
            best_sharpness = s;
            best = m;
        }
    }
    return best;
}

void find_column_separators(rectarray &separators, rectarray &upright, CharStats &stats, double skew, int width,
                            int height)
{
    const double m = upright_shear(skew);
    // Upright, a column's boxes keep their rows and move sideways by -skew x their row.
    rectarray upright_boxes;
    for (const rectangle &b : stats.char_boxes)
        upright_boxes.push(sheared(b, m));
    const int reach = int(std::ceil(std::fabs(m) * height));
    rectarray whitespace;
    {
        arrays::autodel<WhitespaceCover> cover(new WhitespaceCover(-reach, 0, width + reach, height));
        cover->compute(whitespace, upright_boxes);
    }
    upright.clear();
    {
        CharStats sheared_stats = stats;
        arrays::narray_assign(sheared_stats.char_boxes, upright_boxes);
        arrays::autodel<ColSeparators> finder(new ColSeparators);
        rectarray candidates;
        finder->find_candidates(candidates, whitespace, sheared_stats);
        finder->suppress_overlaps(upright, candidates);
    }
    separators.clear();
    if (m == 0) {
        arrays::narray_assign(separators, upright);
        return;
    }
    // Each separator back on the page: upright pieces short enough to keep
    // at least half its width inside the leaning strip. A line is stopped by
    // a piece that holds its row where it meets the piece; where two pieces
    // met end to end, a line leaning with the page could pass between them,
    // so each reaches an x-height into its neighbours' rows.
    const int overlap = stats.xheight;
    for (const rectangle &s : upright) {
        const int piece = std::max(stats.xheight, int(s.width() / (2 * std::fabs(m))));
        for (int top = s.y0; top < s.y1; top += piece) {
            const int y0 = std::max(s.y0, top - overlap), y1 = std::min(s.y1, top + piece + overlap);
            const int a = int(std::lround(-m * y0)), b = int(std::lround(-m * y1));
            const rectangle r(s.x0 + std::max(a, b), y0, s.x1 + std::min(a, b), y1);
            if (r.width() > 0)
                separators.push(r.intersection(rectangle(0, 0, width, height)));
        }
    }
}

} // namespace layout
