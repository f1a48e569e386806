/*
 * Shows a page image with its numbered text blocks and lets the user edit them with the mouse. One
 * scene unit is one image pixel, so zooming changes only the view's transform and the blocks stay
 * in image coordinates. Mouse events are mapped to the scene and passed to editor_, which holds
 * the blocks and the state of a drag; the view repaints from it and emits BlocksEdited when a
 * press or a release reports a change. While a button is down a timer scrolls the view and moves
 * the drag along with it.
 */
#include "BlockEditorView.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "BlockPictures.h"

namespace recognition {
namespace {

const QColor kBlockColour(0, 116, 255);
constexpr int kGripSide = 7;  // viewport pixels
constexpr int kAutoScrollInterval = 50;

QRectF BlockArea(const BlockRect& b)
{
    return QRectF(b.left, b.top, BlockWidth(b), BlockHeight(b));
}

Qt::CursorShape GripCursor(BlockGrip grip)
{
    switch (grip) {
    case BlockGrip::Left:
    case BlockGrip::Right: return Qt::SizeHorCursor;
    case BlockGrip::Top:
    case BlockGrip::Bottom: return Qt::SizeVerCursor;
    case BlockGrip::TopLeft:
    case BlockGrip::BottomRight: return Qt::SizeFDiagCursor;
    case BlockGrip::TopRight:
    case BlockGrip::BottomLeft: return Qt::SizeBDiagCursor;
    case BlockGrip::Move: return Qt::SizeAllCursor;
    case BlockGrip::None: break;
    }
    return Qt::ArrowCursor;
}

void PaintBlock(QPainter& painter, const QRectF& frame, int number)
{
    painter.setPen(QPen(kBlockColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.setBrush(kBlockColour);
    const double half = kGripSide / 2.0;
    // Three positions across by three down, less the centre, give eight grips.
    for (double x : {frame.left(), frame.center().x(), frame.right()})
        for (double y : {frame.top(), frame.center().y(), frame.bottom()})
            if (x != frame.center().x() || y != frame.center().y())
                painter.drawRect(QRectF(x - half, y - half, kGripSide, kGripSide));

    QFont font = painter.font();
    font.setPointSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kBlockColour);
    const QPointF at = frame.topLeft().toPoint() + QPointF(5, 5);
    painter.drawText(QRectF(at, QSizeF(200, 50)), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
}

}  // namespace

// pixmap_ is made by scene_, so scene_ must be declared before it in the class. The scene is a
// child of the view and owns the pixmap item.
BlockEditorView::BlockEditorView(QWidget* parent)
    : QGraphicsView(parent), scene_(new QGraphicsScene(this)), pixmap_(scene_->addPixmap(QPixmap()))
{
    setObjectName(QStringLiteral("iv32_Blocks"));
    setScene(scene_);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(palette().dark());
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Grips and numbers reach outside their blocks and are sized in viewport pixels, so the whole
    // viewport is repainted each time.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    pixmap_->setTransformationMode(Qt::FastTransformation);
    // Without tracking, moves with no button down would not arrive and the cursor could not follow
    // the grips.
    viewport()->setMouseTracking(true);
    autoScroll_.setInterval(kAutoScrollInterval);
    connect(&autoScroll_, &QTimer::timeout, this, &BlockEditorView::AutoScrollTick);
    SetScale(kBlockViewStartScale);
}

void BlockEditorView::ShowPage(const QImage& image, std::vector<BlockRect> blocks)
{
    pixmap_->setPixmap(QPixmap::fromImage(image));
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
    editor_.SetPage(image.size(), std::move(blocks));
    // A scroll begun by a press on the previous page must not go on over this one.
    autoScroll_.stop();
    viewport()->update();
}

// Replaces the blocks on the same page. Like ShowPage it emits no BlocksEdited, which is kept for
// edits made with the mouse.
void BlockEditorView::ShowBlocks(std::vector<BlockRect> blocks)
{
    editor_.SetPage(editor_.PageSize(), std::move(blocks));
    viewport()->update();
}

void BlockEditorView::SetMode(BlockEditMode mode)
{
    editor_.SetMode(mode);
    switch (mode) {
    case BlockEditMode::Add: viewport()->setCursor(AddBlockCursor()); break;
    case BlockEditMode::Remove: viewport()->setCursor(RemoveBlockCursor()); break;
    // UpdateCursor sets the cursor from the next move on; in the other two modes it leaves the
    // cursor set here alone.
    case BlockEditMode::Select: viewport()->unsetCursor(); break;
    }
    viewport()->update();
}

void BlockEditorView::SetEditable(bool editable)
{
    editable_ = editable;
    // A drag under way is dropped, since the view no longer accepts edits.
    if (!editable)
        editor_.Cancel();
    viewport()->update();
}

void BlockEditorView::ZoomIn()
{
    SetScale(ZoomedInBlockScale(scale_));
}

void BlockEditorView::ZoomOut()
{
    SetScale(ZoomedOutBlockScale(scale_));
}

void BlockEditorView::SetScale(float scale)
{
    scale_ = scale;
    setTransform(QTransform::fromScale(scale, scale));
    viewport()->update();
}

QPointF BlockEditorView::ScenePoint(QPoint viewportPoint) const
{
    return mapToScene(viewportPoint);
}

QPoint BlockEditorView::ControlToImage(QPoint viewportPoint) const
{
    return ImagePixel(ScenePoint(viewportPoint));
}

double BlockEditorView::GripReach() const
{
    // Half a grip and one pixel more, turned from viewport into image pixels: 4.5 on the screen is
    // 9 at scale 0.5 and 2.25 at scale 2.
    return (kGripSide / 2.0 + 1) / scale_;
}

void BlockEditorView::mousePressEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    // Started before the test below, so holding a button near the edge also scrolls a view that
    // cannot be edited.
    autoScroll_.start();
    if (!editable_ || event->button() != Qt::LeftButton)
        return;
    // Some edits are complete at the press; others go on through Move and are reported at the
    // release.
    if (editor_.Press(ScenePoint(pointer_), GripReach()))
        emit BlocksEdited();
    viewport()->update();
}

void BlockEditorView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        UpdateCursor(event->position().toPoint());
        return;
    }
    PointerMoved(event->position().toPoint());
}

