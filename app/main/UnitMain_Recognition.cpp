// The pages, folder and progress window the recognition window works with.
#include "main/UnitMain.h"
#include "main/ImageItem.h"
#include "application/Forms.h"

#include <QLineEdit>
#include <QListWidget>

std::vector<RecognitionPage> Tfrm_Main::RecognitionPages() const
{
    std::vector<RecognitionPage> pages;
    for (int row = 0; row < lv_Images->count(); ++row) {
        const QListWidgetItem* item = lv_Images->item(row);
        // Each page owns a clone of its row, so it stays valid when the list changes or the row is
        // deleted.
        pages.push_back({WorkingCopyOf(item), std::unique_ptr<QListWidgetItem>(item->clone())});
    }
    return pages;
}

void Tfrm_Main::SetPreparedPage(QListWidgetItem& row, const QString& image, const QString& sizeHint) const
{
    SetSubItem(&row, 0, image);
    SetSubItem(&row, 1, sizeHint);
}

QString Tfrm_Main::DestinationFolder() const
{
    return edt_Destination->text();
}

// Hands out a reference without a test, so frm_Progress has to exist before this is called. The
// window keeps its own pointer.
Tfrm_Progress& Tfrm_Main::BatchProgress() const
{
    return *frm_Progress;
}
