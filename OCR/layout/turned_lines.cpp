#include "layout/turned_lines.h"

#include <algorithm>
#include <cmath>

namespace layout {

using arrays::rectangle;
using arrays::rectarray;

namespace {

// A box moved by -shear x its middle column, and `lift` up so that no row
// goes below 0.
rectangle levelled(const rectangle &box, double shear, int lift)
{
    const int dy = lift - int(std::lround(shear * (box.x0 + box.x1) * 0.5));
    return rectangle(box.x0, box.y0 + dy, box.x1, box.y1 + dy);
}

// The rows a box covers when every column of it moves by shear x the column,
// and by `dy`.
rectangle sheared_cover(const rectangle &box, double shear, int dy)
{
    const double a = shear * box.x0, b = shear * box.x1;
    return rectangle(box.x0, int(std::floor(box.y0 + std::min(a, b))) + dy, box.x1,
                     int(std::ceil(box.y1 + std::max(a, b))) + dy);
}

} // namespace

void extract_level_lines(CTextlineRAST &finder, arrays::narray<TextLine> &lines, rectarray &obstacles,
                         arrays::autodel<CharStats> &stats, double shear)
{
    if (shear == 0) {
        finder.extract_lines(lines, obstacles, stats);
        return;
    }
    // The line search looks for baselines from row 0 to the page's height.
    const int reach = int(std::ceil(std::fabs(shear) * stats->img_width));
    const int lift = shear > 0 ? reach : 0;
    arrays::autodel<CharStats> level(new CharStats(*stats));
    level->img_height += reach;
    for (rectangle &box : level->char_boxes)
        box = levelled(box, shear, lift);
    for (rectangle &dot : level->dots)
        dot = levelled(dot, shear, lift);
    rectarray level_obstacles;
    for (const rectangle &o : obstacles)  // an obstacle covers all of its own rows
        level_obstacles.push(sheared_cover(o, -shear, lift));
    finder.extract_lines(lines, level_obstacles, level);
    for (TextLine &line : lines) {
        line.bbox = sheared_cover(line.bbox, shear, -lift);
        line.baseline_offset -= float(lift);
        line.slope += float(shear);
    }
}

} // namespace layout
