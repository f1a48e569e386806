#include "layout/char_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "imgbase/arrays/narray-util.h"
#include "imgbase/arrays/quicksort.h"

namespace layout {

using arrays::floatarray;
using arrays::rectangle;
using arrays::rectarray;

namespace {

int clamped_width(const rectangle &r)
{
    return std::max(0, r.width());
}

int clamped_height(const rectangle &r)
{
    return std::max(0, r.height());
}

// Index of the largest bin from `first` on; `last_on_ties` picks the last of equal bins.
int largest_bin(const floatarray &bins, int first, bool last_on_ties)
{
    float best = -1.0f;
    int index = -1;
    for (int i = first; i < bins.length(); i++)
        if (bins[i] > best || (last_on_ties && bins[i] == best)) {
            best = bins[i];
            index = i;
        }
    return index;
}

// Ten times longer than wide.
bool thin(int w, int h)
{
    return w / h > 10 || h / w > 10;
}

// Whether an upright stroke has a letter close beside it on its rows: at
// least a third of its height, a quarter of its height away at most. A
// table's rule keeps its cells' padding from their text.
bool letter_beside(const rectangle &stroke, const rectarray &components)
{
    const int reach = stroke.height() / 4;
    for (const rectangle &c : components) {
        const int shared = std::min(c.y1, stroke.y1) - std::max(c.y0, stroke.y0);
        const int gap = std::max(c.x0 - stroke.x1, stroke.x0 - c.x1);
        if (c != stroke && 3 * c.height() >= stroke.height() && 2 * shared >= stroke.height() && gap <= reach)
            return true;
    }
    return false;
}

// A thin stroke no longer than two letters are high is a letter (the l and I
// of a sans-serif face), not a ruling; so is an upright one up to four letters
// high with a letter beside it (the l of a heading's larger face, which as a
// ruling would cut the heading in two).
bool ruling_stroke(const rectangle &r, int w, int h, int h0, const rectarray &components)
{
    if (!thin(w, h) || std::max(w, h) <= 2 * h0)
        return false;
    return w > h || h > 4 * h0 || !letter_beside(r, components);
}

} // namespace

CharStats::CharStats(const CharStats &other)
    : img_height(other.img_height), img_width(other.img_width), xheight(other.xheight),
      char_spacing(other.char_spacing), word_spacing(other.word_spacing), line_spacing(other.line_spacing),
      char_boxes(other.char_boxes), dots(other.dots), large_boxes(other.large_boxes)
{
}

CharStats &CharStats::operator=(const CharStats &other)
{
    if (this == &other)
        return *this;
    img_height = other.img_height;
    img_width = other.img_width;
    xheight = other.xheight;
    char_spacing = other.char_spacing;
    word_spacing = other.word_spacing;
    line_spacing = other.line_spacing;
    components.clear();
    arrays::narray_assign(char_boxes, other.char_boxes);
    arrays::narray_assign(dots, other.dots);
    arrays::narray_assign(large_boxes, other.large_boxes);
    return *this;
}

void CharStats::classify_components(const rectarray &boxes)
{
    // The process is not ended here: the caller's thread is one of several workers.
    if (boxes.length() == 0)
        arrays::fail("Empty connected components array. Aborting ...");
    img_width = boxes[0].x1;
    img_height = boxes[0].y1;
    for (int64_t i = 1; i < boxes.length(); i++)
        if (int64_t(clamped_width(boxes[i])) * clamped_height(boxes[i]) != 0)
            components.push(boxes[i]);

    floatarray widths, heights, wh, hh;
    for (const rectangle &r : components)
        heights.push(float(clamped_height(r)));
    histogram_range(hh, heights, 5, 200);
    const int h0 = arrays::argmax(hh);
    // The usual width is that of components at least half the usual height:
    // letters' widths spread over many values, and the specks of a picture
    // would otherwise outnumber any one of them and make whole letters "large".
    for (const rectangle &r : components)
        if (2 * clamped_height(r) >= h0)
            widths.push(float(clamped_width(r)));
    histogram_range(wh, widths, 5, 200);
    const int w0 = arrays::argmax(wh);

    for (const rectangle &r : components) {
        const int w = clamped_width(r), h = clamped_height(r);
        const int64_t area = int64_t(w) * h;
        if (area >= 2 * int64_t(h0)) {
            if (w < w0 / 2 && h < h0 / 2)
                dots.push(r);
            else if (ruling_stroke(r, w, h, h0, components) || w > 10 * w0 || h > 10 * h0)
                large_boxes.push(r);
            else
                char_boxes.push(r);
        } else if (area > h0 / 3) {
            dots.push(r);
        }
    }
}

void CharStats::compute_spacing()
{
    if (char_boxes.length() == 0) {
        std::fputs("No character boxes found! ...\n", stderr);
        return;
    }
    xheight = estimate_xheight(char_boxes);
    arrays::sort_by_y0(char_boxes);
    floatarray hgaps, vgaps, hh, vh;
    box_gaps(hgaps, vgaps, char_boxes);
    histogram(hh, hgaps);
    histogram(vh, vgaps);
    gauss1d(hh, 2.0f);
    gauss1d(vh, 2.0f);
    arrays::intarray peaks;
    find_peaks(peaks, hh, 1, 200, 0.0f);
    if (peaks.length() >= 2) {
        char_spacing = peaks[0];
        word_spacing = peaks[1];
    } else {
        char_spacing = xheight / 4;
        word_spacing = xheight / 2;
    }
    if (vh.length() > 0)
        line_spacing = largest_bin(vh, 0, false);
}

int CharStats::estimate_xheight(const rectarray &boxes)
{
    floatarray heights, hist;
    for (const rectangle &r : boxes)
        if (clamped_height(r) < 200)
            heights.push(float(clamped_height(r)));
    histogram(hist, heights);
    gauss1d(hist, 4.0f);
    return largest_bin(hist, 2, true);
}

void box_gaps(floatarray &hgaps, floatarray &vgaps, const rectarray &boxes)
{
    const int n = static_cast<int>(boxes.length());
    if (n == 0)
        return;
    const int s = (boxes[0].x0 == 0 && boxes[0].y0 == 0) ? 1 : 0;
    // Only neighbours starting less than 200 pixels past a box can give a gap that counts,
    // so each box looks at a window of the boxes sorted by x0 (y0) instead of at all of them.
    std::vector<int> by_x0, by_y0;
    for (int j = s; j < n; j++) {
        by_x0.push_back(j);
        by_y0.push_back(j);
    }
    std::sort(by_x0.begin(), by_x0.end(), [&](int a, int b) { return boxes[a].x0 < boxes[b].x0; });
    std::sort(by_y0.begin(), by_y0.end(), [&](int a, int b) { return boxes[a].y0 < boxes[b].y0; });
    auto nearest = [&](const std::vector<int> &order, auto start_of, auto end_of, auto across_overlap,
                       const rectangle &a) {
        float best = 10000.0f;
        auto first = std::upper_bound(order.begin(), order.end(), end_of(a),
                                      [&](int edge, int j) { return edge < start_of(boxes[j]); });
        for (auto it = first; it != order.end(); ++it) {
            const rectangle &b = boxes[*it];
            const long long gap = (long long)start_of(b) - end_of(a);
            if (gap >= 200)
                break;
            if (across_overlap(a, b))
                best = std::min(best, float(gap));
        }
        return best;
    };
    auto x0_of = [](const rectangle &r) { return r.x0; };
    auto x1_of = [](const rectangle &r) { return r.x1; };
    auto y0_of = [](const rectangle &r) { return r.y0; };
    auto y1_of = [](const rectangle &r) { return r.y1; };
    auto rows_touch = [](const rectangle &a, const rectangle &b) { return a.y1 >= b.y0 && b.y1 >= a.y0; };
    auto columns_touch = [](const rectangle &a, const rectangle &b) { return a.x1 >= b.x0 && b.x1 >= a.x0; };
    for (int i = s; i < n; i++) {
        const float mh = nearest(by_x0, x0_of, x1_of, rows_touch, boxes[i]);
        const float mv = nearest(by_y0, y0_of, y1_of, columns_touch, boxes[i]);
        if (mh != 0.0f && mh < 200.0f)
            hgaps.push(mh);
        if (mv != 0.0f && mv < 200.0f)
            vgaps.push(mv);
    }
}

floatarray &histogram_range(floatarray &out, const floatarray &values, int lo, int hi)
{
    out.clear();
    out.resize(hi + 1);
    arrays::fill_array(out, 0.0);
    for (float v : values)
        if (lo < v && v < hi)
            out[static_cast<int64_t>(v)] += 1.0f;
    return out;
}

floatarray &histogram(floatarray &out, const floatarray &values)
{
    out.clear();
    if (values.length() == 0)
        return out;
    const float m = arrays::array_max(values);
    if (!(arrays::array_min(values) >= 0.0f))
        arrays::fail("narray: index out of range");
    out.resize(static_cast<int>(m) + 1);
    arrays::fill_array(out, 0.0);
    for (float v : values)
        out[static_cast<int64_t>(v)] += 1.0f;
    return out;
}

void gauss1d(floatarray &a, float sigma)
{
    const int n = static_cast<int>(a.length());
    if (n == 0)
        return;
    const int r = static_cast<int>(3 * sigma) + 1;
    std::vector<float> kernel(2 * r + 1);
    for (int i = 0; i <= r; i++)
        kernel[r - i] = kernel[r + i] = static_cast<float>(std::exp(-double(i) * i * 0.5 / sigma / sigma));
    float sum = 0.0f;
    for (float k : kernel)
        sum += k;
    for (float &k : kernel)
        k /= sum;
    floatarray b(n);
    for (int i = 0; i < n; i++) {
        double total = 0.0;
        for (int j = 0; j <= 2 * r; j++)
            total += kernel[j] * a.data[std::clamp(i + j - r, 0, n - 1)];
        b.data[i] = static_cast<float>(total);
    }
    a.take(b);
}

void find_peaks(arrays::intarray &peaks, const floatarray &values, int start, int limit, float sigma)
{
    peaks.clear();
    floatarray t(values);
    if (sigma > 0)
        gauss1d(t, sigma);
    const int64_t end = std::min<int64_t>(limit, t.length() - 1);
    bool rising = false;
    for (int64_t i = std::max(start, 1); i < end; i++) {
        if (t[i] > t[i - 1])
            rising = true;
        if (rising && t[i] > t[i + 1]) {
            peaks.push(static_cast<int>(i));
            rising = false;
        }
    }
}

} // namespace layout
