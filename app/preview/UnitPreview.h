#pragma once
// The preview window: one page of the page list at a time, fitted into the
// window, with a selection the page can be cropped to; paging, turning and
// printing.
#include "application/TranslatedDialog.h"

#include <QImage>

#include <functional>
#include <memory>

#include "core/pages/PageSaving.h"
#include "core/scanning/ScanArea.h"

class QAction;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPrinter;
class QStatusBar;
class QToolBar;
class TSelectionFrameLayer;

class Tfrm_Preview : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Preview(QWidget* parent = nullptr);
    ~Tfrm_Preview() override;

    // The page to show, set by the page list before it shows the window
    // modally; the window may move to other pages and rewrite their files.
    QImage Bitmap;
    QString WorkingPath;
    QString FinalPath;
    int PageIndex = 0;
    int FileFormat = 0;
    int BitsPerPixel = 0;

    void ShowPageInfo(const QString& path, int width, int formatCode, int bitsPerPixel, int height);
    void LoadPage(const QString& workingPath, const QString& finalPath);
    void ShowListPage();
    void UpdateNavigation();
    void AskCropIfChanged();
    // The selection band's resizing handler: keeps the selection on the picture.
    void SelectionResizing(const quillow::ScanRect& oldLocation, quillow::ScanRect& newLocation,
                           quillow::DragState dragState, Qt::KeyboardModifiers shift);

    void FormShow();
    void FormClose();
    void ImgView32Resize();
    void ActionCropExecute();
    void ActionCropAllExecute();
    void ActionPrintExecute();
    void ActionRotateLeftExecute();
    void ActionRotateRightExecute();
    void ActionPreviousExecute();
    void ActionNextExecute();
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    // The crop rectangle in picture pixels.
    quillow::ScanRect Selection() const;
    double ViewScale() const;

    // The printer "Print" prints on; unset, the system's default printer.
    std::function<std::unique_ptr<QPrinter>()> MakePrinter;

    QGraphicsView* ImgView32 = nullptr;
    QToolBar* ActionToolBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanels[4] = {};
    QAction* ActionPrevious = nullptr;
    QAction* ActionNext = nullptr;
    QAction* ActionCrop = nullptr;
    QAction* ActionCropAll = nullptr;
    QAction* ActionRotateLeft = nullptr;
    QAction* ActionRotateRight = nullptr;
    QAction* ActionPrint = nullptr;
    QGraphicsRectItem* SelectionLayer = nullptr;
    TSelectionFrameLayer* SelectionBand = nullptr;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Over the whole window the wheel pages, down to the next page.
    void wheelEvent(QWheelEvent* event) override;

private:
    void CreateControls();
    void CreateActions();
    void SetBitmap(const QImage& bitmap);
    void ResetSelection();
    quillow::PageSaveSettings SaveSettings() const;
    void Crop();
    void Turn(int quarterTurns);
    // After an edit of the page at `position`: its list item, and the counter.
    void RefreshListItem(const QString& workingPath, const QString& finalPath, int position);
    void ShowError(const QString& text);

    QGraphicsScene* scene_ = nullptr;
    QGraphicsPixmapItem* pixmap_ = nullptr;
};
