/*
 * Turns a page and its layout boxes into a label image whose integers say what each pixel belongs
 * to. The order of the passes decides who wins: encode_lines rewrites all of output, separators
 * then overwrite paper, and zones last take only pixels still holding unlabelled_ink, or
 * background too where a band is concerned. Extra zones go before pictures and pictures before
 * rulings, since a painted pixel is no longer free. The passes share output and the pixel
 * painters, which clip to the page and index both images column by column.
 */
#include "layout/color_encode_layout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "imgbase/arrays/quicksort.h"

namespace layout {

using arrays::rectangle;

namespace {

std::atomic_flag column_limit_reported = ATOMIC_FLAG_INIT;

// Numbers are ORed into fixed bit fields: keep each inside its field.
constexpr int max_zone_number = 0xff;
constexpr int max_zone_column_code = 0xfd; // 0xfe marks "in no column"

// Both far edges count as inside, so a line whose x1 or y1 equals its column's still belongs to
// that column.
bool inside(const rectangle &c, int x, int y)
{
    return c.x0 <= x && x <= c.x1 && c.y0 <= y && y <= c.y1;
}

// Calls paint(value&, ink) for every page pixel of box, clipped to the page.
template <class Paint>
void for_each_pixel(arrays::intarray &output, const arrays::bytearray &input, const imgbase::InkLevels &ink,
                    const rectangle &box, Paint paint)
{
    const int w = output.dims[0], h = output.dims[1];
    const int x0 = std::max(box.x0, 0), x1 = std::min(box.x1, w);
    const int y0 = std::max(box.y0, 0), y1 = std::min(box.y1, h);
    for (int x = x0; x < x1; x++) {
        int *out = output.data + int64_t(x) * h;
        const unsigned char *in = input.data + int64_t(x) * h;
        for (int y = y0; y < y1; y++)
            paint(out[y], ink[in[y]]);
    }
}

// Calls paint(value&, ink) for every page pixel of a line's box that lies
// along its slope: in each column, the rows of the box's height less what the
// slope adds over its width, and an eighth of that (at least 2) either side.
template <class Paint>
void for_each_line_pixel(arrays::intarray &output, const arrays::bytearray &input, const imgbase::InkLevels &ink,
                         const rectangle &box, float slope, Paint paint)
{
    // For a box 400 wide and 50 high at slope 0.05, the rise is 20, which leaves a strip 30 high
    // and a margin of max(2, 3.75) = 3.75 rows.
    const double rise = std::fabs(double(slope)) * box.width();
    const double height = box.height() - rise;
    // With no slope, or with one that uses up the whole height, there is no strip to follow and
    // the full box is painted.
    if (slope == 0 || height <= 0) {
        for_each_pixel(output, input, ink, box, paint);
        return;
    }
    const double margin = std::max(2.0, height / 8);
    for (int x = box.x0; x < box.x1; x++) {
        // The strip touches box.y0 at the left end for a positive slope and at the right end for a
        // negative one, so low does not fall below box.y0.
        const double low = box.y0 + double(slope) * (slope > 0 ? x - box.x0 : x - box.x1);
        const rectangle column(x, int(std::floor(low - margin)), x + 1, int(std::ceil(low + height + margin)));
        for_each_pixel(output, input, ink, column.intersection(box), paint);
    }
}

} // namespace

void ColorEncodeLayout::encode()
{
    encode(input, imgbase::nonzero_is_ink());
}

void ColorEncodeLayout::encode(const arrays::bytearray &page, const imgbase::InkLevels &ink)
{
    encode_lines(page, ink);
    encode_separators(page, ink);
    encode_zones(extrazones, label::extra_base, page, ink);
    // A copy, because the bands are added to it and encode_zones sorts its argument in place;
    // extrazones and rulings themselves are left reordered.
    arrays::rectarray pictures = images;
    for (const rectangle &band : bands)
        pictures.push(band);
    encode_zones(pictures, label::image_base, page, ink, bands);
    encode_zones(rulings, label::ruling_base, page, ink);
}

void ColorEncodeLayout::encode_lines(const arrays::bytearray &page, const imgbase::InkLevels &ink)
{
    if (page.dims[2] != 0)
        arrays::fail("narray: bad rank");
    arrays::resize_like(output, page);
    // A table instead of a test per pixel: this pass writes the whole page.
    int code[256];
    for (int v = 0; v < 256; v++)
        code[v] = ink[v] ? unlabelled_ink : label::background;
    const unsigned char *in = page.data;
    int *out = output.data;
    for (int64_t i = 0, n = page.length(); i < n; i++)
        out[i] = code[in[i]];

    const int k = static_cast<int>(textcolumns.length());
    // The flag limits this message to once per process, while the warning further down is printed
    // for each page over the limit.
    if (k > MAX_COLS && !column_limit_reported.test_and_set())
        std::fprintf(stderr, "%s:%d FAILED ASSERT (WARNING) %s\n", "OCR\\UnitColorEncodeLayout", 190,
                     "textcolumns.length()<=MAX_COLS");
    const int used = std::min(k, MAX_COLS);
    if (k != used) {
        std::string warning = "\nWarning: Too many text columns: " + std::to_string(k) +
                              "\n         Max # of text columns: " + std::to_string(MAX_COLS) + "\n\n";
        std::fputs(warning.c_str(), stderr);
    }

    int n = 1;
    for (int l = 0; l < textlines.length(); l++) {
        const rectangle &line = textlines[l];
        int i = 0;
        while (i < used && !(inside(textcolumns[i], line.x0, line.y0) && inside(textcolumns[i], line.x1, line.y1)))
            i++;
        const int code = ((i + 1) << 16) | n;
        bool labelled = false;
        const float slope = size_t(l) < textline_slopes.size() ? textline_slopes[size_t(l)] : 0.0f;
        for_each_line_pixel(output, page, ink, line, slope, [&](int &value, bool is_ink) {
            // Ink stays with the first line that reaches it, but under all_pixels a later line
            // overwrites an earlier one.
            if (all_pixels || (is_ink && value == unlabelled_ink)) {
                value = code;
                labelled = true;
            }
        });
        // A line that painted nothing passes its number on to the next line, so empty boxes leave
        // no gaps.
        if (labelled && n < label::max_line_number)
            n++;
    }
    // What the box of a line beside a turned picture or ruling took of its ink goes back to it.
    for (const rectangle &piece : zone_ink)
        for_each_pixel(output, page, ink, piece, [&](int &value, bool is_ink) {
            // This has to happen before the zone pass, which takes ink only while it holds
            // unlabelled_ink.
            if (value != unlabelled_ink && value != label::background)
                value = is_ink ? unlabelled_ink : label::background;
        });
}

void ColorEncodeLayout::encode_separators(const arrays::bytearray &page, const imgbase::InkLevels &ink)
{
    for (const rectangle &box : separators)
        for_each_pixel(output, page, ink, box, [](int &value, bool is_ink) {
            if (!is_ink)
                value = label::separator;
        });
}

void ColorEncodeLayout::encode_zones(arrays::rectarray &zones, int base, const arrays::bytearray &page,
                                     const imgbase::InkLevels &ink, const arrays::rectarray &whole)
{
    arrays::sort_by_y0(zones);
    const int count = static_cast<int>(zones.length());
    std::vector<bool> used(count, false);
    auto paint = [&](const rectangle &zone, int value) {
        // A zone is recognised as a band by equal coordinates, so an image with exactly a band's
        // box is painted whole too.
        const bool every_pixel = std::find(whole.begin(), whole.end(), zone) != whole.end();
        for_each_pixel(output, page, ink, zone, [&](int &out, bool is_ink) {
            if ((out == unlabelled_ink && (all_pixels || is_ink)) || (every_pixel && out == label::background))
                out = value;
        });
    };
    for (int i = 0; i < textcolumns.length(); i++) {
        const int column = i + 1 <= max_zone_column_code ? (i + 1) << 16 : label::no_column;
        int m = 0;
        for (int z = count - 1; z >= 0; z--) {
            if (zones[z].fraction_covered_by(textcolumns[i]) >= 0.8f) {
                // Marks the zone as placed, to keep it out of the second loop. If another column
                // covers it as well, it uses up a number there, but its pixels keep the first
                // label.
                used[z] = true;
                m = std::min(m + 1, max_zone_number);
                // The third picture counted in column 2 becomes 0x00fe00 | 0x020000 | 3 =
                // 0x02fe03; from the 255th on, zones of a column share 0xff.
                paint(zones[z], base | column | m);
            }
        }
    }
    int m = 0;
    for (int z = 0; z < count; z++) {
        if (used[z])
            continue;
        m = std::min(m + 1, max_zone_number);
        paint(zones[z], base | label::no_column | m);
    }
}

} // namespace layout
