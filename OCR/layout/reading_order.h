// Reading order of the text lines of a page, by a depth-first topological sort
// of pairwise "goes before" decisions.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/char_stats.h"
#include "layout/text_line.h"
#include "imgbase/arrays/narray.h"

namespace layout {

class ReadingOrderByTopologicalSort {
public:
    // Reorders lines in place, as they stand on the page sheared by `shear`
    // (x + shear * y), where the separators are given. Horizontal rulings
    // take part as lines of their own and are dropped again; vertical
    // rulings and separators widen lines.
    void sort_lines(arrays::narray<TextLine> &lines, arrays::rectarray &separators,
                    arrays::rectarray &horizontal_rulings, arrays::rectarray &vertical_rulings, CharStats &stats,
                    double shear = 0);

    struct line {
        float baseline_offset, slope, descender_depth;
        float x0, x1, y0, y1;
        float xheight;
    };

private:
    int visit_counter = 0;
    std::vector<int> marks;
    std::vector<int> finish_order;

    void visit_all(const std::vector<std::uint64_t> &before, int n);
};

// Widens every record to its nearest obstacles, or to the page edges.
void extend_to_obstacles(std::vector<ReadingOrderByTopologicalSort::line> &records,
                         arrays::rectarray &obstacles, int page_width);

// Row-major bit matrix: bit (a, b) set means record a goes before record b.
std::vector<std::uint64_t> build_before_matrix(const std::vector<ReadingOrderByTopologicalSort::line> &records);

} // namespace layout
