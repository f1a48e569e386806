#include "layout/col_separators.h"

#include <algorithm>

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

} // namespace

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
