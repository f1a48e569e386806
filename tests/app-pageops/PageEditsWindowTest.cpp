/*
 * Triggers the rotate and deskew commands of the main window and checks what they leave in the
 * list, the thumbnails and the files. Pages are put in as a scan would do it, each with an
 * uncompressed working copy, a final file and a list item. The commands work on the selected
 * items, so a test selects rows first and then compares pixels, captions and thumbnails with
 * values taken before the command.
 */
#include "main/ImageItem.h"
#include "TestPages.h"
#include "WindowTestSupport.h"
#include "core/pages/PageSaving.h"
#include "core/pages/Thumbnail.h"

#include <QAction>
#include <QFile>
#include <QTransform>

namespace {

using namespace pageops_test;

class PageEditsWindowTest : public PageWindowTest {
protected:
    // Adds a page as the scan loop does; returns its working copy.
    QString Add(const QString& finalName, int width, int height)
    {
        // The working copy's name is built from the full final name, as in first.png.working.bmp,
        // so pages with different final names never share one.
        const QString working = dir.filePath(finalName + ".working.bmp");
        const QString final = dir.filePath(finalName);
        WritePage(working, width, height, 24);
        quillow::SaveScannedPage(final, working, {});
        // The 1.5 is the file size given to the item, which shows it as "File size: 1.50 kb". It
        // is a fixed number and not measured from the file.
        window->NewImageItem(working, finalName, final, 1.5, quillow::MakeThumbnail(working));
        return working;
    }
    // Goes from the row to its item, from there to the item's image index, and reads that picture
    // from the window's image list.
    QImage Thumbnail(int row) const { return window->il_Files.at(ImageIndexOf(list->item(row))).toImage(); }
};

TEST_F(PageEditsWindowTest, RotateCommandsTurnTheSelectedPagesOnly)
{
    const QString first = Add("first.png", 80, 40);
    const QString second = Add("second.tif", 80, 40);
    const QString third = Add("third.jpg", 80, 40);
    const QImage original = ReadPixels(first);
    // Row 2 is never selected, so its thumbnail has to come through the rotation unchanged.
    const QImage thirdThumbnail = Thumbnail(2);
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);

    window->Action_RotateRight->trigger();
    for (int row : {0, 1}) {
        const QListWidgetItem* item = list->item(row);
        EXPECT_EQ(SubItem(item, 1), "Image size: 40 x 80");
        EXPECT_EQ(SubItem(item, 2), "File size: 1.50 kb");  // never refreshed
        EXPECT_EQ(ReadPixels(FinalPathOf(item)).size(), QSize(40, 80));
        const QImage shown = Thumbnail(row);
        // QImage treats pictures of different pixel formats as unequal, so the fresh thumbnail is
        // brought to the format of the stored one before comparing.
        EXPECT_EQ(shown, quillow::MakeThumbnail(WorkingCopyOf(item)).image.convertToFormat(shown.format()));
    }
    EXPECT_EQ(ReadPixels(first), original.transformed(QTransform().rotate(90)));
    EXPECT_EQ(SubItem(list->item(2), 1), "Image size: 80 x 40");
    EXPECT_EQ(Thumbnail(2), thirdThumbnail);
    // The selection has to survive the command, because the left turn below relies on the same two
    // rows.
    EXPECT_EQ(list->selectedItems().size(), 2);
    EXPECT_TRUE(window->Action_Deskew->isEnabled());

    window->Action_RotateLeft->trigger();
    // A quarter turn only moves pixels and BMP loses nothing, so the left turn must give back
    // exactly the first picture.
    EXPECT_EQ(ReadPixels(first), original);
    EXPECT_EQ(SubItem(list->item(1), 1), "Image size: 80 x 40");
    EXPECT_EQ(list->item(0)->text(), "first.png");
}

TEST_F(PageEditsWindowTest, DeskewWithoutSelectionDoesNothing)
{
    const QString working = Add("page.png", 60, 30);
    const QByteArray before = ReadAll(working);
    // Called directly and not through the action, since trigger() does nothing on a disabled
    // action and the handler would then not be reached.
    window->Action_DeskewExecute();
    EXPECT_EQ(ReadAll(working), before);

    list->item(0)->setSelected(true);
    window->Action_Deskew->trigger();
    EXPECT_EQ(SubItem(list->item(0), 1), "Image size: 60 x 30");  // nothing to straighten
}

// A working copy deleted outside the program: the information box says
// so, the final file and the item stay as they were.
TEST_F(PageEditsWindowTest, MissingWorkingCopyIsShownAndTheItemKept)
{
    const QString working = Add("page.png", 60, 30);
    // It starts as 30 x 60, so the caption 60 x 30 checked at the end proves that it was turned
    // although the page before it failed.
    Add("other.png", 30, 60);
    const QString final = FinalPathOf(list->item(0));
    const QByteArray before = ReadAll(final);
    const QImage thumbnail = Thumbnail(0);
    QFile::remove(working);
    window->Action_SelectAll->trigger();

    QString text;
    int icon = QMessageBox::NoIcon;
    // Queued before the command because the box opens while trigger() is running.
    AnswerNextMessageBox(QMessageBox::Ok, &text, &icon);
    window->Action_RotateLeft->trigger();
    EXPECT_EQ(text, "Can't load image. File does not exist");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(ReadAll(final), before);
    EXPECT_EQ(Thumbnail(0), thumbnail);
    EXPECT_EQ(SubItem(list->item(0), 1), "Image size: 60 x 30");
    EXPECT_EQ(SubItem(list->item(1), 1), "Image size: 60 x 30");  // the next page was turned all the same
}

}  // namespace
