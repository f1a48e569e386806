// Rotate and deskew: the selected pages' files are rewritten from their
// working copies (both replaced only once both are written) and their items
// refreshed.
#include "ImageItem.h"
#include "PageListRows.h"
#include "PageProgress.h"
#include "UnitMain.h"
#include "core/pages/PageRewrite.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>

void Tfrm_Main::ConnectPageEdits()
{
    connect(Action_RotateLeft, &QAction::triggered, this, &Tfrm_Main::Action_RotateLeftExecute);
    connect(Action_RotateRight, &QAction::triggered, this, &Tfrm_Main::Action_RotateRightExecute);
    connect(Action_Deskew, &QAction::triggered, this, &Tfrm_Main::Action_DeskewExecute);
}

void Tfrm_Main::Action_RotateLeftExecute()
{
    // The sign gives the direction, -1 for left and 1 for right. The compression settings are read
    // through this as each page is written, not when the command starts.
    EditSelectedPages(tr("Rotating pages ..."), [this](const QString& workingPath, const QString& finalPath) {
        return quillow::TurnPageFiles(workingPath, finalPath, -1, {JPEGCompression, TIFFCompression});
    });
}

void Tfrm_Main::Action_RotateRightExecute()
{
    EditSelectedPages(tr("Rotating pages ..."), [this](const QString& workingPath, const QString& finalPath) {
        return quillow::TurnPageFiles(workingPath, finalPath, 1, {JPEGCompression, TIFFCompression});
    });
}

void Tfrm_Main::Action_DeskewExecute()
{
    EditSelectedPages(tr("Deskewing pages ..."), [this](const QString& workingPath, const QString& finalPath) {
        return quillow::DeskewPageFiles(workingPath, finalPath, {JPEGCompression, TIFFCompression});
    });
}

// Runs edit on each selected page in turn. It receives the working path first and the final path
// second, and must return an empty string on success or the text to show the user. The loop adds
// and removes no items, so the row numbers gathered at the start stay valid.
void Tfrm_Main::EditSelectedPages(const QString& label,
                                  const std::function<QString(const QString&, const QString&)>& edit)
{
    const QList<int> rows = SelectedRows(lv_Images);
    if (rows.isEmpty())
        return;
    {
        PageProgress progress(this, label, int(rows.size()));
        // Next is asked before each page, with (0, 3), (1, 3) and (2, 3) for three rows. When it
        // returns false the loop ends, and pages already edited stay edited.
        for (qsizetype i = 0; i < rows.size() && progress.Next(int(i), int(rows.size())); ++i) {
            const QListWidgetItem* item = lv_Images->item(rows[i]);
            const QString error = edit(WorkingCopyOf(item), FinalPathOf(item));
            if (error.isEmpty()) {
                // The caption is passed back as it is, because an edit does not rename the page.
                // The new thumbnail is read from the working copy.
                RefreshImageItem(WorkingCopyOf(item), item->text(), rows[i]);
                continue;
            }
            // Neither file changed, so the item stays as it is.
            raise();
            activateWindow();
            // After the message the loop goes on, so one failed page does not hold up the rest.
            QMessageBox::information(this, windowTitle(), error);
        }
    }
    lv_ImagesChange();
    lv_ImagesSelectItem();
}
