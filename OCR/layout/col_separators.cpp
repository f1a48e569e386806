#include "layout/col_separators.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "imgbase/arrays/heap.h"

namespace layout {

using arrays::rectangle;

namespace {

// Character boxes from s on touching the gutter r moved sideways by shift.
int boxes_beside(const arrays::rectarray &chars, int s, const rectangle &r, int shift, int t)
{
    const rectangle probe(r.x0 + shift, r.y0 + t, r.x1 + shift, r.y1 - t);
    int n = 0;
    for (int i = s; i < chars.length(); i++)
        n += chars[i].overlaps(probe);
    return n;
}

// Rulings joined with the pieces that go on from their ends, nearly level:
// blur and noise break a scanned ruling into pieces a few letters apart.
std::vector<rectangle> joined_rulings(const arrays::rectarray &rulings, int xheight)
{
    std::vector<rectangle> pieces(rulings.begin(), rulings.end());
    std::sort(pieces.begin(), pieces.end(), [](const rectangle &a, const rectangle &b) { return a.x0 < b.x0; });
    std::vector<rectangle> joined, last_piece;
    for (const rectangle &p : pieces) {
        size_t i = 0;
        while (i < joined.size() && !(p.x0 >= last_piece[i].x1 - xheight && p.x0 - last_piece[i].x1 <= 2 * xheight &&
                                      std::abs((p.y0 + p.y1) - (last_piece[i].y0 + last_piece[i].y1)) <= xheight))
            i++;
        if (i == joined.size()) {
            joined.push_back(p);
            last_piece.push_back(p);
        } else {
            joined[i] = joined[i].united(p);
            last_piece[i] = p;
        }
    }
    return joined;
}

bool same_ends(const rectangle &a, const rectangle &b, int xheight)
{
    return std::abs(a.x0 - b.x0) <= xheight && std::abs(a.x1 - b.x1) <= xheight;
}

// The stretches of a separator to cut: from a row over the first of each
// run of two or more rulings across it, a table's rows apart at most, to the
// last, or to the next of the same ends however far, as the rule under a
// table whose rows are not ruled. Rulings alone further apart, as a page's
// header and footer rules, are no table's.
std::vector<std::pair<int, int>> ruled_rows_across(const rectangle &s, const std::vector<rectangle> &rulings, int xheight)
{
    const int most_rows_apart = 16 * xheight, highest_head = 4 * xheight;
    // A table's top rule may lie over the separator, which its head stops.
    std::vector<rectangle> across;
    for (const rectangle &r : rulings)
        if (r.x0 <= s.x0 - xheight && r.x1 >= s.x1 + xheight && r.y1 >= s.y0 - highest_head && r.y0 <= s.y1 + xheight)
            across.push_back(r);
    std::sort(across.begin(), across.end(), [](const rectangle &a, const rectangle &b) { return a.y0 < b.y0; });
    std::vector<std::pair<int, int>> cuts;
    for (size_t first = 0, next; first < across.size(); first = next) {
        int row = highest_head;
        for (next = first + 1; next < across.size() && across[next].y0 - across[next - 1].y0 <= most_rows_apart; next++)
            row = std::min(row, across[next].y0 - across[next - 1].y0);
        if (next - first < 2)
            continue;
        if (next < across.size() && same_ends(across[next], across[next - 1], xheight))
            next++;
        int last = INT_MIN;
        for (size_t i = first; i < next; i++)
            last = std::max(last, across[i].y1);
        cuts.emplace_back(across[first].y0 - row, last);
    }
    return cuts;
}

} // namespace

void cut_separators_at_ruled_rows(arrays::rectarray &separators, const arrays::rectarray &rulings, int xheight)
{
    const std::vector<rectangle> joined = joined_rulings(rulings, xheight);
    arrays::rectarray kept;
    for (const rectangle &s : separators) {
        int top = s.y0;
        for (const auto &[from, to] : ruled_rows_across(s, joined, xheight)) {
            if (from - top > xheight)
                kept.push(rectangle(s.x0, top, s.x1, from));
            top = std::max(top, to);
        }
        if (s.y1 - top > xheight)
            kept.push(rectangle(s.x0, top, s.x1, s.y1));
    }
    arrays::narray_assign(separators, kept);
}

void ColSeparators::find_candidates(arrays::rectarray &candidates, arrays::rectarray &whitespace, CharStats &stats)
{
    arrays::rectarray &chars = stats.char_boxes;
    const int n = chars.length();
    const int thr = std::max(gap_floor, std::min(stats.word_spacing, gap_ceiling));
    const int t = stats.xheight >> 1;
    const int s = (n > 0 && chars[0].x0 == 0 && chars[0].y0 == 0) ? 1 : 0;
    for (int k = 0; k < whitespace.length(); k++) {
        const rectangle &r = whitespace[k];
        if (!(double(r.height()) / double(r.width()) > min_gutter_aspect))
            continue;
        if (!(float(std::max(0, r.width())) > float(thr) * width_factor))
            continue;
        const int left = boxes_beside(chars, s, r, -t, t);
        const int right = boxes_beside(chars, s, r, t, t);
        bool gutter = std::max(left, right) >= min_chars_one_side && std::min(left, right) >= min_chars_each_side;
        if (!gutter && std::max(left, right) >= min_chars_one_side) {
            // Text aligned along one side; the other side's lines may end
            // short of the gutter (a ragged edge), so they are looked for
            // within the gutter's own width.
            const int reach = std::max(t, r.width());
            const int ragged = left > right ? boxes_beside(chars, s, r, reach, t) : boxes_beside(chars, s, r, -reach, t);
            gutter = ragged >= min_chars_ragged_side;
        }
        if (gutter)
            candidates.push(r);
    }
}

void ColSeparators::suppress_overlaps(arrays::rectarray &separators, arrays::rectarray &candidates)
{
    heap<rectangle, 1> queue;
    for (int i = 0; i < candidates.length(); i++)
        queue.insert(candidates[i], double(std::max(0, candidates[i].height())));
    arrays::rectarray accepted;
    const int m = queue.length();
    for (int k = 0; k < m; k++) {
        rectangle c = queue.extract_max();
        bool covered = false;
        for (int a = 0; a < accepted.length(); a++) {
            if (c.fraction_covered_by(accepted[a]) > 0.3f) {
                covered = true;
                break;
            }
        }
        if (!covered)
            accepted.push(c);
    }
    separators.clear();
    for (int a = 0; a < accepted.length(); a++)
        separators.push(accepted[a]);
}

} // namespace layout
