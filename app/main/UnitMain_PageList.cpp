// The page list lv_Images: adding and refreshing pages, and the list's own
// commands (preview, rename, delete, select all), counter and enabling.
#include "application/Forms.h"
#include "ImageItem.h"
#include "PageListRows.h"
#include "cloud/ui/ShareCommands.h"
#include "UnitMain.h"
#include "preview/UnitPreview.h"
#include <scankit/KitImagePtr.h>
#include "core/pages/PageFiles.h"
#include "core/pages/Thumbnail.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTimer>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/ImageError.h>

#include <stdexcept>

namespace {

// Captions are edited in place; the typed name goes to the window, which
// renames the final file and sets the caption only when that worked.
class PageCaptionDelegate : public QStyledItemDelegate {
public:
    // The window is the parent because a list widget does not take ownership of its delegate.
    explicit PageCaptionDelegate(Tfrm_Main* window) : QStyledItemDelegate(window), window_(window) {}

    // The window is told before the editor exists, so its shortcuts are already off when the first
    // key is typed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        window_->lv_ImagesEditing();
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // This runs for a committed and for an abandoned edit alike, which makes it the place to give
    // the shortcuts back.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        QStyledItemDelegate::destroyEditor(editor, index);
        window_->lv_ImagesEditEnded();
    }

    // Runs once the editor has closed, so that a warning box cannot meet a
    // half-closed editor.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        // Rows may come or go before the timer fires. The persistent index follows its item, and
        // turns invalid if the item is removed, in which case the rename is dropped.
        const QPersistentModelIndex item(index);
        const QString text = line->text();
        Tfrm_Main* window = window_;
        // Nothing is written to the model here, so the old caption stays until lv_ImagesEdited has
        // renamed the file. With the window as context, the call is dropped if the window is gone.
        QTimer::singleShot(0, window, [window, item, text] {
            if (item.isValid())
                window->lv_ImagesEdited(item.row(), text);
        });
    }

private:
    Tfrm_Main* window_;
};

}  // namespace

// The kilobytes role has to be set beforehand, because the hint built at the end reads it along
// with the page size stored here.
void Tfrm_Main::SetPageTexts(QListWidgetItem* item, const QString& workingPath, const QSize& pageSize)
{
    SetSubItem(item, 0, workingPath);
    SetSubItem(item, 1, quillow::ImageSizeText(pageSize.width(), pageSize.height()));
    item->setData(kPageSizeRole, pageSize);
    ShowPageHint(item);
}

void Tfrm_Main::ShowPageHint(QListWidgetItem* item)
{
    const QSize pageSize = item->data(kPageSizeRole).toSize();
    // The size is written with two decimals in the default locale, so 12.5 shows as 12.50 in an
    // English one.
    item->setToolTip(tr("Image size: %1 x %2").arg(pageSize.width()).arg(pageSize.height()) + u'\n' +
                     tr("File size: %1 kb").arg(QLocale().toString(item->data(kKilobytesRole).toDouble(), 'f', 2)));
}

void Tfrm_Main::ConnectPageList()
{
    lv_Images->setItemDelegate(new PageCaptionDelegate(this));
    connect(Action_Preview, &QAction::triggered, this, &Tfrm_Main::Action_PreviewExecute);
    // The clicked item is not used: the slot takes its page from the selection.
    connect(lv_Images, &QListWidget::itemDoubleClicked, this, &Tfrm_Main::Action_PreviewExecute);
    connect(Action_Rename, &QAction::triggered, this, &Tfrm_Main::Action_RenameExecute);
    connect(Action_Delete, &QAction::triggered, this, &Tfrm_Main::Action_DeleteExecute);
    connect(Action_SelectAll, &QAction::triggered, this, &Tfrm_Main::Action_SelectAllExecute);
    connect(lv_Images, &QListWidget::itemSelectionChanged, this, &Tfrm_Main::lv_ImagesSelectItem);
    // Adding or taking an item therefore updates the counter and the commands by itself. Both
    // signals come after the change, when count() is already the new one.
    connect(lv_Images->model(), &QAbstractItemModel::rowsInserted, this, &Tfrm_Main::lv_ImagesChange);
    connect(lv_Images->model(), &QAbstractItemModel::rowsRemoved, this, &Tfrm_Main::lv_ImagesChange);
    ConnectDragDrop();
}

