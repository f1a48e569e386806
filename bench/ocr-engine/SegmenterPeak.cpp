// Peak memory of the engine's segmenter on one page file (see PagePeak.h).
//
//   ocr_segmenter_peak PAGE
#include <set>

#include "PagePeak.h"
#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: ocr_segmenter_peak PAGE\n", stderr);
        return 2;
    }
    arrays::bytearray page;
    {
        // The grey picture lives only inside this block, so it is freed before measuring starts
        // and just the copy in page counts towards the baseline.
        PIX *grey = page_peak::read_grey(argv[1]);
        const int w = pixGetWidth(grey), h = pixGetHeight(grey), wpl = pixGetWpl(grey);
        page.resize(w, h);
        for (int y = 0; y < h; y++) {
            const l_uint32 *row = pixGetData(grey) + int64_t(y) * wpl;
            // Rows are turned into columns: the pixel at x, y goes to x * h + y, so with h = 100
            // pixel (2, 5) lands at 205.
            for (int x = 0; x < w; x++)
                page.data[int64_t(x) * h + y] = static_cast<unsigned char>(GET_DATA_BYTE(row, x));
        }
        pixDestroy(&grey);
    }
    const double before = page_peak::start_measuring();
    arrays::intarray labels;
    arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
    segmenter->label_page(labels, page);
    // Distinct labels are counted: 0x020103 passes, while 0xffffff has 255 above bit 16 and drops
    // out.
    std::set<int> lines;
    for (int v : labels)
        if ((v >> 16) >= 1 && (v >> 16) <= 31 && (v & 0xff00) < 0xfa00)
            lines.insert(v);
    page_peak::report("segmenter", int(lines.size()), before);
    return 0;
}
