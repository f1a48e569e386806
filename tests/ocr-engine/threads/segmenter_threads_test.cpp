/*
 * Checks that page segmentation gives the same label image whether pages are handled one after
 * another or on three threads at once. Synthetic pages with one, two and three columns are drawn
 * from fixed seeds and labelled in sequence, then labelled again in parallel and compared pixel by
 * pixel. A last look at the sequential labels makes sure that the pages really produced text lines
 * in the expected columns, so that two equally empty results cannot pass.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"

using namespace layout;
using arrays::bytearray;
using arrays::intarray;

namespace {

// A page of `columns` columns of word-like ink blocks.
bytearray page_with_columns(int columns, int seed)
{
    const int W = 640, H = 400;
    bytearray page(W, H);
    for (unsigned char &v : page)
        v = 255;
    const int margin = 30, gutter = 40;
    // Three columns leave (640 - 60 - 80) / 3 = 166 pixels for each; the division drops the
    // remainder.
    const int width = (W - 2 * margin - (columns - 1) * gutter) / columns;
    unsigned state = unsigned(seed);
    // A small linear congruential generator, so a seed draws the same page on every platform.
    // Unsigned overflow wraps by definition, and the upper bits are used because the low ones
    // repeat quickly.
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int c = 0; c < columns; c++) {
        const int x0 = margin + c * (width + gutter);
        // Rows start at y = 30, 60, ... 330. A block is at most 20 pixels high, so at least 10
        // white pixels remain between rows.
        for (int y = margin; y + 20 < H - margin; y += 30) {
            int x = x0;
            while (true) {
                const int w = 10 + int(next(8));
                if (x + w > x0 + width)
                    break;
                const int top = (next(4) == 0) ? 6 : 0;
                for (int xx = x; xx < x + w; xx++)
                    for (int yy = y; yy < y + 14 + top; yy++)
                        page(xx, yy) = 0;
                x += w + ((next(5) == 0) ? 14 : 3);
            }
        }
    }
    return page;
}

intarray segment(bytearray &page)
{
    // Each call owns its segmenter, so the threads do not share one.
    arrays::autodel<ISegmentPage> segmenter(create_rast_segmenter());
    intarray out;
    segmenter->label_page(out, page);
    return out;
}

} // namespace

// Three segmenters on three threads, one page each, give exactly the label
// images of a sequential run.
TEST(SegmenterThreads, ThreePagesAtOnceMatchTheSequentialRun)
{
    std::vector<bytearray> pages = {page_with_columns(1, 1), page_with_columns(2, 2), page_with_columns(3, 3)};
    std::vector<intarray> sequential;
    for (bytearray &page : pages)
        sequential.push_back(segment(page));

    // Sized before the threads start: each thread writes its own element and the vector does not
    // reallocate under them. The index is captured by value because the loop goes on changing it.
    std::vector<intarray> parallel(pages.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < pages.size(); i++)
        threads.emplace_back([&, i] { parallel[i] = segment(pages[i]); });
    for (std::thread &t : threads)
        t.join();

    for (size_t i = 0; i < pages.size(); i++) {
        // The sizes must match first, since std::equal reads as many elements from the second
        // image as the first one has.
        ASSERT_EQ(parallel[i].dim(0), sequential[i].dim(0));
        ASSERT_EQ(parallel[i].dim(1), sequential[i].dim(1));
        EXPECT_TRUE(std::equal(parallel[i].begin(), parallel[i].end(), sequential[i].begin())) << "page " << i;
    }
    // The pages are not trivial: each has text lines in as many columns as it was drawn with.
    for (size_t i = 0; i < pages.size(); i++) {
        // The bits from 16 up are taken as the column number, so 0x20105 marks column 2. Page i
        // must show exactly i + 1 different columns.
        std::vector<bool> column_seen(40, false);
        for (int v : sequential[i])
            if ((v >> 16) >= 1 && (v >> 16) <= 31 && (v & 0xff00) != 0xff00 && (v & 0xff00) < 0xfa00)
                column_seen[size_t(v >> 16)] = true;
        EXPECT_EQ(std::count(column_seen.begin(), column_seen.end(), true), int(i) + 1) << "page " << i;
    }
}
