#pragma once
// Geometry of the text blocks of one page, in image pixels: blocks drawn by a
// drag, moved or resized by a grip, turned with their page, and the view's
// zoom and auto-scroll steps. No window is needed for any of it.
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>

#include "recognition/PageRecord.h"

namespace recognition {

inline int BlockWidth(const BlockRect& b) { return b.right - b.left; }
inline int BlockHeight(const BlockRect& b) { return b.bottom - b.top; }
inline bool BlockContains(const BlockRect& b, QPointF p)
{
    return p.x() >= b.left && p.x() < b.right && p.y() >= b.top && p.y() < b.bottom;
}

// The part of a block a press grabbed: the whole block, one edge or one corner.
enum class BlockGrip { None, Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The block a drag from anchor to end draws on a page: both points clamped to
// the page, corners put in order. Nothing for a drag without area.
std::optional<BlockRect> BlockFromDrag(QPoint anchor, QPoint end, QSize page);

// Where a block grabbed by `grip` at `pressed` goes when the pointer is at
// `pointer`: a moved block keeps its size and stays on the page, a resized one
// keeps its edges on the page and at least one pixel of width and height.
BlockRect DraggedBlock(const BlockRect& start, BlockGrip grip, QPointF pressed, QPointF pointer, QSize page);

// The block after its page turned by a quarter clockwise (+1) or
// counterclockwise (-1); `page` is the size before the turn.
BlockRect TurnedBlock(const BlockRect& block, QSize page, int quarterTurns);

// The image pixel under a point of the scene.
QPoint ImagePixel(QPointF scenePoint);

// Zoom steps of the block view: by 1.1 up to 10, by 1/1.1 down to 0.1.
inline constexpr float kBlockViewStartScale = 0.2f;
float ZoomedInBlockScale(float scale);
float ZoomedOutBlockScale(float scale);

// How far the view scrolls per tick while a button is held with the pointer
// at `pointer` (viewport pixels) over a viewport of `viewport`: 3 pixels
// towards each edge the pointer is on or beyond, nothing inside.
inline constexpr int kAutoScrollStep = 3;
QPoint AutoScrollStep(QPoint pointer, QSize viewport);

}  // namespace recognition
