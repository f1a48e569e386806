/*
 * Segments a page image into text lines, columns, separators, rulings and pictures, and writes
 * them as a label image. Grey levels are first split into ink and paper, and the boxes of the
 * connected ink give the x-height by which later steps measure. Separators, rulings and picture
 * pieces become obstacles for the line finder; the lines found are put in reading order, grouped
 * into columns and encoded. Separators are kept twice, as they stand on the page and sheared
 * upright, the second set serving the ordering of lines. The steps depend on their order, since
 * several of them change the lists that later ones read.
 */
#include "layout/segment_page.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "imgbase/arrays/autodel.h"
#include "imgbase/components.h"
#include "layout/char_stats.h"
#include "layout/col_separators.h"
#include "layout/color_encode_layout.h"
#include "layout/global_params.h"
#include "layout/light_letters.h"
#include "layout/picture_zones.h"
#include "layout/reading_order.h"
#include "layout/rulings.h"
#include "layout/textline_rast.h"
#include "layout/tint_bands.h"
#include "layout/tone_edges.h"
#include "layout/turned_gutters.h"
#include "layout/turned_lines.h"

namespace layout {

using arrays::autodel;
using arrays::bytearray;
using arrays::intarray;
using arrays::rectangle;
using arrays::rectarray;

namespace {

void append(rectarray &to, const rectarray &from)
{
    for (const rectangle &r : from)
        to.push(r);
}

rectarray clipped_to(const rectarray &boxes, int width, int height)
{
    rectarray out;
    // Obstacles come from the caller and may reach outside the page.
    const rectangle page(0, 0, width, height);
    for (const rectangle &b : boxes)
        out.push(b.intersection(page));
    return out;
}

// gap_factor x-heights, saturated instead of overflowing.
int max_gap_of(int gap_factor, int xheight)
{
    // Multiplied in 64 bits: a factor of 10 and an x-height of 20 give 200, while a huge factor
    // stops at INT_MAX.
    long long gap = static_cast<long long>(gap_factor) * xheight;
    return int(std::clamp<long long>(gap, INT_MIN, INT_MAX));
}

void print_layout(const arrays::narray<TextLine> &lines, const rectarray &columns)
{
    // One write, so that pages segmented in parallel do not interleave.
    std::string text;
    char buffer[200];
    for (const TextLine &l : lines) {
        std::snprintf(buffer, sizeof buffer, "%d %d %d %d ", l.bbox.x0, l.bbox.y0, l.bbox.x1, l.bbox.y1);
        text += buffer;
        std::snprintf(buffer, sizeof buffer, "%.3f %f %.2f %d\n", l.baseline_offset, l.slope, l.descender_depth,
                      l.xheight);
        text += buffer;
    }
    for (const rectangle &c : columns) {
        std::snprintf(buffer, sizeof buffer, "%d %d %d %d\n", c.x0, c.y0, c.x1, c.y1);
        text += buffer;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace

imgbase::InkLevels ink_levels_of(const bytearray &page)
{
    // Four tallies, so that runs of equal pixels do not wait on one counter.
    int64_t tally[4][256] = {};
    const int64_t n = page.length();
    const unsigned char *in = page.data;
    int64_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; k++)
            tally[k][in[i + k]]++;
    for (; i < n; i++)
        tally[0][in[i]]++;
    int64_t count[256];
    for (int v = 0; v < 256; v++)
        count[v] = tally[0][v] + tally[1][v] + tally[2][v] + tally[3][v];

    imgbase::InkLevels ink{};
    // Without pixels the searches below would find no level in use and run off the table.
    if (n == 0)
        return ink;
    int lo = 0, hi = 255;
    while (count[lo] == 0)
        lo++;
    while (count[hi] == 0)
        hi--;
    // The threshold is halfway between the darkest and brightest level present, however rare they
    // are: levels 20 to 240 give 130. A mostly bright page then has ink at 0 to 130, any other at
    // 130 to 255.
    const float t = (float(lo) + float(hi)) * 0.5f;
    // A page is taken as mostly bright when most pixels lie above the
    // threshold, so that dark scans without pure black still find their text.
    int64_t bright = 0;
    for (int v = 0; v < 256; v++)
        if (float(v) > t)
            bright += count[v];
    const bool mostly_bright = bright > n / 2;
    for (int v = 0; v < 256; v++)
        ink[v] = mostly_bright ? float(v) <= t : float(v) >= t;
    return ink;
}

void binarize_page(bytearray &out, const bytearray &page)
{
    // The table is complete before the first pixel is written, so out and page may be the same
    // array.
    const imgbase::InkLevels ink = ink_levels_of(page);
    if (&out != &page)
        arrays::resize_like(out, page);
    for (int64_t i = 0; i < page.length(); i++)
        out.data[i] = ink[page.data[i]] ? 255 : 0;
}

void binarize_page(bytearray &page)
{
    binarize_page(page, page);
}

SegmentPageByRAST::SegmentPageByRAST()
{
    max_results = ParamRef(this, "max_results", 1000, "maximum number of results");
    gap_factor = ParamRef(this, "gap_factor", 10, "size of gap in xheights");
    use_four_line_model = ParamRef(this, "use_four_line_model", 0, "use four line text model");
    all_pixels = ParamRef(this, "all_pixels", 0, "label all pixels in the segmentation");
}

void SegmentPageByRAST::label_page(intarray &out, bytearray &page)
{
    rectarray none;
    label_page_with_obstacles(out, page, none);
}

void SegmentPageByRAST::label_page_with_obstacles(intarray &out, bytearray &given_page, rectarray &extra_obstacles)
{
    log_global_param(debug_segm, "%s", debug_segm.value);
    // An empty array passes whatever its rank.
    if (given_page.rank() != 2 && given_page.length() != 0)
        arrays::fail("narray: bad rank");
    const int width = given_page.dim(0), height = given_page.dim(1);

    // The page is read where it lies: its ink levels stand for a binarised copy.
    const imgbase::InkLevels ink = ink_levels_of(given_page);
    // A line of letters too light for that threshold is read as ink from a copy.
    bytearray darkened;
    // page refers to one of the two arrays, so darkened must live until the encoder has read it.
    // The same ink table serves both.
    const bytearray &page = darken_light_letters(darkened, given_page, ink) ? darkened : given_page;
    rectarray boxes;
    imgbase::label_component_boxes(boxes, page, ink);
    // Without components there is no x-height to measure by, so the whole page gets one background
    // value.
    if (boxes.length() == 0) {
        out.resize(width, height);
        for (int &v : out)
            v = 0xffffff;
        return;
    }

    autodel<CharStats> stats(new CharStats);
    stats->classify_components(boxes);
    stats->compute_spacing();

    const double skew = measured_skew(stats->char_boxes, stats->xheight), shear = upright_shear(skew);
    // The lines are put in order on the page sheared upright, where a leaning
    // gutter is one separator: its pieces on the page stand in steps, and a
    // line beside one step would reach past the next.
    rectarray separators, upright_separators;
    find_column_separators(separators, upright_separators, *stats, skew, width, height);
    {
        rectarray edges;
        find_tone_edges(edges, page, ink, stats->xheight);
        // The edges join both sets of separators, plain for the page and sheared for the ordering.
        append(separators, edges);
        for (const rectangle &edge : edges)
            upright_separators.push(sheared(edge, shear));
    }

    // The caller's obstacles are used in two ways: sorted by shape like large components, and
    // whole as obstacles to text lines. extract takes its input by non-const reference, hence the
    // copy.
    const rectarray extra = clipped_to(extra_obstacles, width, height);
    rectarray horizontal, vertical, images;
    {
        autodel<ExtractRulings> rulings(new ExtractRulings);
        rectarray extra_copy = extra;
        rulings->extract(horizontal, vertical, images, extra_copy, stats->xheight);
        rulings->extract(horizontal, vertical, images, stats->large_boxes, stats->xheight);
    }
    // horizontal holds only the rulings recognised by the shape of their box at this point; turned
    // ones are added later and cut no separators.
    cut_separators_at_ruled_rows(separators, horizontal, stats->xheight);
    {
        rectarray upright_rulings;
        for (const rectangle &r : horizontal)
            upright_rulings.push(sheared(r, shear));
        cut_separators_at_ruled_rows(upright_separators, upright_rulings, stats->xheight);
    }
    // Where the ink of turned rulings and of pictures lies, which the boxes of text lines may reach over.
    rectarray zone_ink;
    // This must come before the pictures are grown, or a long turned rule could pass for one: with
    // an x-height of 20, a box 4000 wide may be 180 high, above the 160 a picture needs.
    take_turned_rulings(horizontal, images, zone_ink, page, ink, stats->xheight);
    rectarray picture_pieces;
    grow_picture_zones(images, picture_pieces, page, ink, stats->char_boxes, stats->dots, stats->xheight);
    append(zone_ink, picture_pieces);

    rectarray obstacles;
    append(obstacles, separators);
    append(obstacles, extra);
    append(obstacles, vertical);
    // Specks of a picture are no characters, and no line runs through one.
    append(obstacles, picture_pieces);
    // Pictures are left out as boxes because their pieces already stand for them; smaller images
    // block lines with their whole box.
    for (const rectangle &image : images)
        if (!is_picture(image, stats->xheight))
            obstacles.push(image);

    arrays::narray<TextLine> lines;
    if (layout::pget(use_four_line_model) == 0) {
        autodel<CTextlineRAST> finder(new CTextlineRAST);
        finder->min_line_length = 30.0f;
        finder->max_gap = max_gap_of(layout::pget(gap_factor), stats->xheight);
        finder->min_quality = 2.0;
        finder->min_boxes = 2;
        finder->max_results = layout::pget(max_results);
        extract_level_lines(*finder, lines, obstacles, stats, shear);
    }
    // Needs the zones as grown above, since a line among the specks may lie outside the original
    // picture box.
    drop_lines_inside_pictures(lines, images, stats->xheight);

    {
        autodel<ReadingOrderByTopologicalSort> order(new ReadingOrderByTopologicalSort);
        // The columns below are built from consecutive lines, so the sorting has to be done before
        // line_boxes is filled.
        order->sort_lines(lines, upright_separators, horizontal, vertical, *stats, shear);
    }

    rectarray line_boxes;
    for (const TextLine &l : lines)
        line_boxes.push(l.bbox);

    rectarray columns;
    {
        // Images and the caller's obstacles are not added as such, so an image box between two
        // lines does not split their column.
        rectarray column_obstacles;
        append(column_obstacles, vertical);
        append(column_obstacles, separators);
        compute_column_boxes(columns, line_boxes, column_obstacles);
    }

    {
        const bool label_all = layout::pget(all_pixels) != 0;
        trace("info", "all = %d\n", int(label_all));
        autodel<ColorEncodeLayout> encoder(new ColorEncodeLayout);
        encoder->all_pixels = label_all;
        encoder->unlabelled_ink = label::other_ink;
        encoder->textlines = line_boxes;
        // The slopes run parallel to textlines, one for each line in the same order; on an
        // unsheared page the list is left as it was.
        if (shear != 0)
            for (const TextLine &l : lines)
                encoder->textline_slopes.push_back(l.slope);
        encoder->textcolumns = columns;
        encoder->separators = separators;
        append(encoder->rulings, vertical);
        append(encoder->rulings, horizontal);
        encoder->images = images;
        // Passed the lines after dropping and sorting, so the bands are sought around the same
        // lines that get labels.
        find_tint_bands(encoder->bands, page, ink, lines, stats->xheight);
        encoder->zone_ink = zone_ink;
        encoder->encode(page, ink);
        out.take(encoder->output);
    }

    log_global_param(debug_layout, "%d", debug_layout.value);
    if (debug_layout.value != 0)
        print_layout(lines, columns);

}

ISegmentPage *create_rast_segmenter()
{
    // The caller receives ownership of the new object.
    return new SegmentPageByRAST;
}

} // namespace layout
