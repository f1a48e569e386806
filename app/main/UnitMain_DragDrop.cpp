// Drag and drop on the page list and the main window, and the page menu.
// Our own drags are told from other programs' by their source, so a drop from
// another program is never mistaken for the end of one of ours.
#include "ImageItem.h"
#include "UnitMain.h"
#include "core/pages/PageDrag.h"
#include "application/DesktopOpen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace {

// Watches the page list's viewport and the main window for the mouse gestures
// and drag events of pages and files.
class PageDragWatcher : public QObject {
public:
    explicit PageDragWatcher(Tfrm_Main* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (watched == List()->viewport())
                Pressed(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseMove:
            return watched == List()->viewport() && Moved(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            // After a drag the list must not take the release as a click that
            // selects one page alone.
            pressedOnPage_ = false;
            return std::exchange(dragged_, false) && watched == List()->viewport();
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return Over(watched, static_cast<QDropEvent*>(event));
        case QEvent::Drop:
            return Dropped(watched, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    QListWidget* List() const { return window_->lv_Images; }
    bool FromList(const QDropEvent* event) const { return event->source() == List(); }

    void Pressed(const QMouseEvent* event)
    {
        pressedOnPage_ = event->button() == Qt::LeftButton && List()->itemAt(event->position().toPoint());
        pressPos_ = event->position().toPoint();
    }

    // A press on a page followed by a move starts the drag of the selection;
    // the list never starts a drag of its own.
    bool Moved(const QMouseEvent* event)
    {
        if (!pressedOnPage_ || !(event->buttons() & Qt::LeftButton))
            return false;
        if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return true;
        pressedOnPage_ = false;
        dragged_ = true;
        window_->lv_ImagesStartDrag();
        return true;
    }

    // The list takes its own pages; the list and the window take local files
    // from other programs. Our pages dropped elsewhere on the window are not taken.
    bool Over(QObject* watched, QDropEvent* event)
    {
        if (watched != List()->viewport() && watched != window_)
            return false;
        const bool files = !event->source() && !quillow::DroppedLocalFiles(event->mimeData()).isEmpty();
        event->setDropAction(Qt::CopyAction);
        event->setAccepted(files || (FromList(event) && watched == List()->viewport()));
        return true;
    }

    bool Dropped(QObject* watched, QDropEvent* event)
    {
        if (watched != List()->viewport() && watched != window_)
            return false;
        event->setDropAction(Qt::CopyAction);
        if (FromList(event) && watched == List()->viewport()) {
            window_->lv_ImagesDragDrop(event->position().toPoint());
            event->accept();
        } else if (!event->source()) {
            // Imported once the drop has ended, so the other program is not
            // kept waiting while the import runs or asks questions.
            QTimer::singleShot(0, window_, [window = window_, files = quillow::DroppedLocalFiles(event->mimeData())] {
                window->AcceptDroppedFiles(files);
            });
            event->accept();
        } else {
            event->ignore();
        }
        return true;
    }

    Tfrm_Main* window_;
    bool pressedOnPage_ = false;
    bool dragged_ = false;
    QPoint pressPos_;
};

QList<QListWidgetItem*> SelectedInListOrder(const QListWidget* list)
{
    QList<QListWidgetItem*> items;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            items.append(list->item(row));
    return items;
}

}  // namespace

void Tfrm_Main::ConnectDragDrop()
{
    auto* watcher = new PageDragWatcher(this);
    // Kept on so that a press on one of several selected pages keeps the others
    // selected for the drag; the watcher starts the drag itself.
    lv_Images->setDragEnabled(true);
    lv_Images->setAcceptDrops(true);
    lv_Images->viewport()->setAcceptDrops(true);
    lv_Images->viewport()->installEventFilter(watcher);
    installEventFilter(watcher);
    lv_Images->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lv_Images, &QWidget::customContextMenuRequested, this, &Tfrm_Main::lv_ImagesContextPopup);
}

void Tfrm_Main::SwapImageItems(int first, int second)
{
    QAbstractItemModel* model = lv_Images->model();
    const QModelIndex a = model->index(first, 0);
    const QModelIndex b = model->index(second, 0);
    if (!a.isValid() || !b.isValid())
        return;
    lv_Images->setUpdatesEnabled(false);
    const QMap<int, QVariant> copy = model->itemData(a);
    model->setItemData(a, model->itemData(b));
    model->setItemData(b, copy);
    lv_Images->setUpdatesEnabled(true);
}

void Tfrm_Main::lv_ImagesDragDrop(const QPoint& point)
{
    const int from = lv_Images->currentRow();
    const QListWidgetItem* target = lv_Images->itemAt(point);
    const int to = target ? lv_Images->row(target) : -1;
    if (from >= 0 && to >= 0) {
        const int step = to < from ? -1 : 1;
        for (int i = from; i != to; i += step)
            SwapImageItems(i, i + step);
    }
    lv_Images->selectionModel()->clear();
    if (to >= 0)
        lv_Images->setCurrentRow(to, QItemSelectionModel::ClearAndSelect);
}

// Each page's own final file: the destination folder may have changed since
// the page was saved.
QStringList Tfrm_Main::DraggedFiles() const
{
    QStringList finals;
    for (const QListWidgetItem* item : SelectedInListOrder(lv_Images))
        finals.append(FinalPathOf(item));
    return finals;
}

void Tfrm_Main::lv_ImagesStartDrag()
{
    QMimeData* data = quillow::BuildDragMimeData(DraggedFiles());
    if (!data)
        return;
    auto* drag = new QDrag(lv_Images);
    drag->setMimeData(data);
    const int index = ImageIndexOf(SelectedInListOrder(lv_Images).constFirst());
    if (index >= 0 && index < il_Files.size())
        drag->setPixmap(il_Files.at(index));
    drag->exec(Qt::CopyAction);
}

void Tfrm_Main::AcceptDroppedFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    if (DroppedFilesImporter)
        DroppedFilesImporter(files);
    else
        ImportImageFiles(files);
}

void Tfrm_Main::lv_ImagesContextPopup(const QPoint&)
{
    const QList<QListWidgetItem*> selected = SelectedInListOrder(lv_Images);
    if (selected.isEmpty())
        return;
    const QString final = FinalPathOf(selected.constFirst());
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pm_Page"));
    const auto add = [&menu](const char* name, const QString& text, std::function<void()> handler) {
        QAction* action = menu.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, &menu, std::move(handler));
    };
    add("pm_Open", tr("Open"), [final] { OpenOnDesktop(QUrl::fromLocalFile(final)); });
    add("pm_OpenFolder", tr("Open containing folder"),
        [final] { OpenOnDesktop(QUrl::fromLocalFile(QFileInfo(final).absolutePath())); });
    add("pm_CopyPath", tr("Copy path"), [final] { QGuiApplication::clipboard()->setText(final); });
    menu.addSeparator();
    menu.addActions({Action_Preview, Action_Rename, Action_Delete, Action_RotateLeft, Action_RotateRight,
                     Action_Deskew});
    menu.exec(QCursor::pos());
}
