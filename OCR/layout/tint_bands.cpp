#include "layout/tint_bands.h"

#include "imgbase/components.h"

#include <algorithm>
#include <vector>

namespace layout {

using arrays::rectangle;

void find_tint_bands(arrays::rectarray &bands, const arrays::bytearray &page, const imgbase::InkLevels &ink,
                     const arrays::narray<TextLine> &lines, int xheight)
{
    bands.clear();
    const int lightest_ink = imgbase::lightest_ink(ink);
    if (lightest_ink < 0 || xheight <= 0)
        return;
    // Tint: past the ink threshold by less than 60 % of the way to white;
    // lighter shades are the backgrounds of boxes, which hold dark text.
    const int darkest_paper = lightest_ink + 1, lightest_tint = darkest_paper + (255 - darkest_paper) * 6 / 10;
    imgbase::InkLevels tint{};
    for (int v = darkest_paper; v < lightest_tint; v++)
        tint[v] = true;
    const int w = page.dim(0), h = page.dim(1);
    const auto tinted_at = [&](int x, int y) { return tint[page.data[int64_t(x) * h + y]]; };

    // Where tint lies, on a grid a quarter of an x-height apart, the page
    // being too large to look at every pixel for what is rare. A grid point
    // counts when its four neighbours are tint too: the grey fringe round
    // dark strokes, a pixel or two wide, would join a band to the frame
    // round it and pass for tint everywhere.
    const int step = std::max(1, xheight / 4), gw = w / step, gh = h / step;
    if (gw < 3 || gh < 3)
        return;
    const auto grid_tinted = [&](int gx, int gy) { return tinted_at(gx * step, gy * step); };
    arrays::bytearray inner(gw, gh);
    for (int64_t i = 0; i < inner.length(); i++)
        inner.data[i] = 0;
    for (int gx = 1; gx + 1 < gw; gx++)
        for (int gy = 1; gy + 1 < gh; gy++)
            inner.data[int64_t(gx) * gh + gy] = grid_tinted(gx, gy) && grid_tinted(gx - 1, gy) &&
                                                grid_tinted(gx + 1, gy) && grid_tinted(gx, gy - 1) &&
                                                grid_tinted(gx, gy + 1);
    arrays::rectarray boxes;
    imgbase::label_component_boxes(boxes, inner, imgbase::nonzero_is_ink());
    for (int64_t i = 1; i < boxes.length(); i++) {
        const rectangle &g = boxes[i];
        const rectangle b = rectangle((g.x0 - 1) * step, (g.y0 - 1) * step, (g.x1 + 1) * step, (g.y1 + 1) * step)
                                .intersection(rectangle(0, 0, w, h));
        if (b.width() < 10 * xheight || b.height() < 2 * xheight)
            continue;
        // The rows mostly tint: a band may lie at the top of a box whose
        // grey frame joins it, or hold light letters.
        std::vector<int> tinted(size_t(b.height()), 0);
        for (int x = b.x0; x < b.x1; x++)
            for (int y = b.y0; y < b.y1; y++)
                tinted[size_t(y - b.y0)] += tinted_at(x, y);
        for (int y = b.y0; y < b.y1;) {
            int end = y;
            while (end < b.y1 && tinted[size_t(end - b.y0)] * 2 >= b.width())
                end++;
            rectangle band(b.x0, y, b.x1, end);
            y = std::max(end, y + 1);
            if (band.height() < 2 * xheight || band.height() > 8 * xheight)
                continue;
            // Its sides: the columns mostly tint.
            const auto mostly_tint = [&](int x) {
                int n = 0;
                for (int yy = band.y0; yy < band.y1; yy++)
                    n += tinted_at(x, yy);
                return n * 2 >= band.height();
            };
            while (band.x0 < band.x1 && !mostly_tint(band.x0))
                band.x0++;
            while (band.x1 > band.x0 && !mostly_tint(band.x1 - 1))
                band.x1--;
            bool crossed = false;
            for (const TextLine &l : lines)
                crossed = crossed || l.bbox.overlaps(band);
            if (band.width() >= 10 * xheight && !crossed)
                bands.push(band);
        }
    }
}

} // namespace layout
