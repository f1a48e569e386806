/*
 * Turns pointer presses, moves and releases on a page into added, removed, moved or resized
 * blocks. Press begins a gesture according to the mode: a removal happens at once, while a drawn
 * frame or a gripped block follows Move until Release ends it. Press and Release return whether
 * the block list changed. Points and reach are in image pixels.
 */
#include "recognition/BlockEditor.h"

#include <algorithm>
#include <cmath>

namespace recognition {
namespace {

// Which of two opposite edges a coordinate is within reach of (-1 first, +1 second, 0 neither).
int NearEdge(double v, int first, int second, double reach)
{
    const double toFirst = std::abs(v - first);
    const double toSecond = std::abs(v - second);
    // On a narrow block both edges can be within reach, and the nearer wins, the first on a tie:
    // with edges 10 and 14 and reach 5, 13 takes the second edge and 12 the first.
    if (toFirst <= reach && toFirst <= toSecond)
        return -1;
    if (toSecond <= reach)
        return 1;
    return 0;
}

// Rows go by the horizontal edge and columns by the vertical one, each shifted by 1: (-1, 1) reads
// grips[0][2], BottomLeft.
BlockGrip GripFor(int horizontal, int vertical)
{
    static const BlockGrip grips[3][3] = {
        {BlockGrip::TopLeft, BlockGrip::Left, BlockGrip::BottomLeft},
        {BlockGrip::Top, BlockGrip::Move, BlockGrip::Bottom},
        {BlockGrip::TopRight, BlockGrip::Right, BlockGrip::BottomRight},
    };
    return grips[horizontal + 1][vertical + 1];
}

// How far p is from the block's frame, inside or outside it.
double FrameDistance(const BlockRect& b, QPointF p)
{
    // At most one of the two differences is positive, and both axes give 0 inside the block. For a
    // block from (0, 0) to (100, 50), the point (103, 54) is 5 away and (50, 10) is 10 away.
    const double outX = std::max({b.left - p.x(), 0.0, p.x() - b.right});
    const double outY = std::max({b.top - p.y(), 0.0, p.y() - b.bottom});
    if (outX > 0 || outY > 0)
        return std::hypot(outX, outY);
    return std::min({p.x() - b.left, b.right - p.x(), p.y() - b.top, b.bottom - p.y()});
}

}  // namespace

void BlockEditor::SetPage(QSize page, std::vector<BlockRect> blocks)
{
    // A grip holds an index into the old list, so it must be dropped before the list is replaced.
    Cancel();
    page_ = page;
    blocks_ = std::move(blocks);
}

void BlockEditor::SetMode(BlockEditMode mode)
{
    Cancel();
    mode_ = mode;
}

BlockEditor::Grip BlockEditor::GripAt(QPointF p, double reach) const
{
    // Zoomed out, the grips of neighbouring blocks overlap: the block whose
    // frame is nearest the pointer is meant, the topmost of equally near ones.
    Grip nearest;
    double nearestDistance = 0;
    for (int i = static_cast<int>(blocks_.size()) - 1; i >= 0; --i) {
        const BlockRect& b = blocks_[i];
        const bool withinX = p.x() >= b.left - reach && p.x() <= b.right + reach;
        const bool withinY = p.y() >= b.top - reach && p.y() <= b.bottom + reach;
        if (!withinX || !withinY)
            continue;
        const int horizontal = NearEdge(p.x(), b.left, b.right, reach);
        const int vertical = NearEdge(p.y(), b.top, b.bottom, reach);
        const double distance = FrameDistance(b, p);
        // A point far from every edge still grips the block, for moving, if it lies inside. The
        // strict comparison keeps the topmost of equally near blocks, as the loop runs from the
        // last one down.
        if ((horizontal != 0 || vertical != 0 || BlockContains(b, p)) &&
            (nearest.block < 0 || distance < nearestDistance)) {
            nearest = {i, GripFor(horizontal, vertical)};
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool BlockEditor::Press(QPointF p, double reach)
{
    Cancel();
    if (!HasPage())
        return false;
    switch (mode_) {
    case BlockEditMode::Add:
        drawing_ = true;
        anchor_ = end_ = ImagePixel(p);
        return false;
    case BlockEditMode::Remove:
        return RemoveBlockAt(p);
    case BlockEditMode::Select:
        grip_ = GripAt(p, reach);
        if (grip_.block >= 0) {
            // Each Move works from this starting rectangle, so the truncation to whole pixels does
            // not add up during a drag.
            gripStart_ = blocks_[grip_.block];
            pressed_ = ImagePixel(p);
        }
        return false;
    }
    return false;
}

// Where blocks overlap, the lowest-numbered one goes.
bool BlockEditor::RemoveBlockAt(QPointF p)
{
    const auto hit = std::find_if(blocks_.begin(), blocks_.end(), [&](const BlockRect& b) { return BlockContains(b, p); });
    if (hit == blocks_.end())
        return false;
    blocks_.erase(hit);
    return true;
}

void BlockEditor::Move(QPointF p)
{
    if (drawing_)
        end_ = ImagePixel(p);
    else if (grip_.block >= 0)
        blocks_[grip_.block] = DraggedBlock(gripStart_, grip_.part, pressed_, ImagePixel(p), page_);
}

bool BlockEditor::Release(QPointF p)
{
    // The release point counts as a last move, even when no Move came before it.
    Move(p);
    bool changed = false;
    if (drawing_) {
        // A click without a drag gives a frame without area, so no block is added.
        if (const auto block = BlockFromDrag(anchor_, end_, page_)) {
            blocks_.push_back(*block);
            changed = true;
        }
    } else if (grip_.block >= 0) {
        changed = blocks_[grip_.block] != gripStart_;
    }
    Cancel();
    return changed;
}

// Only forgets the gesture: a gripped block stays where the last Move put it.
void BlockEditor::Cancel()
{
    drawing_ = false;
    anchor_ = end_ = {};
    grip_ = {};
}

// The frame is in order whichever way it was drawn, but is not cut to the page; Release does that
// through BlockFromDrag.
std::optional<BlockRect> BlockEditor::DrawnFrame() const
{
    if (!drawing_)
        return std::nullopt;
    return BlockRect{std::min(anchor_.x(), end_.x()), std::min(anchor_.y(), end_.y()), std::max(anchor_.x(), end_.x()),
                     std::max(anchor_.y(), end_.y())};
}

}  // namespace recognition
