/*
 * Turns a label image into a PNG and into a text summary of columns and lines. Both walk the
 * labels column by column, where pixel (x, y) is at x * h + y, and split each value into a column
 * code above bit 16 and a line number in the low 16 bits.
 */
#include "segmentation_report.h"

#include <leptonica/allheaders.h>

#include <map>

#include "imgbase/arrays/error.h"
#include "imgbase/arrays/rectangle.h"

namespace {

// Text pixels: a column code from 1 to 31 and a line number outside the zone bases.
bool is_text(int v)
{
    const int column = (v >> 16) & 0xff;
    return column >= 1 && column <= 31 && (v & 0xff00) < 0xfa00;
}

} // namespace

void write_label_png(const std::string &path, const arrays::intarray &labels)
{
    const int w = labels.dim(0), h = labels.dim(1);
    PIX *pix = pixCreate(w, h, 32);
    if (!pix)
        arrays::throw_formatted("cannot make a %dx%d image", w, h);
    l_uint32 *rows = pixGetData(pix);
    const int words_per_row = pixGetWpl(pix);
    for (int x = 0; x < w; x++) {
        const int *column = labels.data + int64_t(x) * h;
        for (int y = 0; y < h; y++) {
            const int v = column[y];
            l_uint32 pixel = 0;
            // Label 0x020103 becomes red 2, green 1, blue 3, so the labels can be read back from
            // the colours.
            composeRGBPixel((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff, &pixel);
            rows[int64_t(y) * words_per_row + x] = pixel;
        }
    }
    const int failed = pixWrite(path.c_str(), pix, IFF_PNG);
    // Released before the failure check, since the throw would skip it.
    pixDestroy(&pix);
    if (failed)
        arrays::throw_formatted("cannot write %s", path.c_str());
}

void print_text_summary(std::FILE *out, const arrays::intarray &labels)
{
    const int w = labels.dim(0), h = labels.dim(1);
    std::map<int, arrays::rectangle> lines;   // text code -> extent
    std::map<int, arrays::rectangle> columns; // column code -> extent
    for (int x = 0; x < w; x++) {
        const int *column = labels.data + int64_t(x) * h;
        for (int y = 0; y < h; y++) {
            const int v = column[y];
            if (!is_text(v))
                continue;
            // The first pixel of a code creates its rectangle, and later ones widen it.
            lines[v].include(x, y);
            columns[v >> 16].include(x, y);
        }
    }
    std::map<int, int> lines_per_column;
    for (const auto &[code, box] : lines)
        lines_per_column[code >> 16]++;
    std::fprintf(out, "columns %zu\n", columns.size());
    for (const auto &[code, r] : columns)
        std::fprintf(out, "column %d %d %d %d %d lines %d\n", code, r.x0, r.y0, r.x1, r.y1, lines_per_column[code]);
    // Lines in different columns can share a number, hence a multimap. Equal numbers keep
    // insertion order, which is ascending code and so ascending column: 0x010002 prints before
    // 0x020002, but after 0x020001.
    std::multimap<int, int> by_number;
    for (const auto &[code, box] : lines)
        by_number.emplace(code & 0xffff, code);
    for (const auto &[number, code] : by_number) {
        const arrays::rectangle &r = lines[code];
        std::fprintf(out, "line %d %d %d %d %d %d\n", code >> 16, number, r.x0, r.y0, r.x1, r.y1);
    }
}
