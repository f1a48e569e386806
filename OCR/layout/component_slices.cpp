/*
 * Cuts the wide components inside a box into overlapping upright slices that follow their outline.
 * The box is clipped to the page, its ink is labelled, and each pixel column's top and bottom over
 * the wide components are recorded; every slice then takes the extremes of its columns.
 */
#include "layout/component_slices.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "imgbase/components.h"

namespace layout {

using arrays::rectangle;

namespace {

// The rows of the wide components of the ink in b (inside the page) in each
// of b's pixel columns, top and bottom; top below bottom where they have none.
struct Spans {
    // Rows count from the top of b, not of the page; component_slices adds b.y0 back.
    std::vector<int> top, bottom;
};

Spans wide_component_spans(const arrays::bytearray &page, const imgbase::InkLevels &ink, const rectangle &b,
                           int min_width)
{
    const int w = b.width(), h = b.height();
    arrays::intarray labels(w, h);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            labels(x, y) = ink[page(b.x0 + x, b.y0 + y)] ? 1 : 0;
    imgbase::label_components(labels);
    arrays::rectarray boxes;
    imgbase::label_bounding_boxes(boxes, labels);
    // Entry 0 is the background and stays false; the minimum size of 1 keeps that entry present
    // even without boxes.
    std::vector<bool> wide(size_t(std::max<int64_t>(boxes.length(), 1)), false);
    for (int64_t v = 1; v < boxes.length(); v++)
        wide[size_t(v)] = boxes[v].width() >= min_width;
    // These extremes let empty columns drop out of the min and max, and leave y0 > y1 for a slice
    // without wide ink.
    Spans spans{std::vector<int>(size_t(w), INT_MAX), std::vector<int>(size_t(w), INT_MIN)};
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            if (wide[size_t(labels(x, y))]) {
                spans.top[size_t(x)] = std::min(spans.top[size_t(x)], y);
                spans.bottom[size_t(x)] = y;
            }
    return spans;
}

} // namespace

arrays::rectarray component_slices(const arrays::bytearray &page, const imgbase::InkLevels &ink,
                                   const rectangle &box, int min_width, int xheight)
{
    const int step = std::max(1, xheight / 2);
    const rectangle b = box.intersection(rectangle(0, 0, page.dim(0), page.dim(1)));
    arrays::rectarray slices;
    const Spans spans = b.empty() ? Spans() : wide_component_spans(page, ink, b, min_width);
    const int w = int(spans.top.size());
    for (int from = 0; from < w; from += step) {
        // With xheight 20 and w 35, step is 10 and the slices span columns 0-20, 10-30 and 20-35.
        const int to = std::min(w, from + 2 * step);
        const int y0 = *std::min_element(spans.top.begin() + from, spans.top.begin() + to);
        const int y1 = *std::max_element(spans.bottom.begin() + from, spans.bottom.begin() + to);
        if (y0 <= y1)
            slices.push(rectangle(b.x0 + from, b.y0 + y0, b.x0 + to, b.y0 + y1 + 1));
        // A further slice would lie wholly within this one.
        if (to == w)
            break;
    }
    if (slices.length() == 0)
        slices.push(box);
    return slices;
}

} // namespace layout
