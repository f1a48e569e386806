#pragma once
// The recognition window's page viewer: the selected page's image with a
// numbered frame and eight grips per text block. What a click or a drag does
// to the blocks is decided by BlockEditor; this view only maps the pointer to
// image pixels, paints, scrolls and zooms.
#include <QGraphicsView>
#include <QTimer>

#include <vector>

#include "recognition/BlockEditor.h"

class QGraphicsPixmapItem;
class QGraphicsScene;

namespace recognition {

class BlockEditorView : public QGraphicsView {
    Q_OBJECT
public:
    explicit BlockEditorView(QWidget* parent = nullptr);

    // The page's image and its blocks; a null image blanks the view.
    void ShowPage(const QImage& image, std::vector<BlockRect> blocks);
    void ShowBlocks(std::vector<BlockRect> blocks);
    void Blank() { ShowPage({}, {}); }
    const std::vector<BlockRect>& Blocks() const { return editor_.Blocks(); }

    void SetMode(BlockEditMode mode);
    BlockEditMode Mode() const { return editor_.Mode(); }
    // Off while no page is selected or a cancelled batch is still stopping:
    // the blocks are shown but cannot be changed.
    void SetEditable(bool editable);

    void ZoomIn();
    void ZoomOut();
    float Scale() const { return scale_; }
    void SetScale(float scale);

    // One step of the scrolling while a button is held near or beyond an edge
    // (the timer runs it every 50 ms); the drag follows the scrolled page.
    void AutoScrollTick();
    bool AutoScrolling() const { return autoScroll_.isActive(); }

    QPoint ControlToImage(QPoint viewportPoint) const;

signals:
    // The user added, moved, resized or removed a block; Blocks() holds the page's new list.
    void BlocksEdited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QPointF ScenePoint(QPoint viewportPoint) const;
    double GripReach() const;
    void PointerMoved(QPoint viewportPoint);
    void UpdateCursor(QPoint viewportPoint);

    QGraphicsScene* scene_;
    QGraphicsPixmapItem* pixmap_;
    BlockEditor editor_;
    QTimer autoScroll_;
    QPoint pointer_;  // last pointer position in the viewport while a button is held
    float scale_ = kBlockViewStartScale;
    bool editable_ = false;
};

}  // namespace recognition
