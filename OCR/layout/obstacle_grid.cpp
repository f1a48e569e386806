/*
 * Finds the boxes that touch a rectangle by looking only in the grid cells the rectangle spans.
 * build files box indices cell by cell in one flat array with a table of starts; add puts later
 * boxes in a list that touching walks on each query. The grid keeps indices, not boxes, so the
 * caller must pass touching a list in which those indices still mean the same boxes.
 */
#include "layout/obstacle_grid.h"

#include <algorithm>

namespace layout {

using arrays::rectangle;

namespace {

bool touches(const rectangle &a, const rectangle &b)
{
    return !(a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0);
}

int cell_index(long long coordinate, int origin, int cell, int cells)
{
    // Coordinates outside the grid go to its edge cells: with origin 0 and cell 32, coordinate 70
    // gives cell 2, while -40 gives -1, which becomes 0.
    const long long i = (coordinate - origin) / cell;
    return int(std::clamp<long long>(i, 0, cells - 1));
}

} // namespace

ObstacleGrid::CellRange ObstacleGrid::cells_of(const rectangle &r) const
{
    // Closed edges; a rectangle with its corners swapped spans the same cells.
    return {cell_index(std::min(r.x0, r.x1), x0_, cell_, columns_),
            cell_index(std::max(r.x0, r.x1), x0_, cell_, columns_),
            cell_index(std::min(r.y0, r.y1), y0_, cell_, rows_),
            cell_index(std::max(r.y0, r.y1), y0_, cell_, rows_)};
}

void ObstacleGrid::build(const std::vector<rectangle> &boxes, const rectangle &area)
{
    x0_ = area.x0;
    y0_ = area.y0;
    const long long w = std::max(1, area.width()) + 1LL, h = std::max(1, area.height()) + 1LL;
    // Cells about a line of text high; at most a million of them.
    cell_ = 32;
    while ((w / cell_ + 1) * (h / cell_ + 1) > (1LL << 20))
        cell_ *= 2;
    columns_ = int(w / cell_ + 1);
    rows_ = int(h / cell_ + 1);

    cell_start_.assign(size_t(columns_) * rows_ + 1, 0);
    for (const rectangle &b : boxes) {
        const CellRange c = cells_of(b);
        for (int x = c.c0; x <= c.c1; x++)
            for (int y = c.r0; y <= c.r1; y++)
                cell_start_[size_t(x) * rows_ + y + 1]++;
    }
    // The counts were stored one place late, so the running sum turns them into starts: counts 2,
    // 0, 3 become 0, 2, 2, 5, the last being the number of entries.
    for (size_t i = 1; i < cell_start_.size(); i++)
        cell_start_[i] += cell_start_[i - 1];
    entries_.resize(cell_start_.back());
    std::vector<std::uint32_t> fill(cell_start_.begin(), cell_start_.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); i++) {
        const CellRange c = cells_of(boxes[i]);
        for (int x = c.c0; x <= c.c1; x++)
            for (int y = c.r0; y <= c.r1; y++)
                entries_[fill[size_t(x) * rows_ + y]++] = i;
    }
    late_.clear();
    seen_in_.assign(boxes.size(), 0);
    query_ = 0;
}

void ObstacleGrid::add(std::uint32_t index)
{
    late_.push_back(index);
    if (seen_in_.size() <= index)
        seen_in_.resize(size_t(index) + 1, 0);
}

void ObstacleGrid::touching(std::vector<std::uint32_t> &found, const std::vector<rectangle> &boxes,
                            const rectangle &r, std::uint32_t count)
{
    found.clear();
    if (++query_ == 0) { // the stamps wrapped: start them afresh
        std::fill(seen_in_.begin(), seen_in_.end(), 0);
        query_ = 1;
    }
    auto consider = [&](std::uint32_t i) {
        // A box filed in several cells comes up several times; its stamp lets it through once per
        // query. count must not exceed the size of boxes.
        if (i < count && seen_in_[i] != query_) {
            seen_in_[i] = query_;
            if (touches(boxes[i], r))
                found.push_back(i);
        }
    };
    const CellRange c = cells_of(r);
    for (int x = c.c0; x <= c.c1; x++) {
        // The rows of a column are adjacent in entries_, so cells r0 to r1 form one run.
        const std::uint32_t *begin = entries_.data() + cell_start_[size_t(x) * rows_ + c.r0];
        const std::uint32_t *end = entries_.data() + cell_start_[size_t(x) * rows_ + c.r1 + 1];
        for (const std::uint32_t *e = begin; e < end; e++)
            consider(*e);
    }
    for (std::uint32_t i : late_)
        consider(i);
}

} // namespace layout
