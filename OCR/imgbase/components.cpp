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

// One column against the previous one. `cur` carries the set of the run above and is always
// a root when read: every union is followed by a find. So a neighbour already holding `cur`
// needs no union, and the pixel is written once, with the set it ends up in.
void label_column(UnionFind &forest, int *column, const int *previous, int h, bool four_connected, int &next)
{
    int cur = 0;
    const int reach = four_connected ? 0 : 1;
    for (int y = 0; y < h; y++) {
        if (column[y] == 0) {
            cur = 0;
            continue;
        }
        if (cur == 0) {
            forest.make_set(next);
            cur = next++;
        }
        if (previous) {
            for (int ny = std::max(y - reach, 0); ny <= std::min(y + reach, h - 1); ny++) {
                const int nb = previous[ny];
                if (nb != 0 && nb != cur) {
                    forest.union_sets(cur, nb);
                    cur = forest.find_set(cur);
                }
            }
        }
        column[y] = cur;
    }
}

} // namespace

int label_components(arrays::intarray &image, bool four_connected)
{
    const int w = image.dims[0], h = image.dims[1];
    // A set starts only at the top of a vertical run, so the runs counted while the image is
    // made two-level size the forest exactly: nothing allocates while labelling, and a text
    // page needs a small fraction of the worst case of (h + 1) / 2 runs a column.
    int64_t runs = 0;
    int above = 0;
    for (int64_t i = 0, y = 0; i < image.length(); i++, y++) {
        if (y == h) { // next column
            y = 0;
            above = 0;
        }
        const int ink = image.data[i] != 0;
        image.data[i] = ink;
        runs += ink & !above;
        above = ink;
    }
    const int64_t set_bound = runs + 1;
    if (set_bound > 0x7fffffff)
        arrays::fail("narray: image too large");
    require_two_dimensional(image);
    if (h == 0 && image.length() > 0)
        arrays::fail("trying to find a set that hasn't been created yet");

    UnionFind forest(static_cast<int>(set_bound));
    int next = 1;
    for (int x = 0; x < w; x++) {
        int *column = image.data + int64_t(x) * h;
        label_column(forest, column, x > 0 ? column - h : nullptr, h, four_connected, next);
    }

    // Component numbers follow the ascending order of the roots. The dense table also covers
    // a root numbered 0xffffff, which the value-based renumbering would leave alone.
    std::vector<int> label_of_set(next, 0);
    for (int s = 1; s < next; s++)
        label_of_set[forest.find_set(s)] = 1;
    int count = 0;
    for (int s = 1; s < next; s++)
        if (label_of_set[s])
            label_of_set[s] = ++count;
    for (int s = 1; s < next; s++)
        label_of_set[s] = label_of_set[forest.find_set(s)];
    for (int &v : image)
        v = label_of_set[v];
    return count + 1;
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
