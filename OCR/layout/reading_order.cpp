/*
 * Puts text lines in reading order by deciding for pairs of records which goes first and sorting
 * the result topologically. sort_lines turns lines into records on the sheared page, widens them
 * to the obstacles beside them, and adds the horizontal rulings as records of their own.
 * build_before_matrix then fills a bit matrix with the decisions, and visit_all searches it depth
 * first. The finishing order read backwards is the reading order, and record numbers lead back to
 * the lines because the rulings come after them.
 */
#include "layout/reading_order.h"

#include <algorithm>
#include <utility>

#include "layout/turned_gutters.h"

namespace layout {

using arrays::rectangle;
using Record = ReadingOrderByTopologicalSort::line;

namespace {

std::size_t words_per_row(int n)
{
    // Rounds up to whole words: 64 records need one word per row, 65 need two.
    return std::size_t(n + 63) / 64;
}

bool bit(const std::vector<std::uint64_t> &m, std::size_t row_words, int a, int b)
{
    return (m[std::size_t(a) * row_words + std::size_t(b) / 64] >> (b % 64)) & 1u;
}

void set_bit(std::vector<std::uint64_t> &m, std::size_t row_words, int a, int b)
{
    m[std::size_t(a) * row_words + std::size_t(b) / 64] |= std::uint64_t(1) << (b % 64);
}

bool overlap_x(const Record &a, const Record &b)
{
    return a.x1 >= b.x0 && b.x1 >= a.x0;
}

// The line on the page sheared by `shear` (x + shear * y): its box moved by
// its middle row, its baseline y = b + s x becoming y = (b + s x') / (1 + s shear).
Record from_line(const TextLine &l, double shear)
{
    const rectangle box = sheared(l.bbox, shear);
    // Offset and slope are both divided by this, which stays near 1 for small angles: slope 0.02
    // and shear -0.02 give 0.9996, so an offset of 1000 becomes about 1000.4.
    const float level = float(1.0 + double(l.slope) * shear);
    Record r;
    r.baseline_offset = l.baseline_offset / level;
    r.slope = l.slope / level;
    r.descender_depth = l.descender_depth;
    r.x0 = float(box.x0);
    r.x1 = float(box.x1);
    r.y0 = float(box.y0);
    r.y1 = float(box.y1);
    r.xheight = float(l.xheight);
    return r;
}

Record from_ruling(const rectangle &ruling, double shear)
{
    const rectangle R = sheared(ruling, shear);
    Record r;
    // A ruling has no baseline, so its middle height stands in for one, and it can lie between two
    // lines like any other record. The -1 values mark measures that a ruling lacks.
    r.baseline_offset = float((R.y0 + R.y1) / 2);
    r.slope = 0.0f;
    r.descender_depth = -1.0f;
    r.x0 = float(R.x0);
    r.x1 = float(R.x1);
    r.y0 = float(R.y0);
    r.y1 = float(R.y1);
    r.xheight = -1.0f;
    return r;
}

} // namespace

void extend_to_obstacles(std::vector<Record> &records, arrays::rectarray &obstacles, int page_width)
{
    const float page_right = float(page_width - 1);
    for (Record &r : records) {
        float left = 0.0f, right = page_right;
        bool has_left = false, has_right = false;
        for (int k = 0; k < obstacles.length(); k++) {
            const rectangle &o = obstacles[k];
            const int cx = (o.x0 + o.x1) / 2;
            const float y = r.baseline_offset + r.slope * float(cx);
            // An obstacle counts only if the baseline, taken at the obstacle's middle column,
            // passes strictly between its lower and upper edge.
            if (!(float(o.y0) < y && y < float(o.y1)))
                continue;
            // By its middle: on a turned page the dot after a list number
            // reaches into the separator between the numbers and the items.
            if (float(cx) <= (r.x0 + r.x1) * 0.5f) {
                left = std::max(left, float(o.x1));
                has_left = true;
            } else {
                right = std::min(right, float(o.x0));
                has_right = true;
            }
        }
        // A side with an obstacle gets the obstacle's edge even if that narrows the record. A side
        // without one goes out to the page edge, or stays where it is if it already lies beyond.
        r.x0 = has_left ? left : std::min(r.x0, 0.0f);
        r.x1 = has_right ? right : std::max(r.x1, page_right);
    }
}

std::vector<std::uint64_t> build_before_matrix(const std::vector<Record> &records)
{
    const int n = int(records.size());
    const std::size_t row = words_per_row(n);
    std::vector<std::uint64_t> before(std::size_t(n) * row, 0);
    // Which records overlap each record horizontally, to find one lying
    // between two others without scanning all of them.
    std::vector<std::uint64_t> overlapping(std::size_t(n) * row, 0);
    for (int i = 0; i < n; i++)
        for (int k = 0; k < n; k++)
            if (overlap_x(records[k], records[i]))
                set_bit(overlapping, row, i, k);

    for (int i = 0; i < n; i++) {
        // The diagonal bit does not disturb the search, since a record is marked before its own
        // row is read.
        set_bit(before, row, i, i);
        const Record &ri = records[i];
        for (int j = i + 1; j < n; j++) {
            const Record &rj = records[j];
            if (overlap_x(ri, rj)) {
                // Records that share some horizontal extent are ordered by y0, the greater first;
                // on equal y0 the one with the higher index goes first.
                if (ri.y0 > rj.y0)
                    set_bit(before, row, i, j);
                else
                    set_bit(before, row, j, i);
                continue;
            }
            const float lo = std::min(ri.baseline_offset, rj.baseline_offset);
            const float hi = std::max(ri.baseline_offset, rj.baseline_offset);
            bool between = false;
            for (std::size_t w = 0; w < row && !between; w++) {
                // The common bits are the records overlapping both i and j. Taking the lowest set
                // bit and clearing it visits just those: bit 3 of word 1 is record 67.
                std::uint64_t both = overlapping[std::size_t(i) * row + w] & overlapping[std::size_t(j) * row + w];
                while (both && !between) {
                    const int k = int(w * 64) + __builtin_ctzll(both);
                    both &= both - 1;
                    const float b = records[k].baseline_offset;
                    between = lo < b && b < hi;
                }
            }
            // A record whose baseline lies strictly between the two and which overlaps both, such
            // as a heading or a ruling across columns, leaves the pair undecided here; their order
            // then comes from other decisions or from the search.
            if (between)
                continue;
            if (ri.x1 >= rj.x0)
                set_bit(before, row, i, j);
            else
                set_bit(before, row, j, i);
        }
    }
    return before;
}

void ReadingOrderByTopologicalSort::visit_all(const std::vector<std::uint64_t> &before, int n)
{
    const std::size_t row = words_per_row(n);
    // Iterative depth-first search with the finishing order of the recursive
    // one: each frame remembers the next successor to try.
    std::vector<std::pair<int, int>> stack;
    for (int a = 0; a < n; a++) {
        if (marks[a] != 0)
            continue;
        marks[a] = ++visit_counter;
        stack.emplace_back(a, 0);
        while (!stack.empty()) {
            // These are references into the stack, so next must be stored before emplace_back,
            // which may move the frames.
            auto &[node, next] = stack.back();
            int b = next;
            while (b < n && !(bit(before, row, node, b) && marks[b] == 0))
                b++;
            if (b < n) {
                next = b + 1;
                marks[b] = ++visit_counter;
                stack.emplace_back(b, 0);
            } else {
                // A record finishes after the successors reached from it, so reading backwards
                // puts it ahead of them. If the decisions form a cycle, the marks still end the
                // search and each record finishes once.
                finish_order.push_back(node);
                stack.pop_back();
            }
        }
    }
}

void ReadingOrderByTopologicalSort::sort_lines(arrays::narray<TextLine> &lines, arrays::rectarray &separators,
                                               arrays::rectarray &horizontal_rulings,
                                               arrays::rectarray &vertical_rulings, CharStats &stats, double shear)
{
    visit_counter = 0;
    marks.clear();
    finish_order.clear();

    std::vector<Record> records;
    for (int i = 0; i < lines.length(); i++)
        records.push_back(from_line(lines[i], shear));
    if (records.size() < 2)
        return;

    arrays::rectarray obstacles;
    // The vertical rulings are given as they stand on the page and are sheared here; the
    // separators arrive sheared already.
    for (int i = 0; i < vertical_rulings.length(); i++)
        obstacles.push(sheared(vertical_rulings[i], shear));
    for (int i = 0; i < separators.length(); i++)
        obstacles.push(separators[i]);
    if (obstacles.length() > 0)
        extend_to_obstacles(records, obstacles, stats.img_width);

    // Added after the widening, so rulings keep their own extent and do not overlap lines they do
    // not reach.
    for (int i = 0; i < horizontal_rulings.length(); i++)
        records.push_back(from_ruling(horizontal_rulings[i], shear));

    const int n = int(records.size());
    std::vector<std::uint64_t> before = build_before_matrix(records);
    marks.assign(std::size_t(n), 0);
    visit_all(before, n);

    arrays::narray<TextLine> found;
    found.take(lines);
    // Records with no decision between them come out against their index order: finishing order 0,
    // 1, 2 gives 2, 1, 0.
    for (auto it = finish_order.rbegin(); it != finish_order.rend(); ++it)
        if (*it < found.length())  // the rulings, after the lines, are dropped
            lines.push(found[*it]);
}

} // namespace layout
