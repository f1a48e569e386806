/*
 * Draws a selection frame in a graphics scene and turns mouse drags into new frame rectangles. A
 * press fixes the drag state and the starting rectangle, each move works out the next rectangle
 * from that start, lets OnResizing change it and stores it through SetLocation, and the release
 * ends the drag. SetLocation also passes the rectangle on to the child layer. Painting, hit
 * testing and the bounding rectangle share HandleSize, which follows the view's zoom. The location
 * serves both as item geometry and for comparison with scene positions, so the item itself has to
 * stay at the scene's origin.
 */
#include "UnitMain_PreviewLayers.h"

#include <algorithm>

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

using quillow::DragState;
using quillow::ScanRect;

namespace {

// In view pixels; HandleSize converts it to scene units.
constexpr double kHandlePixels = 7;
constexpr float kMinimumSize = 1.0f;

QRectF ToQRectF(const ScanRect& r)
{
    return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
}

// None and Move share the four-way cursor. The switch has no default label, so a compiler can warn
// when a new drag state is not handled.
Qt::CursorShape CursorFor(DragState state)
{
    switch (state) {
    case DragState::Left:
    case DragState::Right: return Qt::SizeHorCursor;
    case DragState::Top:
    case DragState::Bottom: return Qt::SizeVerCursor;
    case DragState::TopLeft:
    case DragState::BottomRight: return Qt::SizeFDiagCursor;
    case DragState::TopRight:
    case DragState::BottomLeft: return Qt::SizeBDiagCursor;
    case DragState::None:
    case DragState::Move: break;
    }
    return Qt::SizeAllCursor;
}

}  // namespace

TSelectionFrameLayer::TSelectionFrameLayer(QGraphicsRectItem* childLayer) : childLayer_(childLayer)
{
    // Without hover events hoverMoveEvent would not be called and the cursor would never change
    // over the handles.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::SizeAllCursor);
}

void TSelectionFrameLayer::SetLocation(const ScanRect& location)
{
    // Has to come before location_ changes: boundingRect depends on it, and the scene must learn
    // of the change while the old rectangle still holds.
    prepareGeometryChange();
    location_ = location;
    if (childLayer_)
        childLayer_->setRect(ToQRectF(location).normalized());
    update();
}

QRectF TSelectionFrameLayer::FrameRect() const
{
    return ToQRectF(location_).normalized();
}

// Divides by the zoom to keep the handles the same size on screen: at scale 0.5 a handle is 14
// scene units, at scale 2 it is 3.5. Only the first view's horizontal scale counts, and without a
// view or with a scale not above zero the result is 7.
double TSelectionFrameLayer::HandleSize() const
{
    double scale = 1;
    if (scene() && !scene()->views().isEmpty())
        scale = scene()->views().constFirst()->transform().m11();
    return scale > 0 ? kHandlePixels / scale : kHandlePixels;
}

// The handles reach half their size beyond the frame, so a full handle size on each side covers
// them with room to spare.
QRectF TSelectionFrameLayer::boundingRect() const
{
    const double grip = HandleSize();
    return FrameRect().adjusted(-grip, -grip, grip, grip);
}

// The inside belongs to the shape although paint leaves it unfilled, so the frame can be moved by
// it.
QPainterPath TSelectionFrameLayer::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// Corners are tested before edges, because a corner is near two edges at once. With a frame from 0
// to 100 both ways at scale 1 the grip is about 3.5: (2, 3) gives TopLeft, (2, 50) gives Left,
// (50, 50) gives Move and (110, 50) gives None.
DragState TSelectionFrameLayer::DragStateAt(const QPointF& p) const
{
    const QRectF r = FrameRect();
    // The tiny addition keeps a point exactly on the limit inside it despite rounding.
    const double grip = HandleSize() / 2 + 1e-9;
    const bool nearLeft = std::abs(p.x() - r.left()) <= grip;
    const bool nearRight = std::abs(p.x() - r.right()) <= grip;
    const bool nearTop = std::abs(p.y() - r.top()) <= grip;
    const bool nearBottom = std::abs(p.y() - r.bottom()) <= grip;
    // The near tests look at one axis only. Without these two a point far above the frame but in
    // line with its left edge would count as Left.
    const bool withinX = p.x() >= r.left() - grip && p.x() <= r.right() + grip;
    const bool withinY = p.y() >= r.top() - grip && p.y() <= r.bottom() + grip;
    if (!withinX || !withinY)
        return DragState::None;
    if (nearTop && nearLeft) return DragState::TopLeft;
    if (nearTop && nearRight) return DragState::TopRight;
    if (nearBottom && nearLeft) return DragState::BottomLeft;
    if (nearBottom && nearRight) return DragState::BottomRight;
    if (nearLeft) return DragState::Left;
    if (nearRight) return DragState::Right;
    if (nearTop) return DragState::Top;
    if (nearBottom) return DragState::Bottom;
    return DragState::Move;
}

void TSelectionFrameLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = FrameRect();
    QPen pen(Qt::black, 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    const double size = HandleSize();
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::white);
    // Walks a three by three grid and leaves out the centre, which gives the eight handles.
    for (double x : {r.left(), r.center().x(), r.right()})
        for (double y : {r.top(), r.center().y(), r.bottom()})
            if (x != r.center().x() || y != r.center().y())
                painter->drawRect(QRectF(x - size / 2, y - size / 2, size, size));
}

// Works from the rectangle at the press, not from the current one, so rounding and a handler's
// changes don't add up over the moves. With Left 10 and Right 50, dragging the left edge by 60
// gives min(70, 49) = 49, one unit short of the right edge.
ScanRect TSelectionFrameLayer::DraggedLocation(const QPointF& delta) const
{
    ScanRect r = dragStartLocation_;
    const float dx = float(delta.x());
    const float dy = float(delta.y());
    const bool left = dragState_ == DragState::Left || dragState_ == DragState::TopLeft ||
                      dragState_ == DragState::BottomLeft;
    const bool right = dragState_ == DragState::Right || dragState_ == DragState::TopRight ||
                       dragState_ == DragState::BottomRight;
    const bool top = dragState_ == DragState::Top || dragState_ == DragState::TopLeft ||
                     dragState_ == DragState::TopRight;
    const bool bottom = dragState_ == DragState::Bottom || dragState_ == DragState::BottomLeft ||
                        dragState_ == DragState::BottomRight;
    if (dragState_ == DragState::Move) {
        r.Left += dx;
        r.Right += dx;
        r.Top += dy;
        r.Bottom += dy;
        return r;
    }
    // Edges stop short of crossing, keeping the frame at least one pixel.
    if (left)
        r.Left = std::min(r.Left + dx, r.Right - kMinimumSize);
    if (right)
        r.Right = std::max(r.Right + dx, r.Left + kMinimumSize);
    if (top)
        r.Top = std::min(r.Top + dy, r.Bottom - kMinimumSize);
    if (bottom)
        r.Bottom = std::max(r.Bottom + dy, r.Top + kMinimumSize);
    return r;
}

void TSelectionFrameLayer::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    dragState_ = DragStateAt(event->scenePos());
    // The shape reaches a full handle size outwards but the grip only half of one, so a press in
    // the outer margin lands here. Ignoring it lets the event go on to what lies beneath.
    if (dragState_ == DragState::None) {
        event->ignore();
        return;
    }
    dragStartLocation_ = location_;
    dragStartPos_ = event->scenePos();
    event->accept();
}

void TSelectionFrameLayer::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (dragState_ == DragState::None)
        return;
    ScanRect next = DraggedLocation(event->scenePos() - dragStartPos_);
    // Runs before SetLocation, so the frame and its child layer only ever show the rectangle as
    // the handler left it.
    if (OnResizing)
        OnResizing(dragStartLocation_, next, dragState_, event->modifiers());
    SetLocation(next);
}

void TSelectionFrameLayer::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    dragState_ = DragState::None;
    event->accept();
}

void TSelectionFrameLayer::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // Uses the same test as the press, so the cursor shows what a press at this point would start.
    setCursor(CursorFor(DragStateAt(event->scenePos())));
}
