// The preview pane: the preview bitmap in a zoomable view, the scan area
// over it, and the two rulers kept in step with zoom, scrolling and dpi.
#include "UnitMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>

#include "widgets/TVXGraphicRuler.h"
#include "UnitMain_PreviewLayers.h"
#include "core/preview/PreviewZoom.h"

using quillow::DragState;
using quillow::ScanRect;

namespace {

// Hands the view's mouse moves and resizes to the window's handlers.
class ViewportWatcher : public QObject {
public:
    // The parent owns the watcher. Both functions are called without a test, so neither may be
    // empty.
    ViewportWatcher(QObject* parent, std::function<void(const QPoint&)> mouseMoved,
                    std::function<void()> resized)
        : QObject(parent), mouseMoved_(std::move(mouseMoved)), resized_(std::move(resized))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the viewport, so the position is in viewport pixels, not in scene
        // units.
        if (event->type() == QEvent::MouseMove)
            mouseMoved_(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Resize)
            resized_();
        // The base class returns false, so the view still gets the events it is watched for.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QPoint&)> mouseMoved_;
    std::function<void()> resized_;
};

void SetUpRuler(TVXGraphicRuler* ruler)
{
    ruler->SetScaleFactor(1);
    ruler->SetMinPixelsPerBigStep(25);
    ruler->SetIdentEnd(0);
    // Holds only until UpdateRulers sets the panel's window colour.
    ruler->SetColor(QColor(222, 222, 255));
    ruler->SetColorTo(Qt::white);
    ruler->Track.Pen = QPen(Qt::black, 1, Qt::DotLine);
    ruler->Range.Pen = QPen(QColor(60, 100, 200));
    ruler->Range.ToTrack = true;
    QFont numbers = ruler->NumFont();
    numbers.setPixelSize(9);
    ruler->SetNumFont(numbers, QColor(60, 100, 200));
}

}  // namespace

// Meant to run once, when the widgets exist: a second call would add another watcher, another
// scene and double connections. The layers are created before the signals are connected, because
// several of the slots use them.
void Tfrm_Main::ConnectPreviewHandlers()
{
    SetUpRuler(VXGraphicRuler1);
    SetUpRuler(VXGraphicRuler2);
    // The horizontal ruler skips the width of the vertical one beside it, so that its scale begins
    // at the view's left edge.
    VXGraphicRuler1->SetIdentStart(VXGraphicRuler2->width());

    // The rulers' origin is the view's: no frame between them.
    I32_Preview->setFrameShape(QFrame::NoFrame);
    // Qt centres a scene smaller than its view by default, which would move the bitmap away from
    // the corner.
    I32_Preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, moves arrive only while a button is held, and the ruler marks would stand
    // still.
    I32_Preview->viewport()->setMouseTracking(true);
    I32_Preview->viewport()->installEventFilter(new ViewportWatcher(
        this, [this](const QPoint& p) { I32_PreviewMouseMove(p); }, [this] { I32_PreviewResize(); }));
    CreatePreviewLayers();

    connect(I32_Preview->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Tfrm_Main::I32_PreviewScroll);
    connect(I32_Preview->verticalScrollBar(), &QScrollBar::valueChanged, this, &Tfrm_Main::I32_PreviewScroll);
    connect(Action_ZoomIn, &QAction::triggered, this, &Tfrm_Main::Action_ZoomInExecute);
    connect(Action_ZoomOut, &QAction::triggered, this, &Tfrm_Main::Action_ZoomOutExecute);
    connect(JvSplitter1, &QSplitter::splitterMoved, this, &Tfrm_Main::JvSplitter1Moved);
    // The activated signal comes only from the user. When ClampSelection sets the index to 0,
    // cmb_SizeSelect is not called and the drawn area survives.
    connect(cmb_Size, &QComboBox::activated, this, &Tfrm_Main::cmb_SizeSelect);
    // Likewise clicked does not follow setChecked, which is why ClampSelection enables cmb_Size
    // itself.
    connect(cb_Size, &QCheckBox::clicked, this, &Tfrm_Main::cb_SizeClick);
    connect(sbtn_Orientation, &QToolButton::clicked, this, &Tfrm_Main::sbtn_OrientationClick);
}

