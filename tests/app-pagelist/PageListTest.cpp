/*
 * Exercises the main window's page list with real files behind the items. Add writes a page with
 * MakePage and hands it to NewImageItem, after which the tests delete, rename, refresh or preview
 * it through the window's actions. An item refers to its thumbnail by an index into il_Files, and
 * that index need not match its row. Message boxes, the preview and the caption editor depend on
 * the event loop, so answers are queued before the blocking call and some results are waited for.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "PageFixtures.h"
#include "main/UnitMain.h"
#include "preview/UnitPreview.h"
#include "core/pages/Thumbnail.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Creates the forms for each test and destroys them afterwards; the list pointer is the window's
// own widget, so neither pointer may be used after TearDown.
class PageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows without the first show, which would look for scanners.
        EnsureApplication();
        CreateForms({});
        // The size texts use the default locale, and checks such as "1,234.50" need its comma and
        // point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = frm_Main;
        list = window->lv_Images;
    }
    void TearDown() override { DestroyForms(); }

    // Adds a page as the scan loop does.
    PageFiles Add(const QString& finalName, int width = 120, int height = 80, QColor colour = QColor(40, 80, 160))
    {
        const PageFiles page = MakePage(dir, finalName, width, height, colour);
        // The 1234.5 is a fixed figure, not the size on disk, so the size text can be predicted.
        window->NewImageItem(page.working, finalName, page.final, 1234.5, quillow::MakeThumbnail(page.working));
        return page;
    }
    // Looks the picture up by the item's image index, not by row, because the two differ once an
    // earlier item has been deleted.
    QImage Thumbnail(int row) const { return window->il_Files.at(ImageIndexOf(list->item(row))).toImage(); }

    // Answers the next message box with `button` and records its text.
    void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr)
    {
        // Call this before the action that opens the box; that action doesn't return until the box
        // is answered.
        AnswerNextMessageBox(button, text);
    }

    QTemporaryDir dir;
    Tfrm_Main* window = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(PageListTest, NewItemHoldsItsFourTextsThumbnailAndCounter)
{
    const PageFiles page = Add("page.jpg", 1000, 2000);
    ASSERT_EQ(list->count(), 1);
    const QListWidgetItem* item = list->item(0);
    EXPECT_EQ(item->text(), "page.jpg");
    EXPECT_EQ(SubItem(item, 0), page.working);
    EXPECT_EQ(SubItem(item, 1), "Image size: 1000 x 2000");
    EXPECT_EQ(SubItem(item, 2), "File size: 1,234.50 kb");
    EXPECT_EQ(SubItem(item, 3), page.final);
    EXPECT_EQ(item->toolTip(), "Image size: 1000 x 2000\nFile size: 1,234.50 kb");
    const QImage thumbnail = Thumbnail(0);
    ASSERT_EQ(thumbnail.size(), QSize(100, 100));
    // A 1000 x 2000 page fills columns 25 to 74 of the square, so column 10 is padding and column
    // 50 is picture.
    EXPECT_EQ(thumbnail.pixelColor(10, 50), QColor(Qt::white));  // padding left of a 50 x 100 picture
    EXPECT_NE(thumbnail.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(window->sb_Panel3->text(), "1 file");
    for (QAction* action : {window->Action_PDF, window->ActionOCR, window->Action_GD})
        EXPECT_TRUE(action->isEnabled());
    Add("two.jpg");
    EXPECT_EQ(window->sb_Panel3->text(), "2 files");
}

TEST_F(PageListTest, ThumbnailsFollowTheirItemsAfterDeleteAndRefresh)
{
    // The red values 0, 10 and 20 tell the three thumbnails apart.
    PageFiles pages[3];
    for (int i = 0; i < 3; ++i)
        pages[i] = Add(QString("p%1.png").arg(i), 100, 100, QColor(10 * i, 200, 30));
    list->item(0)->setSelected(true);
    AnswerBox(QMessageBox::Yes);
    window->Action_DeleteExecute();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(window->il_Files.size(), 3);  // thumbnails are never removed
    // With p0 gone, p1 moves up to row 0 but still points to picture 1.
    EXPECT_EQ(ImageIndexOf(list->item(0)), 1);

    // Row 1 is now p2 with picture 2, which the refresh of p1 must leave alone.
    const QImage before = Thumbnail(1);
    RewriteWorkingCopy(pages[1].working, 100, 100, QColor(250, 0, 0));
    window->RefreshImageItem(pages[1].working, "p1.png", 0);
    EXPECT_EQ(Thumbnail(0).pixelColor(50, 50), QColor(250, 0, 0));
    EXPECT_EQ(Thumbnail(1), before);
    // Picture 0 still has the deleted page's colour. A refresh that used the row in place of the
    // image index would have overwritten it.
    EXPECT_EQ(window->il_Files.at(0).toImage().pixelColor(50, 50), QColor(0, 200, 30));
    EXPECT_EQ(SubItem(list->item(0), 2), "File size: 1,234.50 kb");  // not refreshed
}

TEST_F(PageListTest, DeleteRemovesSelectedItemsAndKeepsWorkingCopiesOfUndeletableFiles)
{
    const PageFiles kept = Add("kept.jpg");
    const PageFiles gone = Add("gone.jpg");
    const PageFiles locked = Add("locked.jpg");
    // A final file that cannot be deleted: a non-empty folder in its place.
    QFile::remove(locked.final);
    // The inner folder makes the one standing in for the final file non-empty, so a plain remove
    // fails on it.
    QDir().mkpath(locked.final + "/inner");

    list->item(1)->setSelected(true);
    list->item(2)->setSelected(true);
    QString question;
    // Answering No comes first: all three items must survive before the same selection is deleted
    // with Yes.
    AnswerBox(QMessageBox::No, &question);
    window->Action_DeleteExecute();
    EXPECT_EQ(question, "Do you want to delete selected images?");
    EXPECT_EQ(list->count(), 3);

    AnswerBox(QMessageBox::Yes);
    window->Action_DeleteExecute();
    // The locked page leaves the list too, even though its final file could not be deleted; only
    // its working copy shows the difference.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "kept.jpg");
    EXPECT_FALSE(QFile::exists(gone.final));
    EXPECT_FALSE(QFile::exists(gone.working));
    EXPECT_TRUE(QFile::exists(locked.working));
    EXPECT_TRUE(QFile::exists(kept.final) && QFile::exists(kept.working));
    EXPECT_EQ(window->sb_Panel3->text(), "1 file");
    // The selected rows are gone and nothing else was selected, so the command is disabled again.
    EXPECT_FALSE(window->Action_Delete->isEnabled());

    // Deleting the last page shows that the commands working on the whole list are disabled when
    // it becomes empty.
    list->item(0)->setSelected(true);
    AnswerBox(QMessageBox::Yes);
    window->Action_DeleteExecute();
    EXPECT_EQ(window->sb_Panel3->text(), "0 files");
    for (QAction* action : {window->Action_PDF, window->Action_Tiff, window->ActionOCR, window->Action_FB,
                            window->Action_GD, window->Action_DB, window->Action_TW})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(PageListTest, SelectionEnablesThePageCommands)
{
    Add("a.jpg");
    Add("b.jpg");
    EXPECT_FALSE(window->Action_Preview->isEnabled());
    // Goes through trigger, so the action itself has to be enabled and connected, unlike the tests
    // that call the Execute methods directly.
    window->Action_SelectAll->trigger();
    EXPECT_EQ(list->selectedItems().size(), 2);
    list->item(0)->setSelected(false);  // one page stays selected
    for (QAction* action : {window->Action_Preview, window->Action_Rename, window->Action_Delete,
                            window->Action_RotateLeft, window->Action_RotateRight, window->Action_Deskew})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    list->clearSelection();
    EXPECT_FALSE(window->Action_Rename->isEnabled());
}

// Types `text` into the caption editor opened by the rename command.
void RenameByEditor(Tfrm_Main* window, const QString& text)
{
    // The command opens an editor inside the list's viewport, and the events are processed so that
    // it is there to be found. Return closes it, and the short wait lets the rename that follows
    // run from the event loop. A failed assertion here leaves only this helper, not the calling
    // test.
    window->Action_RenameExecute();
    QApplication::processEvents();
    auto* editor = window->lv_Images->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);
}

TEST_F(PageListTest, RenameKeepsTheFileInItsFolderAndNeverOverwrites)
{
    const PageFiles page = Add("page.jpg");
    const PageFiles other = Add("other.jpg");
    const QByteArray otherContent = ReadAll(other.final);
    // The folder exists, so sub/page.jpg would be a reachable target and has to be refused for
    // leaving the page's own folder.
    QDir(dir.path()).mkdir("sub");
    list->item(0)->setSelected(true);

    // Each name breaks the rule differently: a file that exists, a path to the parent folder, a
    // path into a subfolder, and a bare folder name.
    for (const QString& refused : {QString("other.jpg"), QString("../page.jpg"), QString("sub/page.jpg"), QString("..")}) {
        QString warning;
        // The warning opens while the rename runs inside RenameByEditor, so its answer has to be
        // waiting beforehand.
        AnswerBox(QMessageBox::Ok, &warning);
        RenameByEditor(window, refused);
        EXPECT_EQ(warning, "It is impossible to rename file. May be file was already deleted or moved")
            << refused.toStdString();
        EXPECT_EQ(list->item(0)->text(), "page.jpg");
        EXPECT_EQ(FinalPathOf(list->item(0)), page.final);
        EXPECT_TRUE(QFile::exists(page.final));
    }
    // Comparing the bytes catches an overwrite that a mere existence check would miss.
    EXPECT_EQ(ReadAll(other.final), otherContent);
    EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty());

    RenameByEditor(window, "page.jpg");  // same text: nothing happens
    EXPECT_TRUE(QFile::exists(page.final));

    RenameByEditor(window, "invoice.jpg");
    EXPECT_EQ(list->item(0)->text(), "invoice.jpg");
    EXPECT_EQ(FinalPathOf(list->item(0)), dir.filePath("invoice.jpg"));
    EXPECT_TRUE(QFile::exists(dir.filePath("invoice.jpg")));
    EXPECT_FALSE(QFile::exists(page.final));
    // Only the final file is renamed; the working copy keeps the name it got from page.jpg.
    EXPECT_EQ(WorkingCopyOf(list->item(0)), page.working);
    // The shortcuts are back as they were before the edit.
    EXPECT_EQ(window->Action_Delete->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(window->Action_Scan->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Space));
}

// As a user does it, in the shown window: F2, the new name, then Enter or the
// keypad's Enter. Return must reach the editor, not the preview command.
TEST_F(PageListTest, EnterFinishesARenameInTheShownWindow)
{
    ResetSettings();  // no first run: its settings window would take the keys
    window->show();
    window->activateWindow();
    // Window shortcuts work only in the active window, so keys sent earlier could miss their
    // commands.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The first show's work (scanner list, settings) runs from the event loop;
    // left pending, it would run inside the wait for the rename below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->StatusText.isEmpty(); }, 10000));
    const PageFiles page = Add("page.jpg");
    // Key presses act on the focused list and its current row, so both are set besides the
    // selection.
    list->setFocus();
    list->item(0)->setSelected(true);
    list->setCurrentRow(0);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // The second pass starts from invoice.jpg, the result of the first. Qt treats the keypad's
    // Enter as a key of its own, so it needs a separate case.
    for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier, "invoice.jpg"},
                          Case{Qt::Key_Enter, Qt::KeypadModifier, "receipt.jpg"}}) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(list, Qt::Key_F2);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Selecting everything makes the typed name replace the whole old one, extension included.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.name));
        QTest::keyClick(editor, c.key, c.modifiers);
        // The rename runs from the event loop once the editor has closed.
        QTest::qWaitFor([&] { return list->item(0)->text() == QString::fromLatin1(c.name); }, 5000);
        EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr) << "the editor is closed";
        EXPECT_EQ(list->item(0)->text(), QString::fromLatin1(c.name));
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.name))));
        // The preview command has Return as its shortcut again after each edit; one left cleared
        // would show here.
        EXPECT_EQ(window->Action_Preview->shortcut(), QKeySequence(Qt::Key_Return));
    }
    EXPECT_FALSE(QFile::exists(page.final));
}

TEST_F(PageListTest, PreviewShowsTheFinalFileOrTheWorkingCopyOfJpeg2000Pages)
{
    Add("page.jpg", 120, 80);
    const PageFiles jp2 = Add("page.jp2", 120, 80);
    // Both pages use page-working.tif, so this changes the working copy of either. Row 0 must
    // still show 120 x 80 because its picture comes from the final JPEG, while row 1 has to show
    // the new 60 x 40.
    RewriteWorkingCopy(jp2.working, 60, 40, QColor(1, 2, 3));
    struct Case {
        int row;
        QSize shown;
        int format;
    };
    for (const Case& c : {Case{0, {120, 80}, 4}, Case{1, {60, 40}, 0}}) {
        list->clearSelection();
        list->item(c.row)->setSelected(true);
        // The preview is modal and holds up Action_PreviewExecute until it is rejected. Its
        // bitmap, format and page index can still be read from frm_Preview afterwards.
        AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        window->Action_PreviewExecute();
        EXPECT_EQ(frm_Preview->Bitmap.size(), c.shown) << c.row;
        EXPECT_EQ(frm_Preview->FileFormat, c.format) << c.row;
        EXPECT_EQ(frm_Preview->PageIndex, c.row);
        EXPECT_TRUE(list->item(c.row)->isSelected());
    }
    EXPECT_EQ(SubItem(list->item(1), 1), "Image size: 60 x 40");  // refreshed after the preview
}

TEST_F(PageListTest, PreviewOfAMissingFileShowsAnError)
{
    const PageFiles page = Add("page.png");
    // Only the final file is removed. The working copy is still there, but the preview of a PNG
    // page doesn't fall back on it, and the item stays in the list.
    QFile::remove(page.final);
    list->item(0)->setSelected(true);
    QString error;
    AnswerBox(QMessageBox::Ok, &error);
    window->Action_PreviewExecute();
    EXPECT_EQ(error, "Can't load image. File does not exist");
    EXPECT_EQ(list->count(), 1);
}

}  // namespace
