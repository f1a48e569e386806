/*
 * Shows one page of the main window's list and lets the user crop, turn, print and page through.
 * The caller fills the public page fields before the first showing; later pages come from
 * ShowListPage, which takes the paths from the list item and has LoadPage read the file. Edits
 * rewrite the page files first, then reload the picture and refresh the list item. The selection
 * band exists only between FormShow and FormClose, and an enabled ActionCrop marks a changed
 * selection that has to be asked about before leaving the page.
 */
#include "UnitPreview.h"

#include "application/Forms.h"
#include "main/ImageItem.h"
#include "main/UnitMain.h"
#include "main/UnitMain_PreviewLayers.h"
#include "core/pages/FileSize.h"
#include <scankit/KitImagePtr.h>
#include "core/pages/PageFiles.h"
#include "core/pages/PageRewrite.h"
#include "core/preview/PreviewPageInfo.h"
#include "core/preview/PreviewZoom.h"
#include "core/settings/SettingsKey.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/ImageError.h>
#include <scankit/Images.h>
#include <scankit/Printing.h>

#include <stdexcept>

using quillow::DragState;
using quillow::ScanRect;

namespace {

// Pixel widths of the status panels from left to right; CreateControls indexes this array and
// StatusPanels together, so both need the same length.
constexpr int kPanelWidths[4] = {40, 150, 100, 50};

QString KitError()
{
    return QString::fromStdString(scankit::LastImageError());
}

// The style's own picture, mirrored left to right (a left turn from a right one).
QIcon Mirrored(const QIcon& icon)
{
    return QIcon(QPixmap::fromImage(icon.pixmap(32, 32).toImage().mirrored(true, false)));
}

// The picture twice, the second below and right of the first: the action on all pages.
QIcon Doubled(const QIcon& icon)
{
    // The second copy starts at 10 and is 22 wide, so it ends exactly at the 32 pixel edge.
    QPixmap both(32, 32);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, icon.pixmap(22, 22));
    painter.drawPixmap(10, 10, icon.pixmap(22, 22));
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(both);
}

// This is the main window's own list widget, not a copy: selecting items here changes the
// selection there. frm_Main must exist whenever it is called.
QListWidget* PageList()
{
    return frm_Main->lv_Images;
}

}  // namespace

Tfrm_Preview::Tfrm_Preview(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    setSizeGripEnabled(true);
    resize(800, 600);
    // The order matters: the toolbar built in CreateControls takes the actions, and RetranslateUi
    // writes to them.
    CreateActions();
    CreateControls();
    RetranslateUi();
}

Tfrm_Preview::~Tfrm_Preview() = default;

