/*
 * Sorts large boxes by shape into rulings and images, and groups text lines into columns. extract
 * judges by the box alone, so a slightly turned rule lands among the images; take_turned_rulings
 * then looks at its ink and moves it to the horizontal rulings. compute_column_boxes works
 * separately on line boxes in reading order and starts a new column where an obstacle comes
 * between.
 */
#include "layout/rulings.h"

#include <algorithm>

#include "layout/component_slices.h"

namespace layout {

using arrays::rectangle;

namespace {

// A line box drawn in, so that lines merely touching an obstacle do not count.
rectangle shrink(const rectangle &b)
{
    return rectangle(b.x0 + 10, b.y0 + 2, b.x1 - 10, b.y1 - 2);
}

bool contains(const rectangle &r, int x, int y)
{
    return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1;
}

} // namespace

void ExtractRulings::extract(arrays::rectarray &horizontal, arrays::rectarray &vertical, arrays::rectarray &images,
                             arrays::rectarray &boxes, int xheight)
{
    const int t = 2 * xheight;
    for (int i = 0; i < boxes.length(); i++) {
        const rectangle &b = boxes[i];
        const int w = std::max(0, b.x1 - b.x0);
        const int h = std::max(0, b.y1 - b.y0);
        // With an x-height of 20 the limit is 40: a box 10 by 300 is vertical and 300 by 10
        // horizontal. Boxes small both ways, or exactly 40 in one of them, go to images.
        if (w < t && h > t)
            vertical.push(b);
        else if (w > t && h < t)
            horizontal.push(b);
        else
            images.push(b);
    }
}

void take_turned_rulings(arrays::rectarray &horizontal, arrays::rectarray &images, arrays::rectarray &ruling_ink,
                         const arrays::bytearray &page, const imgbase::InkLevels &ink, int xheight)
{
    if (xheight <= 0)
        return;
    const int t = 2 * xheight;
    arrays::rectarray kept;
    for (const rectangle &b : images) {
        // tan(2 degrees) is 7/200.
        const bool shaped = b.width() > t && b.height() >= t && b.height() <= t + int(int64_t(b.width()) * 7 / 200);
        const arrays::rectarray slices = shaped ? component_slices(page, ink, b, b.width() / 2, xheight) : arrays::rectarray();
        const bool thin = slices.length() > 0 &&
                          std::all_of(slices.begin(), slices.end(), [&](const rectangle &s) { return s.height() < xheight; });
        if (!thin) {
            kept.push(b);
            continue;
        }
        horizontal.push(b);
        for (const rectangle &s : slices)
            ruling_ink.push(s);
    }
    images = kept;
}

void compute_column_boxes(arrays::rectarray &columns, arrays::rectarray &lines, arrays::rectarray &obstacles)
{
    if (lines.length() == 0)
        return;
    if (obstacles.length() == 0) {
        rectangle all;
        for (int i = 0; i < lines.length(); i++)
            all = all.united(lines[i]);
        columns.push(all);
        return;
    }
    rectangle current = lines[0];
    rectangle reach = shrink(lines[0]);
    for (int i = 1; i < lines.length(); i++) {
        const rectangle &L = lines[i];
        // reach gathers the drawn-in lines of the current column, so an obstacle in the space
        // between two lines is hit as well.
        reach = reach.united(shrink(L));
        int hit = -1;
        for (int k = 0; k < obstacles.length(); k++) {
            const rectangle &O = obstacles[k];
            if (O.x1 >= reach.x0 && O.x0 <= reach.x1 && O.y1 >= reach.y0 && O.y0 <= reach.y1) {
                hit = k;
                break;
            }
        }
        bool starts_in_line = false;
        if (hit >= 0) {
            const rectangle &O = obstacles[hit];
            const int cx = (O.x0 + O.x1) / 2;
            // An obstacle whose y1 edge falls inside this line does not split the column here, and
            // the line still joins it.
            if (!contains(L, cx, O.y1)) {
                starts_in_line = contains(L, cx, O.y0);
                columns.push(current);
                current = L;
                // If the obstacle's y0 edge lies inside this line, reach starts empty; otherwise
                // the same obstacle would be hit again at the next line.
                reach = starts_in_line ? rectangle() : shrink(L);
                continue;
            }
        }
        current = current.united(L);
    }
    columns.push(current);
}

} // namespace layout
