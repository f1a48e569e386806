/*
 * Turns the image boxes large enough to be pictures into zones that also hold the specks around
 * them. Overlapping pictures are merged first, then each zone is cut into slices of its ink, and
 * the slices spread to nearby character boxes and dots through a list sorted by left edge. Lines
 * lying wholly within a zone can be dropped afterwards, which relies on the zones having been
 * grown already.
 */
#include "layout/picture_zones.h"

#include <algorithm>
#include <vector>

#include "layout/component_slices.h"

namespace layout {

using arrays::rectangle;
using arrays::rectarray;

namespace {

rectangle grown(const rectangle &r, int by)
{
    return rectangle(r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by);
}

// Boxes sorted by their left edge, so that those near a piece are found
// without going through the page.
struct SortedBoxes {
    rectarray boxes;
    // Shared by the zones of one page, so a box within reach of two pictures goes to the one grown
    // first.
    std::vector<bool> taken;
    int widest = 0;

    SortedBoxes(const rectarray &char_boxes, const rectarray &dots)
    {
        std::vector<rectangle> all;
        for (const rectarray *list : {&char_boxes, &dots})
            for (const rectangle &b : *list)
                if (!b.empty())
                    all.push_back(b);
        std::ranges::sort(all, {}, &rectangle::x0);
        for (const rectangle &b : all) {
            boxes.push(b);
            widest = std::max(widest, b.width());
        }
        taken.assign(all.size(), false);
    }

    // Index of the first box whose left edge is at x or beyond.
    int64_t first_from(int x) const
    {
        int64_t lo = 0, hi = boxes.length();
        while (lo < hi) {
            const int64_t mid = (lo + hi) / 2;
            if (boxes[mid].x0 < x)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
};

// Takes into the zone every box within reach of its pieces, and every box
// within reach of those, as pieces of its own.
void take_in(rectangle &zone, rectarray &pieces, SortedBoxes &near, int reach)
{
    // pieces grows while it is walked, so a box taken in is later searched around in its turn; the
    // loop ends when no untaken box is in reach.
    for (int64_t next = 0; next < pieces.length(); next++) {
        const rectangle around = grown(pieces[next], reach);
        // A box starting more than widest to the left cannot reach the piece: with around.x0 at
        // 500 and widest 40, the scan can begin at 460.
        for (int64_t i = near.first_from(around.x0 - near.widest); i < near.boxes.length(); i++) {
            const rectangle &b = near.boxes[i];
            if (b.x0 > around.x1)
                break;
            if (near.taken[size_t(i)] || !b.overlaps(around))
                continue;
            near.taken[size_t(i)] = true;
            zone = zone.united(b);
            pieces.push(b);
        }
    }
}

// A photograph binarises into several large blobs whose boxes overlap: one
// picture.
void merge_overlapping_pictures(rectarray &images, int xheight)
{
    std::vector<rectangle> all(images.begin(), images.end());
    // The search starts over after each merge, because the united box may now overlap one that was
    // already passed over.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < all.size() && !merged; i++)
            for (size_t j = i + 1; j < all.size() && !merged; j++)
                if (is_picture(all[i], xheight) && is_picture(all[j], xheight) && all[i].overlaps(all[j])) {
                    all[i] = all[i].united(all[j]);
                    all.erase(all.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    images.clear();
    for (const rectangle &r : all)
        images.push(r);
}

} // namespace

bool is_picture(const rectangle &image, int xheight)
{
    // With an x-height of 20 a picture needs 160 pixels each way. Below 8 the division gives 0 and
    // no box counts as a picture, so the reach of xheight / 8 is at least 1 wherever a zone is
    // grown.
    return xheight / 8 > 0 && image.width() >= 8 * xheight && image.height() >= 8 * xheight;
}

void grow_picture_zones(rectarray &images, rectarray &pieces, const arrays::bytearray &page,
                        const imgbase::InkLevels &ink, const rectarray &char_boxes, const rectarray &dots,
                        int xheight)
{
    merge_overlapping_pictures(images, xheight);
    SortedBoxes near(char_boxes, dots);
    for (rectangle &zone : images) {
        if (!is_picture(zone, xheight))
            continue;
        // The slices are taken from the zone's box before take_in widens it.
        rectarray own = component_slices(page, ink, zone, 8 * xheight, xheight);
        take_in(zone, own, near, xheight / 8);
        for (const rectangle &p : own)
            pieces.push(p);
    }
}

void drop_lines_inside_pictures(arrays::narray<TextLine> &lines, const rectarray &images, int xheight)
{
    arrays::narray<TextLine> kept;
    for (const TextLine &line : lines)
        if (std::none_of(images.begin(), images.end(), [&](const rectangle &zone) {
                return is_picture(zone, xheight) && line.bbox.fraction_covered_by(zone) >= 1.0f;
            }))
            kept.push(line);
    lines = kept;
}

} // namespace layout