// Stacks the bitmap at the bottom, the tinted scan area at 1 and the frame at 2, so the frame gets
// the mouse first. The scene owns all three items and the window owns the scene.
void Tfrm_Main::CreatePreviewLayers()
{
    PreviewScene = new QGraphicsScene(this);
    PreviewScene->setObjectName(QStringLiteral("PreviewScene"));
    I32_Preview->setScene(PreviewScene);
    PreviewPixmap = PreviewScene->addPixmap(QPixmap());
    PreviewPixmap->setTransformationMode(Qt::FastTransformation);

    ScanAreaLayer = PreviewScene->addRect(QRectF(), Qt::NoPen, QColor(60, 100, 200, 40));
    ScanAreaLayer->setZValue(1);
    SelectionFrameLayer = new TSelectionFrameLayer(ScanAreaLayer);
    SelectionFrameLayer->setObjectName(QStringLiteral("SelectionFrameLayer"));
    SelectionFrameLayer->setZValue(2);
    PreviewScene->addItem(SelectionFrameLayer);
    // Called during drags only. Code that moves the frame itself has to call ClampSelection too if
    // the size text is to follow.
    SelectionFrameLayer->OnResizing = [this](const ScanRect& old, ScanRect& next, DragState drag,
                                             Qt::KeyboardModifiers shift) {
        ClampSelection(SelectionFrameLayer, old, next, drag, shift);
    };
    // A starting area slightly smaller than the view, for the time before a bitmap is there.
    // SetLocation runs no handler, so it is not clamped against the empty bitmap.
    SelectionFrameLayer->SetLocation(ScanRect{0, 0, float(I32_Preview->width() - 20),
                                              float(I32_Preview->height() - 20)});
}

// The frame holds the only copy of the scan area, so a drag, a paper size and a preview all show
// up here at once.
ScanRect Tfrm_Main::ScanArea() const
{
    return SelectionFrameLayer->Location();
}

void Tfrm_Main::SetScanArea(const ScanRect& area)
{
    SelectionFrameLayer->SetLocation(area);
}

QImage Tfrm_Main::PreviewBitmap() const
{
    return PreviewPixmap->pixmap().toImage();
}

void Tfrm_Main::SetPreviewBitmap(const QImage& bitmap)
{
    PreviewPixmap->setPixmap(QPixmap::fromImage(bitmap));
    // Left unset, the scene's rectangle would grow with its items, the frame included, and never
    // shrink, and the scroll range would no longer match the bitmap.
    PreviewScene->setSceneRect(QRectF(0, 0, bitmap.width(), bitmap.height()));
}

