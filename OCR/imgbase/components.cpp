#include "imgbase/components.h"

#include <algorithm>
#include <vector>

#include "imgbase/arrays/narray-util.h"
#include "imgbase/union_find.h"

namespace imgbase {

namespace {

constexpr int kept_value = 0xffffff;

void require_two_dimensional(const arrays::intarray &image)
{
    if (image.dims[2] != 0)
        arrays::fail("narray: bad rank");
}

// Run r of an image's InkRuns is the labelling's set r + 1: the pixel scan
// starts a set at the top of each run, in this order.
template <class T, class IsInk>
InkRuns ink_runs(const T *data, int w, int h, IsInk is_ink)
{
    InkRuns ink;
    ink.column_start.reserve(size_t(w) + 1);
    ink.column_start.push_back(0);
    for (int x = 0; x < w; x++) {
        const T *column = data + int64_t(x) * h;
        int y = 0;
        for (;;) {
            while (y < h && !is_ink(column[y]))
                y++;
            if (y == h)
                break;
            const int top = y;
            while (y < h && is_ink(column[y]))
                y++;
            ink.runs.push_back({top, y});
        }
        ink.column_start.push_back(int64_t(ink.runs.size()));
    }
    return ink;
}

// Joins each run with the runs of the previous column it touches, from the top down, as the
// pixel scan does; the union-find roots come out the same. Components are numbered in
// ascending order of their roots: number[r + 1] is run r's component. Returns the count.
int number_components(const InkRuns &ink, bool four_connected, std::vector<int> &number)
{
    const int64_t sets = int64_t(ink.runs.size()) + 1;
    if (sets > 0x7fffffff)
        arrays::fail("narray: image too large");
    UnionFind forest(static_cast<int>(sets));
    const int reach = four_connected ? 0 : 1;
    const int columns = int(ink.column_start.size()) - 1;
    for (int x = 0; x < columns; x++) {
        const int64_t first = ink.column_start[x], end = ink.column_start[x + 1];
        int64_t above = x > 0 ? ink.column_start[x - 1] : first; // first run of the previous column still in reach
        for (int64_t r = first; r < end; r++) {
            const Run run = ink.runs[r];
            forest.make_set(int(r + 1));
            while (above < first && ink.runs[above].y1 + reach <= run.y0)
                above++;
            for (int64_t p = above; p < first && ink.runs[p].y0 < run.y1 + reach; p++)
                forest.union_sets(int(r + 1), int(p + 1));
        }
    }
    // The dense table also covers a root numbered 0xffffff, which the value-based
    // renumbering would leave alone.
    const int n = static_cast<int>(sets);
    number.assign(size_t(n), 0);
    for (int s = 1; s < n; s++)
        number[forest.find_set(s)] = 1;
    int count = 0;
    for (int s = 1; s < n; s++)
        if (number[s])
            number[s] = ++count;
    for (int s = 1; s < n; s++)
        number[s] = number[forest.find_set(s)];
    return count;
}

} // namespace

int label_components(arrays::intarray &image, bool four_connected)
{
    const int w = image.dims[0], h = image.dims[1];
    // Two-level first, as the pixel scan leaves an image it stops on.
    for (int &v : image)
        v = v != 0;
    require_two_dimensional(image);
    if (h == 0 && image.length() > 0)
        arrays::fail("trying to find a set that hasn't been created yet");
    const InkRuns ink = ink_runs(image.data, w, h, [](int v) { return v != 0; });
    std::vector<int> number;
    const int count = number_components(ink, four_connected, number);
    for (int x = 0; x < w; x++) {
        int *column = image.data + int64_t(x) * h;
        int y = 0;
        for (int64_t r = ink.column_start[x]; r < ink.column_start[x + 1]; r++) {
            const Run run = ink.runs[r];
            std::fill(column + y, column + run.y0, 0);
            std::fill(column + run.y0, column + run.y1, number[r + 1]);
            y = run.y1;
        }
        std::fill(column + y, column + h, 0);
    }
    return count + 1;
}

namespace {

template <class T, class IsInk>
void component_boxes(arrays::rectarray &boxes, const arrays::narray<T> &image, IsInk is_ink, bool four_connected)
{
    boxes.dealloc();
    if (image.length() == 0)
        return;
    if (image.rank() != 2)
        arrays::fail("narray: bad rank");
    const int w = image.dims[0], h = image.dims[1];
    const InkRuns runs = ink_runs(image.data, w, h, is_ink);
    if (runs.runs.empty())
        return;
    std::vector<int> number;
    boxes.resize(number_components(runs, four_connected, number) + 1);
    for (int x = 0; x < w; x++) {
        const int64_t first = runs.column_start[x], end = runs.column_start[x + 1];
        for (int64_t r = first; r < end; r++) {
            arrays::rectangle &box = boxes.data[number[r + 1]];
            box.include(x, runs.runs[r].y0);
            box.include(x, runs.runs[r].y1 - 1);
        }
        // Box 0 takes the background, as label 0 does in a label image.
        const int top = first < end && runs.runs[first].y0 == 0 ? runs.runs[first].y1 : 0;
        const int bottom = first < end && runs.runs[end - 1].y1 == h ? runs.runs[end - 1].y0 - 1 : h - 1;
        if (top <= bottom) {
            boxes.data[0].include(x, top);
            boxes.data[0].include(x, bottom);
        }
    }
}

} // namespace

void label_component_boxes(arrays::rectarray &boxes, const arrays::bytearray &page, const InkLevels &ink,
                           bool four_connected)
{
    component_boxes(boxes, page, [&ink](unsigned char v) { return ink[v]; }, four_connected);
}

int label_component_runs(InkRuns &runs, std::vector<int> &component, const arrays::bytearray &page,
                         const InkLevels &ink, bool four_connected)
{
    runs = {};
    component.clear();
    if (page.length() == 0)
        return 0;
    if (page.rank() != 2)
        arrays::fail("narray: bad rank");
    runs = ink_runs(page.data, page.dims[0], page.dims[1], [&ink](unsigned char v) { return ink[v]; });
    const int count = number_components(runs, four_connected, component);
    component.erase(component.begin());  // number_components counts sets from 1, runs from 0
    return count;
}

void label_component_boxes(arrays::rectarray &boxes, const arrays::intarray &labels, int value, bool four_connected)
{
    component_boxes(boxes, labels, [value](int v) { return v == value; }, four_connected);
}

int compact_labels(arrays::intarray &image, int start)
{
    auto renumbered = [](int v) { return v != 0 && v != kept_value; };
    bool any = false;
    int lo = 0, hi = 0;
    for (int v : image) {
        if (!renumbered(v))
            continue;
        if (!any || v < lo)
            lo = v;
        if (!any || v > hi)
            hi = v;
        any = true;
    }
    if (!any)
        return start;

    const int64_t range = int64_t(hi) - lo + 1;
    if (range <= std::max<int64_t>(image.length(), 1 << 16)) {
        // Dense table indexed by value.
        std::vector<int> number(range, 0);
        for (int v : image)
            if (renumbered(v))
                number[v - lo] = 1;
        int next = start;
        for (int &n : number)
            if (n)
                n = next++;
        for (int &v : image)
            if (renumbered(v))
                v = number[v - lo];
        return next;
    }
    std::vector<int> distinct;
    for (int v : image)
        if (renumbered(v))
            distinct.push_back(v);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (int &v : image)
        if (renumbered(v))
            v = start + static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin());
    return start + static_cast<int>(distinct.size());
}

void label_bounding_boxes(arrays::rectarray &boxes, const arrays::intarray &labels)
{
    boxes.dealloc();
    if (labels.length() == 0)
        return;
    const int m = arrays::array_max(labels);
    if (m <= 0)
        return;
    boxes.resize(m + 1);
    require_two_dimensional(labels);
    const int w = labels.dims[0], h = labels.dims[1];
    for (int x = 0; x < w; x++) {
        const int *column = labels.data + int64_t(x) * h;
        for (int y = 0; y < h;) {
            const int v = column[y];
            if (v < 0) // outside the contract: refuse instead of writing before the list
                arrays::fail("narray: index out of range");
            int end = y + 1;
            while (end < h && column[end] == v)
                end++;
            // A run's two ends extend the box as far as all of its pixels would.
            boxes.data[v].include(x, y);
            boxes.data[v].include(x, end - 1);
            y = end;
        }
    }
}

} // namespace imgbase