void Tfrm_Preview::CreateActions()
{
    const QStyle* s = style();
    // Actions start without text, which RetranslateUi supplies; the dialog is their parent and
    // deletes them.
    const auto make = [this](const char* name, const QIcon& icon, void (Tfrm_Preview::*handler)()) {
        auto* action = new QAction(icon, QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    ActionPrevious = make("ActionPrevious", s->standardIcon(QStyle::SP_ArrowBack), &Tfrm_Preview::ActionPreviousExecute);
    ActionNext = make("ActionNext", s->standardIcon(QStyle::SP_ArrowForward), &Tfrm_Preview::ActionNextExecute);
    ActionCrop = make("ActionCrop", QIcon::fromTheme(QStringLiteral("transform-crop"), s->standardIcon(QStyle::SP_DialogApplyButton)),
                      &Tfrm_Preview::ActionCropExecute);
    // Built from ActionCrop's icon, so ActionCrop has to be made first.
    ActionCropAll = make("ActionCropAll", Doubled(ActionCrop->icon()), &Tfrm_Preview::ActionCropAllExecute);
    ActionRotateLeft = make("ActionRotateLeft", QIcon::fromTheme(QStringLiteral("object-rotate-left"), Mirrored(s->standardIcon(QStyle::SP_BrowserReload))),
                            &Tfrm_Preview::ActionRotateLeftExecute);
    ActionRotateRight = make("ActionRotateRight", QIcon::fromTheme(QStringLiteral("object-rotate-right"), s->standardIcon(QStyle::SP_BrowserReload)),
                             &Tfrm_Preview::ActionRotateRightExecute);
    ActionPrint = make("ActionPrint", QIcon::fromTheme(QStringLiteral("document-print"), s->standardIcon(QStyle::SP_FileIcon)),
                       &Tfrm_Preview::ActionPrintExecute);
    // SelectionResizing turns it on once the selection really changes.
    ActionCrop->setEnabled(false);
}

void Tfrm_Preview::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ActionToolBar1 = new QToolBar(this);
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    ActionToolBar1->setIconSize(QSize(32, 32));
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ActionToolBar1->addActions({ActionPrevious, ActionNext});
    ActionToolBar1->addSeparator();
    ActionToolBar1->addActions({ActionCrop, ActionCropAll, ActionRotateLeft, ActionRotateRight});
    ActionToolBar1->addSeparator();
    ActionToolBar1->addAction(ActionPrint);
    layout->addWidget(ActionToolBar1);

    scene_ = new QGraphicsScene(this);
    // This one item stays for the window's whole life; SetBitmap and FormClose only swap its
    // pixmap.
    pixmap_ = scene_->addPixmap(QPixmap());
    pixmap_->setTransformationMode(Qt::FastTransformation);
    ImgView32 = new QGraphicsView(scene_, this);
    ImgView32->setObjectName(QStringLiteral("ImgView32"));
    ImgView32->setAlignment(Qt::AlignCenter);
    // Two filters are needed: the resize is watched on the view itself, while wheel events arrive
    // at its viewport.
    ImgView32->installEventFilter(this);
    ImgView32->viewport()->installEventFilter(this);
    layout->addWidget(ImgView32, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The dialog already has a size grip of its own.
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusPanels[i]->setFixedWidth(kPanelWidths[i]);
        StatusBar1->addWidget(StatusPanels[i]);
    }
    layout->addWidget(StatusBar1);
}

void Tfrm_Preview::RetranslateUi()
{
    // While a page is shown the caption names it.
    if (!SelectionBand)
        setWindowTitle(tr("Preview"));
    const auto texts = [](QAction* action, const QString& text, const QString& hint) {
        action->setText(text);
        action->setToolTip(hint);
    };
    texts(ActionPrevious, tr("Previous"), tr("Previous image"));
    texts(ActionNext, tr("Next"), tr("Next image"));
    texts(ActionCrop, tr("Crop"), tr("Crop to selection"));
    texts(ActionCropAll, tr("Crop all"), tr("Crop all"));
    texts(ActionRotateLeft, tr("Left"), tr("Turn left"));
    texts(ActionRotateRight, tr("Right"), tr("Turn right"));
    texts(ActionPrint, tr("Print"), tr("Print image"));
}

void Tfrm_Preview::showEvent(QShowEvent* event)
{
    TranslatedDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Running FormShow then would create a second selection layer and band and throw
    // away the current selection.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_Preview::done(int result)
{
    // QDialog's accept, reject and close all end here, so the crop question is asked on each of
    // these ways out, while the window is still open.
    FormClose();
    TranslatedDialog::done(result);
}

bool Tfrm_Preview::eventFilter(QObject* watched, QEvent* event)
{
    // No return here: the view still has to process its own resize after the picture is refitted.
    if (watched == ImgView32 && event->type() == QEvent::Resize)
        ImgView32Resize();
    if (watched == ImgView32->viewport() && event->type() == QEvent::Wheel) {
        // The wheel pages through the list instead of scrolling the view.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return TranslatedDialog::eventFilter(watched, event);
}

void Tfrm_Preview::wheelEvent(QWheelEvent* event)
{
    // Only the sign counts, so a delta of -120 and one of -240 both move one page on. A purely
    // horizontal movement gives 0 and changes nothing.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        FormMouseWheelDown();
    else if (delta > 0)
        FormMouseWheelUp();
    event->accept();
}

void Tfrm_Preview::FormShow()
{
    SettingsKey key;
    const auto width = key.Int(QStringLiteral("PWidth"));
    const auto height = key.Int(QStringLiteral("PHeight"));
    // A stored size counts only when both values are present and positive; otherwise the window
    // keeps its current size.
    if (width && height && *width > 0 && *height > 0) {
        // Never larger than the screen it opens on.
        const QSize room = screen() ? screen()->availableGeometry().size() : QSize(*width, *height);
        // For example, a stored 1600 x 1200 on a screen with 1280 x 1000 available opens as 1280 x
        // 1000.
        resize(qMin(*width, room.width()), qMin(*height, room.height()));
    }
    // A nearly transparent fill without outline; the Z values put it above the picture and the
    // band above both.
    SelectionLayer = scene_->addRect(QRectF(), Qt::NoPen, QColor(60, 100, 200, 40));
    SelectionLayer->setZValue(1);
    SelectionBand = new TSelectionFrameLayer(SelectionLayer);
    SelectionBand->setZValue(2);
    scene_->addItem(SelectionBand);
    // `next` is passed by reference, so the rectangle corrected by SelectionResizing goes back to
    // the band.
    SelectionBand->OnResizing = [this](const ScanRect& old, ScanRect& next, DragState drag,
                                       Qt::KeyboardModifiers shift) { SelectionResizing(old, next, drag, shift); };
    // The first page is not read from disk here. Bitmap, FinalPath, PageIndex, FileFormat and
    // BitsPerPixel must already describe it.
    SetBitmap(Bitmap);
    ShowPageInfo(FinalPath, Bitmap.width(), FileFormat, BitsPerPixel, Bitmap.height());
    ResetSelection();
    // Switched off after the selection is placed, so the window opens with no crop pending.
    ActionCrop->setEnabled(false);
    ActionCropAll->setEnabled(false);
    ImgView32Resize();
    UpdateNavigation();
}

void Tfrm_Preview::FormClose()
{
    if (!SelectionBand)
        return;  // already closed
    // Has to come before the band is deleted, because Crop takes its rectangle from the band.
    AskCropIfChanged();
    SettingsKey key;
    key.SetInt(QStringLiteral("PWidth"), width());
    key.SetInt(QStringLiteral("PHeight"), height());
    // The band was constructed with a pointer to the layer, so it goes first. Deleting the items
    // also removes them from the scene.
    delete SelectionBand;
    delete SelectionLayer;
    // The null pointer marks the window as closed: FormClose, ResetSelection, Selection and
    // RetranslateUi all test it.
    SelectionBand = nullptr;
    SelectionLayer = nullptr;
    pixmap_->setPixmap(QPixmap());
}

void Tfrm_Preview::SetBitmap(const QImage& bitmap)
{
    Bitmap = bitmap;
    pixmap_->setPixmap(QPixmap::fromImage(bitmap));
    // The scene is exactly as large as the picture, so scene coordinates are picture pixels and
    // the selection needs no conversion for the view's scale.
    scene_->setSceneRect(QRectF(0, 0, bitmap.width(), bitmap.height()));
}

// Selects the whole picture; does nothing while no band exists.
void Tfrm_Preview::ResetSelection()
{
    if (SelectionBand)
        SelectionBand->SetLocation(ScanRect{0, 0, float(Bitmap.width()), float(Bitmap.height())});
}

ScanRect Tfrm_Preview::Selection() const
{
    return SelectionBand ? SelectionBand->Location() : ScanRect{};
}

double Tfrm_Preview::ViewScale() const
{
    // The horizontal factor is enough, since ImgView32Resize sets the same scale in both
    // directions.
    return ImgView32->transform().m11();
}

// The new transform replaces the old one instead of being multiplied onto it, so repeated resizing
// does not add up.
void Tfrm_Preview::ImgView32Resize()
{
    // A view too small to show anything keeps its scale.
    if (const auto scale = quillow::FitScale(ImgView32->width(), ImgView32->height(), Bitmap.width(), Bitmap.height()))
        ImgView32->setTransform(QTransform::fromScale(*scale, *scale));
}

void Tfrm_Preview::SelectionResizing(const ScanRect& oldLocation, ScanRect& newLocation, DragState dragState,
                                     Qt::KeyboardModifiers)
{
    newLocation = quillow::ClampSelectionRect(oldLocation, newLocation, dragState, Bitmap.width(), Bitmap.height());
    // Compared after clamping: a drag that the picture's edge cancels out completely leaves the
    // rectangle as it was and does not count as a change.
    if (newLocation != oldLocation) {
        ActionCrop->setEnabled(true);
        ActionCropAll->setEnabled(true);
    }
}

void Tfrm_Preview::ShowError(const QString& text)
{
    frm_Main->raise();
    frm_Main->activateWindow();
    QMessageBox::critical(this, windowTitle(), text);
}

void Tfrm_Preview::LoadPage(const QString& workingPath, const QString& finalPath)
{
    const QString path = quillow::PreviewSourcePath(finalPath, workingPath);
    try {
        // Failures are thrown so that all of them reach the one message in the catch block.
        if (!QFileInfo(path).isFile())
            throw std::runtime_error(tr("Can't load image. File does not exist").toStdString());
        // The image library takes narrow paths, so the name is converted to the file system's
        // encoding.
        const std::string file = QFile::encodeName(path).toStdString();
        const int format = scankit::GetFileFormat(file);
        const scankit::KitImagePtr image(scankit::OpenImageFile(file));
        if (!image)
            throw std::runtime_error(scankit::LastImageError());
        const int width = scankit::ImageWidth(image.get());
        const int height = scankit::ImageHeight(image.get());
        // Nothing shown has been touched up to here; a file that is missing or does not open
        // leaves picture, caption and status panels as they were.
        FileFormat = format;
        BitsPerPixel = scankit::ImageBitsPerPixel(image.get());
        SetBitmap(scankit::ImageToBitmap(image.get()));
        ImgView32Resize();
        ShowPageInfo(finalPath, width, format, BitsPerPixel, height);
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
    // Runs after success and failure alike, so the selection again covers whatever picture is held
    // in Bitmap.
    ResetSelection();
}

void Tfrm_Preview::ShowPageInfo(const QString& path, int width, int formatCode, int bitsPerPixel, int height)
{
    setWindowTitle(quillow::PreviewCaption(path, width, height));
    // PageIndex counts from 0 and the display from 1: index 0 in a list of three pages reads
    // "1/3".
    StatusPanels[0]->setText(QStringLiteral("%1/%2").arg(PageIndex + 1).arg(PageList()->count()));
    StatusPanels[1]->setText(quillow::PreviewFormatText(path, width, height, bitsPerPixel, formatCode));
    // The size is that of the FinalPath member, not of `path`, so FinalPath must be set before
    // this is called.
    StatusPanels[2]->setText(quillow::PreviewKilobytesText(quillow::GetFileSize64(FinalPath)) + u' ' + tr("kB"));
}

quillow::PageSaveSettings Tfrm_Preview::SaveSettings() const
{
    // Read from the main window at each save, so changed compression settings apply to the next
    // edit.
    return {frm_Main->JPEGCompression, frm_Main->TIFFCompression};
}

void Tfrm_Preview::RefreshListItem(const QString& workingPath, const QString& finalPath, int position)
{
    frm_Main->RefreshImageItem(workingPath, QFileInfo(finalPath).fileName(), position);
    frm_Main->lv_ImagesChange();
}

void Tfrm_Preview::Crop()
{
    // After an error the selection and the enabled crop action stay, so the user can try again.
    const QString error =
        quillow::CropPageFiles(WorkingPath, FinalPath, quillow::CropBoxOf(Selection()), SaveSettings());
    if (!error.isEmpty()) {
        ShowError(tr("The page was not cropped and is unchanged: %1").arg(error));
        return;
    }
    // Reads the rewritten file back, which also resets the selection to the new, smaller picture.
    LoadPage(WorkingPath, FinalPath);
    ActionCrop->setEnabled(false);
    RefreshListItem(WorkingPath, FinalPath, PageIndex);
}

void Tfrm_Preview::ActionCropExecute()
{
    Crop();
}

void Tfrm_Preview::ActionCropAllExecute()
{
    if (QMessageBox::question(this, tr("Crop all images"),
                              tr("This operation cannot be undone. \nWould you like to crop all images?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Taken once before the loop, because reloading the page afterwards resets the selection. The
    // same pixel rectangle is used for every page, whatever its size.
    const quillow::CropBox box = quillow::CropBoxOf(Selection());
    QListWidget* list = PageList();
    QStringList failed;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // The page being worked on becomes the list's only selected item.
        list->clearSelection();
        item->setSelected(true);
        const QString working = WorkingCopyOf(item);
        const QString final = FinalPathOf(item);
        const QString error = quillow::CropPageFiles(working, final, box, SaveSettings());
        if (!error.isEmpty()) {
            // One failing page does not stop the rest; failures are gathered for a single message
            // at the end.
            failed.append(final + QStringLiteral(": ") + error);
            continue;
        }
        RefreshListItem(working, final, i);
    }
    // The loop leaves the last item selected. This selects the page at PageIndex again and reloads
    // its file, which may have been cropped.
    ShowListPage();
    ActionCrop->setEnabled(false);
    ActionCropAll->setEnabled(false);
    if (!failed.isEmpty())
        ShowError(tr("These pages were not cropped and are unchanged:\n%1").arg(failed.join(u'\n')));
}

void Tfrm_Preview::AskCropIfChanged()
{
    // The action's enabled state doubles as the flag for a changed selection.
    if (!ActionCrop->isEnabled())
        return;
    if (QMessageBox::question(this, QStringLiteral("Quillow Pro"),
                              tr("The selection was modified.\nDo you want to crop?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        Crop();
        return;
    }
    // Declining clears the flag too, so the same change is not asked about twice.
    ActionCrop->setEnabled(false);
    ActionCropAll->setEnabled(false);
}

void Tfrm_Preview::ActionPreviousExecute()
{
    // The wheel calls this directly, even while the action is disabled, so the bounds check is
    // needed here as well.
    if (PageIndex > 0) {
        // Asked before the index moves, since Crop works on the current paths and refreshes the
        // list item at PageIndex.
        AskCropIfChanged();
        --PageIndex;
        ShowListPage();
    }
    UpdateNavigation();
}

void Tfrm_Preview::ActionNextExecute()
{
    // With three pages, index 2 is the last and goes no further.
    if (PageIndex < PageList()->count() - 1) {
        AskCropIfChanged();
        ++PageIndex;
        ShowListPage();
    }
    UpdateNavigation();
}

void Tfrm_Preview::FormMouseWheelDown()
{
    ActionNextExecute();
}

void Tfrm_Preview::FormMouseWheelUp()
{
    ActionPreviousExecute();
}

void Tfrm_Preview::ShowListPage()
{
    QListWidget* list = PageList();
    QListWidgetItem* item = list->item(PageIndex);
    // An index outside the list gives no item, and the shown page stays.
    if (!item)
        return;
    list->clearSelection();
    item->setSelected(true);
    // Both paths are set before LoadPage, because ShowPageInfo reads FinalPath.
    WorkingPath = WorkingCopyOf(item);
    FinalPath = FinalPathOf(item);
    LoadPage(WorkingPath, FinalPath);
}

void Tfrm_Preview::UpdateNavigation()
{
    ActionPrevious->setEnabled(PageIndex > 0);
    ActionNext->setEnabled(PageIndex + 1 != PageList()->count());
}

// Positive quarter turns go right, negative ones left. The files are rewritten first, and the
// picture is reloaded only if that worked.
void Tfrm_Preview::Turn(int quarterTurns)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = quillow::TurnPageFiles(WorkingPath, FinalPath, quarterTurns, SaveSettings());
    if (error.isEmpty())
        RefreshListItem(WorkingPath, FinalPath, PageIndex);
    // Restored on both paths and before any message, so the error box does not appear under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        ShowError(tr("The page was not turned and is unchanged: %1").arg(error));
        return;
    }
    LoadPage(WorkingPath, FinalPath);
}

void Tfrm_Preview::ActionRotateLeftExecute()
{
    Turn(-1);
}

void Tfrm_Preview::ActionRotateRightExecute()
{
    Turn(1);
}

void Tfrm_Preview::ActionPrintExecute()
{
    const std::unique_ptr<QPrinter> printer = MakePrinter ? MakePrinter() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Prints the working file, not the picture on screen, so a selection that has not been cropped
    // has no effect on the printout.
    if (!scankit::PrintImageFile(QFile::encodeName(WorkingPath).toStdString(), *printer))
        ShowError(tr("The page could not be printed: %1").arg(KitError()));
}