// Negative sizes count as 0. A zero side gives a null image, on which fill does nothing, and the
// preview is then empty.
void Tfrm_Main::ResetPreviewBitmap(int width, int height)
{
    QImage white(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
    white.fill(Qt::white);
    SetPreviewBitmap(white);
}

void Tfrm_Main::LoadPreviewBitmap(const QString& file)
{
    // A file that can't be read gives a null image and so an empty preview, for which FitPreview
    // returns at once.
    SetPreviewBitmap(QImage(file));
}

double Tfrm_Main::PreviewScale() const
{
    // The horizontal scale is enough, because the zoom is set with equal factors both ways.
    return I32_Preview->transform().m11();
}

// Zooms the bitmap to the view and, if asked, puts the scan area on the given rectangle or on the
// whole bitmap. The scale is set before UpdateRulers, which reads it back through PreviewScale.
void Tfrm_Main::FitPreview(bool setSelection, int x, int y, int width, int height)
{
    const QSize bitmap = PreviewPixmap->pixmap().size();
    if (bitmap.isEmpty())
        return;
    if (auto scale = quillow::FitScale(I32_Preview->width(), I32_Preview->height(), bitmap.width(),
                                       bitmap.height()))
        I32_Preview->setTransform(QTransform::fromScale(*scale, *scale));
    UpdateRulers(PreviewDpi);
    if (!setSelection)
        return;
    // The area is kept as edges, not as a size: x 10, y 20, width 100 and height 50 become Left
    // 10, Top 20, Right 110 and Bottom 70. Four zeros keep the whole bitmap.
    ScanRect area{0, 0, float(bitmap.width()), float(bitmap.height())};
    if (x != 0 || y != 0 || width != 0 || height != 0)
        area = ScanRect{float(x), float(y), float(x + width), float(y + height)};
    const ScanRect old = ScanArea();
    SetScanArea(area);
    // Passes Shift so that a selection made by the program leaves the paper size choice alone.
    ClampSelection(SelectionFrameLayer, old, area, DragState::None, Qt::ShiftModifier);
}

// Has to follow every change of zoom, scroll position, view size or dpi. If RulerScaleFactor gives
// nothing, the rulers keep their last scale.
void Tfrm_Main::UpdateRulers(int dpi)
{
    if (auto factor = quillow::RulerScaleFactor(PreviewScale(), VXGraphicRuler1->logicalDpiX(), dpi)) {
        VXGraphicRuler1->SetScaleFactor(*factor);
        VXGraphicRuler2->SetScaleFactor(*factor);
    }
    // Zero of both scales at the bitmap's top-left corner.
    const QPoint shift = I32_Preview->mapFromScene(QPointF(0, 0));
    VXGraphicRuler2->SetStartPos(-VXGraphicRuler2->PixelToFormat(shift.y()));
    VXGraphicRuler1->SetStartPos(-VXGraphicRuler1->PixelToFormat(shift.x()));
    // A dpi of zero or less leaves the last usable value in place.
    if (dpi > 0)
        PreviewDpi = dpi;
    const QColor panel = pnl_PreviewContainer->palette().color(QPalette::Window);
    VXGraphicRuler1->SetColor(panel);
    VXGraphicRuler2->SetColor(panel);
}

// Limits newLocation in place, so the caller gets the corrected rectangle back, and shows its
// size. Without Shift it also switches the paper size to entry 0; a user who holds Shift while
// dragging keeps the chosen size.
void Tfrm_Main::ClampSelection(QObject*, const ScanRect& oldLocation, ScanRect& newLocation,
                               DragState dragState, Qt::KeyboardModifiers shift)
{
    const QSize bitmap = PreviewPixmap->pixmap().size();
    newLocation = quillow::ClampSelectionRect(oldLocation, newLocation, dragState, bitmap.width(),
                                              bitmap.height());
    sb_Panel2->setText(quillow::ScanAreaSizeText(newLocation, PreviewDpi, Units));
    if (shift.testFlag(Qt::ShiftModifier))
        return;
    // The user has drawn an area of his own.
    cmb_Size->setCurrentIndex(0);
    if (!(cmb_Size->isEnabled() && cb_Size->isChecked())) {
        cmb_Size->setEnabled(true);
        cb_Size->setChecked(true);
    }
}

void Tfrm_Main::SetUnits(int units)
{
    // Stored first, because the size text below is built from it.
    Units = units;
    const bool millimetres = units == quillow::UnitsMillimetres;
    for (TVXGraphicRuler* ruler : {VXGraphicRuler1, VXGraphicRuler2}) {
        ruler->SetMeasure(millimetres ? rmMm : rmInch);
        ruler->SetMeasureText(millimetres ? tr("mm", "millimetres") : tr("in", "inches"));
    }
    // A shown area size follows the new unit at once, not at the frame's next move.
    if (!sb_Panel2->text().isEmpty())
        sb_Panel2->setText(quillow::ScanAreaSizeText(ScanArea(), PreviewDpi, Units));
}

void Tfrm_Main::Action_ZoomInExecute()
{
    const double scale = quillow::ZoomedInScale(PreviewScale());
    // Replaces the whole transform, so the scale is absolute and not multiplied with the old one.
    I32_Preview->setTransform(QTransform::fromScale(scale, scale));
    // Called directly, since a zoom need not move a scroll bar and I32_PreviewScroll might not
    // run.
    UpdateRulers(PreviewDpi);
}

void Tfrm_Main::Action_ZoomOutExecute()
{
    const double scale = quillow::ZoomedOutScale(PreviewScale());
    I32_Preview->setTransform(QTransform::fromScale(scale, scale));
    UpdateRulers(PreviewDpi);
}

void Tfrm_Main::I32_PreviewMouseMove(const QPoint& position)
{
    VXGraphicRuler1->Track.Position = position.x();
    VXGraphicRuler2->Track.Position = position.y();
    VXGraphicRuler1->update();
    VXGraphicRuler2->update();
}

void Tfrm_Main::I32_PreviewScroll()
{
    UpdateRulers(PreviewDpi);
}

void Tfrm_Main::I32_PreviewResize()
{
    UpdateRulers(PreviewDpi);
}

// Refits the zoom to the new width but leaves the user's scan area as it is.
void Tfrm_Main::JvSplitter1Moved()
{
    FitPreview(false);
}
