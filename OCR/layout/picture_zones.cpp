#include "layout/picture_zones.h"

#include <algorithm>

namespace layout {

using arrays::rectangle;

namespace {

rectangle grown(const rectangle &r, int by)
{
    return rectangle(r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by);
}

rectangle unite(const rectangle &a, const rectangle &b)
{
    return rectangle(std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1));
}

// Takes into zone every box within reach of it; true when the zone grew.
bool take_in(rectangle &zone, const arrays::rectarray &boxes, int reach)
{
    bool grew = false;
    for (const rectangle &b : boxes) {
        if (b.empty() || !b.overlaps(grown(zone, reach)))
            continue;
        const rectangle joined = unite(zone, b);
        if (!(joined == zone)) {
            zone = joined;
            grew = true;
        }
    }
    return grew;
}

} // namespace

void grow_picture_zones(arrays::rectarray &images, const arrays::rectarray &char_boxes,
                        const arrays::rectarray &dots, int xheight)
{
    const int reach = xheight / 8, min_side = 8 * xheight;
    if (reach <= 0)
        return;
    for (rectangle &zone : images) {
        if (zone.width() < min_side || zone.height() < min_side)
            continue;
        bool grew = true;
        while (grew) {
            grew = take_in(zone, char_boxes, reach);
            grew = take_in(zone, dots, reach) || grew;
        }
    }
}

} // namespace layout
