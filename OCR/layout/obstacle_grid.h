// Boxes filed by the cells of a coarse grid, so that the boxes touching a
// rectangle are found by looking near it only.
#pragma once

#include <cstdint>
#include <vector>

#include "imgbase/arrays/rectangle.h"

namespace layout {

class ObstacleGrid {
public:
    // Files the boxes; `area` is where most of them lie (others go to the edge cells).
    void build(const std::vector<arrays::rectangle> &boxes, const arrays::rectangle &area);
    // Box `index` of the list, added after build.
    void add(std::uint32_t index);

    // Replaces found with the indices below `count` of the boxes touching r
    // (closed edges, as arrays::rectangle::overlaps), each once, in no particular order.
    void touching(std::vector<std::uint32_t> &found, const std::vector<arrays::rectangle> &boxes,
                  const arrays::rectangle &r, std::uint32_t count);

private:
    int x0_ = 0, y0_ = 0, cell_ = 1, columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> cell_start_; // boxes of cell c: entries_[cell_start_[c]] up to cell_start_[c + 1]
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> late_;       // added after build, looked at every time
    std::vector<std::uint32_t> seen_in_;    // per box: the query that found it last
    std::uint32_t query_ = 0;

    struct CellRange {
        int c0, c1, r0, r1;
    };
    CellRange cells_of(const arrays::rectangle &r) const;
};

} // namespace layout