void BlockEditorView::PointerMoved(QPoint viewportPoint)
{
    // Kept even when nothing is being dragged, as AutoScrollTick works from the last position.
    pointer_ = viewportPoint;
    if (!editor_.IsBusy())
        return;
    editor_.Move(ScenePoint(viewportPoint));
    viewport()->update();
}

void BlockEditorView::mouseReleaseEvent(QMouseEvent* event)
{
    autoScroll_.stop();
    if (event->button() != Qt::LeftButton || !editor_.IsBusy())
        return;
    if (editor_.Release(ScenePoint(event->position().toPoint())))
        emit BlocksEdited();
    viewport()->update();
}

void BlockEditorView::UpdateCursor(QPoint viewportPoint)
{
    if (editor_.Mode() != BlockEditMode::Select)
        return;
    // A view that cannot be edited gets an empty grip, meant to show the plain arrow.
    const BlockEditor::Grip grip = editable_ ? editor_.GripAt(ScenePoint(viewportPoint), GripReach())
                                             : BlockEditor::Grip{};
    viewport()->setCursor(GripCursor(grip.part));
}

void BlockEditorView::AutoScrollTick()
{
    const QPoint step = AutoScrollStep(pointer_, viewport()->size());
    if (step.isNull())
        return;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + step.y());
    // The pointer has not moved in the viewport, but after scrolling it lies over another point of
    // the page, so the drag has to be told.
    PointerMoved(pointer_);
    viewport()->update();
}

// Frames, grips and numbers keep their size on the screen at every zoom, so
// they are painted in viewport pixels.
void BlockEditorView::drawForeground(QPainter* painter, const QRectF&)
{
    // Taken before the reset below, as it is what maps blocks from the scene to the viewport.
    const QTransform toViewport = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    const auto& blocks = editor_.Blocks();
    // A block's number is its place in the list plus one, so reordering the list renumbers the
    // page.
    for (size_t i = 0; i < blocks.size(); ++i)
        PaintBlock(*painter, toViewport.mapRect(BlockArea(blocks[i])), static_cast<int>(i) + 1);
    // The frame still being drawn is not in the list yet, so it is painted apart, dotted and
    // without a number.
    if (const auto drawn = editor_.DrawnFrame()) {
        painter->setPen(QPen(kBlockColour, 2, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(toViewport.mapRect(BlockArea(*drawn)));
    }
    painter->restore();
}

}  // namespace recognition
