/*
 * Does the arithmetic for blocks in image pixels: making one from a drag, moving or resizing it
 * within the page, and turning it with the page. It also maps view points to pixels and works out
 * zoom and scroll steps. The functions keep no state, so a result depends on the arguments alone.
 */
#include "recognition/BlockGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace recognition {
namespace {

QPoint ClampedToPage(QPoint p, QSize page)
{
    // The page's width and height are themselves allowed, because a block's right and bottom are
    // exclusive.
    return {std::clamp(p.x(), 0, page.width()), std::clamp(p.y(), 0, page.height())};
}

// A moved span of `length` starting at `start`, kept inside [0, limit].
int MovedStart(double start, int length, int limit)
{
    // Keeps the upper bound from going below 0, which std::clamp does not allow. A span of 30
    // moved to 85.7 on a page of 100 starts at 70.
    const int kept = std::min(length, limit);
    return std::clamp(static_cast<int>(std::trunc(start)), 0, limit - kept);
}

bool GrabsLeft(BlockGrip g) { return g == BlockGrip::Left || g == BlockGrip::TopLeft || g == BlockGrip::BottomLeft; }
bool GrabsRight(BlockGrip g) { return g == BlockGrip::Right || g == BlockGrip::TopRight || g == BlockGrip::BottomRight; }
bool GrabsTop(BlockGrip g) { return g == BlockGrip::Top || g == BlockGrip::TopLeft || g == BlockGrip::TopRight; }
bool GrabsBottom(BlockGrip g) { return g == BlockGrip::Bottom || g == BlockGrip::BottomLeft || g == BlockGrip::BottomRight; }

}  // namespace

std::optional<BlockRect> BlockFromDrag(QPoint anchor, QPoint end, QSize page)
{
    const QPoint a = ClampedToPage(anchor, page);
    const QPoint e = ClampedToPage(end, page);
    BlockRect block{std::min(a.x(), e.x()), std::min(a.y(), e.y()), std::max(a.x(), e.x()), std::max(a.y(), e.y())};
    // Also catches a drag wholly beside the page: from x 120 to 150 on a page 100 wide, both ends
    // become 100.
    if (BlockWidth(block) <= 0 || BlockHeight(block) <= 0)
        return std::nullopt;
    return block;
}

BlockRect DraggedBlock(const BlockRect& start, BlockGrip grip, QPointF pressed, QPointF pointer, QSize page)
{
    const QPointF shift = pointer - pressed;
    if (grip == BlockGrip::Move) {
        // Layout blocks may reach beyond the image, so a moved block is cut to the page's size at
        // most.
        const int width = std::min(BlockWidth(start), page.width());
        const int height = std::min(BlockHeight(start), page.height());
        const int left = MovedStart(start.left + shift.x(), width, page.width());
        const int top = MovedStart(start.top + shift.y(), height, page.height());
        return {left, top, left + width, top + height};
    }
    BlockRect block = start;
    const auto edge = [](int from, double by) { return static_cast<int>(std::trunc(from + by)); };
    // A dragged edge stops one pixel short of the opposite one, so the block cannot turn inside
    // out: with left 10 and right 50, pulling the right edge by -60 gives 11. Edges that are not
    // gripped keep their place, and the inner min and max keep the clamp's bounds in order.
    if (GrabsLeft(grip))
        block.left = std::clamp(edge(start.left, shift.x()), 0, std::max(0, start.right - 1));
    if (GrabsRight(grip))
        block.right = std::clamp(edge(start.right, shift.x()), std::min(page.width(), start.left + 1), page.width());
    if (GrabsTop(grip))
        block.top = std::clamp(edge(start.top, shift.y()), 0, std::max(0, start.bottom - 1));
    if (GrabsBottom(grip))
        block.bottom = std::clamp(edge(start.bottom, shift.y()), std::min(page.height(), start.top + 1), page.height());
    return block;
}

// page is the size before the turn, and only the sign of quarterTurns counts. On a 200 x 100 page,
// (10, 20)-(50, 60) turned clockwise becomes (40, 10)-(80, 50).
BlockRect TurnedBlock(const BlockRect& b, QSize page, int quarterTurns)
{
    if (quarterTurns > 0)  // clockwise: (x, y) -> (h - y, x)
        return {page.height() - b.bottom, b.left, page.height() - b.top, b.right};
    if (quarterTurns < 0)  // counterclockwise: (x, y) -> (y, w - x)
        return {b.top, page.width() - b.right, b.bottom, page.width() - b.left};
    return b;
}

// The view's scale is single precision, so a point exactly on a pixel's edge
// can come back from the view a hair short of it.
QPoint ImagePixel(QPointF scenePoint)
{
    // With it 11.9996 gives pixel 12, while 11.99 still gives 11. Rounding down rather than toward
    // zero puts -0.5 in pixel -1, outside the image.
    constexpr double kSlack = 1e-3;
    return {static_cast<int>(std::floor(scenePoint.x() + kSlack)), static_cast<int>(std::floor(scenePoint.y() + kSlack))};
}

float ZoomedInBlockScale(float scale)
{
    return std::min(static_cast<float>(scale * 1.1), 10.0f);
}

// Undoes one step of ZoomedInBlockScale, apart from rounding and the limits of 0.1 and 10.
float ZoomedOutBlockScale(float scale)
{
    return std::max(static_cast<float>(scale * (1 / 1.1)), 0.1f);
}

QPoint AutoScrollStep(QPoint p, QSize viewport)
{
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() < viewport.width() && p.y() < viewport.height();
    if (inside)
        return {};
    // Coordinate 0 scrolls only once the pointer is outside on the other axis: in an 800 x 600
    // viewport, (0, 300) gives no step, but (0, 610) scrolls left and down.
    const int dx = p.x() <= 0 ? -kAutoScrollStep : p.x() >= viewport.width() ? kAutoScrollStep : 0;
    const int dy = p.y() <= 0 ? -kAutoScrollStep : p.y() >= viewport.height() ? kAutoScrollStep : 0;
    return {dx, dy};
}

}  // namespace recognition
