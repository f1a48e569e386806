#pragma once
// The scan area's frame over the preview: a rubber band the user moves by its
// inside and resizes by eight handles. Its child layer, the scan area itself,
// always takes the frame's location.
#include <functional>

#include <QGraphicsObject>

#include "core/scanning/ScanArea.h"

class QGraphicsRectItem;

class TSelectionFrameLayer : public QGraphicsObject {
    Q_OBJECT
public:
    // Called with the location at the start of the drag and the one the drag
    // asks for, which the handler may change.
    using ResizingHandler =
        std::function<void(const quillow::ScanRect& oldLocation, quillow::ScanRect& newLocation,
                           quillow::DragState dragState, Qt::KeyboardModifiers shift)>;

    explicit TSelectionFrameLayer(QGraphicsRectItem* childLayer);

    quillow::ScanRect Location() const { return location_; }
    // Sets the frame and its child layer; no handler runs.
    void SetLocation(const quillow::ScanRect& location);
    // The drag state a press at this scene point starts.
    quillow::DragState DragStateAt(const QPointF& scenePos) const;

    ResizingHandler OnResizing;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QRectF FrameRect() const;
    // Handle size and grab margin in scene units at the view's scale.
    double HandleSize() const;
    quillow::ScanRect DraggedLocation(const QPointF& delta) const;

    QGraphicsRectItem* childLayer_;
    quillow::ScanRect location_;
    quillow::ScanRect dragStartLocation_;
    QPointF dragStartPos_;
    quillow::DragState dragState_ = quillow::DragState::None;
};