// An item remembers its picture by index into il_Files, not by row. Taking a row leaves il_Files
// untouched: after row 0 of three fresh pages is deleted, the page now in row 0 still has index 1.
// Removing an entry from il_Files would break the indexes of later pages.
void Tfrm_Main::NewImageItem(const QString& workingPath, const QString& caption, const QString& finalPath,
                             double kilobytes, const quillow::Thumbnail& thumbnail)
{
    // This must come before the new item is added, or the new page would match its own final path
    // and be removed.
    RemovePagesWrittenOver(finalPath, workingPath);
    il_Files.append(QPixmap::fromImage(thumbnail.image));
    auto* item = new QListWidgetItem(caption);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(kImageIndexRole, int(il_Files.size() - 1));
    item->setData(Qt::DecorationRole, il_Files.last());
    SetSubItem(item, 2, quillow::FileSizeText(kilobytes));
    item->setData(kKilobytesRole, kilobytes);
    SetSubItem(item, 3, finalPath);
    SetPageTexts(item, workingPath, thumbnail.pageSize);
    lv_Images->addItem(item);
}

// A page saved over another page's final file (the file-exists dialog's
// "Replace") takes that page's place: one item per file. The replaced page's
// working copy goes with its item.
void Tfrm_Main::RemovePagesWrittenOver(const QString& finalPath, const QString& workingPath)
{
    // The same file however its folder was spelled (a trailing slash, a link).
    const auto fileOf = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        // The canonical path is empty for a file that does not exist, so the absolute path stands
        // in, with links unresolved.
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    };
    const QString file = fileOf(finalPath);
    // Going from the last row up, taking an item does not shift the rows still to be checked.
    for (int row = lv_Images->count() - 1; row >= 0; --row) {
        QListWidgetItem* item = lv_Images->item(row);
        if (fileOf(FinalPathOf(item)) != file)
            continue;
        // The new page may have been given the same working path as the one it replaces; that file
        // now belongs to the new page and must stay.
        if (WorkingCopyOf(item) != workingPath)
            QFile::remove(WorkingCopyOf(item));
        delete lv_Images->takeItem(row);
    }
}

// Rebuilds the picture, caption and page size from the working copy, which must already hold the
// new image. A position without an item is ignored.
void Tfrm_Main::RefreshImageItem(const QString& workingPath, const QString& caption, int position)
{
    QListWidgetItem* item = lv_Images->item(position);
    if (!item)
        return;
    const quillow::Thumbnail thumbnail = quillow::MakeThumbnail(workingPath);
    const int index = ImageIndexOf(item);
    // The picture is replaced in its own slot, so no other item's index changes.
    il_Files[index] = QPixmap::fromImage(thumbnail.image);
    item->setData(Qt::DecorationRole, il_Files[index]);
    item->setText(caption);
    SetPageTexts(item, workingPath, thumbnail.pageSize);
}

