#include "layout/textline_rast.h"

#include <algorithm>
#include <cmath>

#include "imgbase/arrays/quicksort.h"

namespace layout {

using arrays::rectangle;

namespace {

// Share of the box's area inside r, -1 for a box without area.
double overlap(const rectangle &box, const rectangle &r)
{
    const std::int64_t area = box.area();
    if (area == 0)
        return -1.0;
    return double(box.intersection(r).area()) / double(area);
}

} // namespace

CTextlineRAST::CTextlineRAST()
{
    set_defaults();
}

void CTextlineRAST::set_defaults()
{
    CTextlineRASTBasic::set_defaults();
    absorb_overlap = 0.9f;
    tall_box_factor = 3.1f;
    absorb_margin = 30;
    min_xheight = 5;
}

void CTextlineRAST::extract_lines(arrays::narray<TextLine> &out, arrays::rectarray &page_obstacles,
                                  arrays::autodel<CharStats> &stats_holder)
{
    CharStats &stats = *stats_holder;
    arrays::rectarray &chars = stats.char_boxes;
    if (chars.length() <= 1)
        return;
    // 30 pixels suit x-heights up to 25 (300 dpi); a lone letter at the end of
    // a line at 600 dpi is wider than that.
    absorb_margin = std::min(std::max(absorb_margin, stats.xheight * 6 / 5), int(stats.word_spacing * 1.5));
    page_xheight = stats.xheight;
    lines.clear();
    boxes.clear();
    dots.clear();
    for (int i = 0; i < chars.length(); i++) {
        bool on_obstacle = false;
        for (int k = 0; k < page_obstacles.length() && !on_obstacle; k++)
            on_obstacle = overlap(chars[i], page_obstacles[k]) > 0.5;
        if (!on_obstacle)
            boxes.push(chars[i]);
    }
    for (int i = 0; i < stats.dots.length(); i++)
        dots.push(stats.dots[i]);
    dots_used.resize(dots.length());
    for (int i = 0; i < dots_used.length(); i++)
        dots_used[i] = false;
    for (int k = 0; k < page_obstacles.length(); k++)
        obstacles.push(page_obstacles[k]);
    // Lines whose baseline lies above 6000 pixels would be out of reach on
    // tall pages; the range grows with the page.
    initial_box[0].hi = std::max(initial_box[0].hi, double(stats.img_height));
    // Ascenders rise more than 20 pixels above the x-height at 600 dpi; the
    // range of the second line grows with the page's x-height.
    initial_box[2].hi = std::max(initial_box[2].hi, 0.75 * stats.xheight);
    // 5 pixels hold the tops of "t" and of the taller ascenders on one line
    // for x-heights up to 25 (300 dpi); at 600 dpi they lie twice as far apart
    // and a lone ascender would fall out of the fit.
    influence_radius = std::max(influence_radius, stats.xheight / 5.0);
    arrays::sort_by_x0(boxes);
    // Text pages take about 1000 box evaluations per box.
    max_box_evaluations = 4000LL * boxes.length() + 10000000;

    prepare_search();
    run_search();
    out = lines;
}

void CTextlineRAST::accept_line(StateId id)
{
    const std::pmr::vector<int> &matches = state(id).matches;
    arrays::rectarray matched;
    for (int i : matches) {
        used[i] = true;
        matched.push(boxes[i]);
    }
    const int xh = CharStats::estimate_xheight(matched);
    if (xh <= min_xheight) {
        release(id);
        return;
    }
    const vecni &p = state(id).params;
    TextLine line;
    line.baseline_offset = float((p.v[0].lo + p.v[0].hi) * 0.5);
    line.slope = float((p.v[1].lo + p.v[1].hi) * 0.5);
    line.descender_depth = float((p.v[2].lo + p.v[2].hi) * 0.5);
    line.xheight = xh;

    rectangle bbox;
    for (int i : matches) {
        const rectangle &b = boxes[i];
        if (float(xh) * tall_box_factor < float(b.y1 - b.y0)) {
            used[i] = false;
            continue;
        }
        bbox = bbox.united(b);
    }
    // 3 pixels suit x-heights up to about 20 (300 dpi); at 600 dpi ascenders
    // the line's fit missed stick out twice as far.
    const int grow_y = std::max(3, xh / 6);
    rectangle grown(bbox.x0 - absorb_margin, bbox.y0 - grow_y, bbox.x1 + absorb_margin, bbox.y1 + grow_y);
    // The fit follows the tops of the x-height letters, and the page's
    // baseline lies an x-height beyond them. A comma hangs below that by
    // about a third of an x-height, further than the margin reaches on a line
    // without descenders; half an x-height stays clear of the next line's
    // ascenders and accents. The line's own x-height can be an ascender's.
    const double furthest_fit = line.baseline_offset + std::max(line.slope * bbox.x0, line.slope * bbox.x1);
    grown.y1 = std::max(grown.y1, int(std::floor(furthest_fit + 1.5 * page_xheight)));
    for (int i = 0; i < boxes.length(); i++) {
        if (!used[i] && overlap(boxes[i], grown) > double(absorb_overlap)) {
            bbox = bbox.united(boxes[i]);
            used[i] = true;
        }
    }
    for (int i = 0; i < dots.length(); i++) {
        if (!dots_used[i] && overlap(dots[i], grown) > double(absorb_overlap)) {
            bbox = bbox.united(dots[i]);
            dots_used[i] = true;
        }
    }
    line.bbox = bbox;
    lines.push(line);
    keep_result(id);
}

} // namespace layout