void Tfrm_Main::Action_PreviewExecute()
{
    // Only the first selected page is opened. The caption check is needed although the shortcut is
    // off during an edit, since a double click or the action itself can still arrive here.
    const QList<int> rows = SelectedRows(lv_Images);
    if (rows.isEmpty() || editingCaption_)
        return;
    const QListWidgetItem* item = lv_Images->item(rows.first());
    const QString path = quillow::PreviewSourcePath(FinalPathOf(item), WorkingCopyOf(item));
    const auto showError = [this](const QString& text) {
        raise();
        activateWindow();
        QMessageBox::critical(this, windowTitle(), text);
    };
    if (!QFileInfo::exists(path)) {
        showError(tr("Can't load image. File does not exist"));
        return;
    }
    try {
        const std::string file = QFile::encodeName(path).toStdString();
        // A failed load gives a null image, which is thrown as an exception so that it reaches the
        // same message box as other errors.
        const scankit::KitImagePtr image(scankit::OpenImageFile(file));
        if (!image)
            throw std::runtime_error(scankit::LastImageError());
        // The preview form is shared, so its fields are filled anew before each run and read back
        // afterwards.
        frm_Preview->FileFormat = scankit::GetFileFormat(file);
        frm_Preview->BitsPerPixel = scankit::ImageBitsPerPixel(image.get());
        frm_Preview->Bitmap = scankit::ImageToBitmap(image.get());
        frm_Preview->WorkingPath = WorkingCopyOf(item);
        frm_Preview->FinalPath = FinalPathOf(item);
        frm_Preview->PageIndex = rows.first();
        frm_Preview->exec();
        lv_Images->clearSelection();
        // From here on the page comes from the form's fields, not from the item opened above, so
        // the selection and the refresh follow the page the form ended on.
        const int position = frm_Preview->PageIndex;
        if (QListWidgetItem* shown = lv_Images->item(position))
            shown->setSelected(true);
        RefreshImageItem(frm_Preview->WorkingPath, QFileInfo(frm_Preview->FinalPath).fileName(), position);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void Tfrm_Main::Action_RenameExecute()
{
    const QList<int> rows = SelectedRows(lv_Images);
    if (!rows.isEmpty())
        lv_Images->editItem(lv_Images->item(rows.first()));
}

// Each call must be paired with lv_ImagesEditEnded. A second call in between would save the
// emptied shortcuts after the real ones, and restoring in that order would leave the actions
// without any.
void Tfrm_Main::lv_ImagesEditing()
{
    editingCaption_ = true;
    for (QAction* action : {Action_Preview, Action_Delete, Action_Scan}) {
        suspendedShortcuts_.emplace_back(action, action->shortcuts());
        action->setShortcuts({});
    }
}

// The shortcuts come back as they were: the scan keeps Ctrl+Space, so a
// stray Space after a rename never starts a scan.
void Tfrm_Main::lv_ImagesEditEnded()
{
    if (!editingCaption_)
        return;
    editingCaption_ = false;
    for (const auto& [action, shortcuts] : suspendedShortcuts_)
        action->setShortcuts(shortcuts);
    suspendedShortcuts_.clear();
}

// An unchanged caption returns early, so a file is never renamed to its own name. If the rename
// fails, the item keeps both its old caption and its old path.
void Tfrm_Main::lv_ImagesEdited(int position, const QString& text)
{
    QListWidgetItem* item = lv_Images->item(position);
    if (!item || text == item->text())
        return;
    const QString renamed = quillow::RenameFinalFile(FinalPathOf(item), text);
    if (renamed.isEmpty()) {
        QMessageBox::warning(this, tr("File rename"),
                             tr("It is impossible to rename file. May be file was already deleted or moved"));
        return;
    }
    SetSubItem(item, 3, renamed);
    item->setText(text);
}

void Tfrm_Main::Action_DeleteExecute()
{
    const QList<int> rows = SelectedRows(lv_Images);
    if (rows.isEmpty() || editingCaption_)
        return;
    if (QMessageBox::question(this, tr("Image deleting"), tr("Do you want to delete selected images?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The files of all rows go first, while the row numbers still match the items.
    for (int row : rows) {
        const QListWidgetItem* item = lv_Images->item(row);
        quillow::DeletePageFiles(FinalPathOf(item), WorkingCopyOf(item));
    }
    // Items are taken from the last row to the first, which relies on ascending rows. With rows 1
    // and 3, taking 1 first would move the other page to row 2.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        delete lv_Images->takeItem(*row);
    // The counter has already followed the removed rows; this brings the selection commands up to
    // date.
    lv_ImagesSelectItem();
}

void Tfrm_Main::Action_SelectAllExecute()
{
    lv_Images->selectAll();
}

// The page commands follow the selection as a whole, so a Ctrl+click that
// leaves other pages selected keeps them enabled.
void Tfrm_Main::lv_ImagesSelectItem()
{
    const bool selected = !lv_Images->selectedItems().isEmpty();
    for (QAction* action :
         {Action_Preview, Action_Rename, Action_Delete, Action_RotateLeft, Action_RotateRight, Action_Deskew})
        action->setEnabled(selected);
}

void Tfrm_Main::lv_ImagesChange()
{
    const int count = lv_Images->count();
    ShowPageCount();
    for (QAction* action : {Action_PDF, Action_Tiff, ActionOCR})
        action->setEnabled(count > 0);
    // Sharing commands stay off while a share is running, even if pages are added meanwhile.
    // Before shareCommands exists, only the count decides.
    for (QAction* action : {Action_FB, Action_GD, Action_DB, Action_TW})
        action->setEnabled(count > 0 && !(shareCommands && shareCommands->Running()));
}

void Tfrm_Main::ShowPageCount()
{
    // The count fills %n and also picks the plural form in a translation; with none loaded, three
    // pages read "3 file(s)".
    sb_Panel3->setText(tr("%n file(s)", nullptr, lv_Images->count()));
}
