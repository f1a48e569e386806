/*
 * Runs the window's TIFF merge through the real save dialog and checks the file, the page list and
 * the originals afterwards. A handler armed before the action fills in the dialog and accepts or
 * rejects it, since the action returns only once the dialog is finished. Unlike the PDF merge, it
 * takes every page whatever is selected, and the originals go only if a box in the save dialog is
 * ticked. The last test covers the help balloon of the template field.
 */
#include "AppTestSupport.h"
#include "main/ImageItem.h"
#include "MergeFixture.h"
#include "OutsideTool.h"
#include "main/UnitMain.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTest>
#include <QToolTip>

namespace {

class TiffMergeTest : public MergeFixture {
protected:
    // Answers the save dialog with `path`, ticking "Remove originals" when asked.
    void AnswerSaveDialog(const QString& path, bool removeOriginals)
    {
        // Runs later, when the dialog is up, so the path is captured by value. The offered folder,
        // name and tick are noted before anything is changed. A failed ASSERT here leaves only the
        // handler, not the test.
        AnswerNextModal([this, path, removeOriginals](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            dialogFolder = dialog->directory().absolutePath();
            dialogName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            auto* remove = dialog->findChild<QCheckBox*>("cb_RemoveOriginals");
            ASSERT_NE(remove, nullptr);
            wasTicked = remove->isChecked();
            // A click flips the box, so this ticks it only because the box starts unticked, which
            // the tests check through wasTicked.
            if (removeOriginals)
                remove->click();
            TypeFileName(dialog, path);
            // accept is protected in QFileDialog but public in QDialog, so the call goes through
            // the base type. It is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    QString dialogFolder;
    QString dialogName;
    // Starts as true so that expecting false fails if the handler never ran.
    bool wasTicked = true;
};

// The widths 61, 62 and 63 mark the pages, and tiffinfo prints one "Image Width" per page in file
// order, so rising positions prove the list order.
TEST_F(TiffMergeTest, AllPagesGoInListOrderAndRemovedOriginalsTakeTheirItems)
{
    const PageFiles a = Add("a.jpg", 61), b = Add("b.png", 62), c = Add("c.tif", 63);
    list->item(1)->setSelected(true);  // the selection plays no part
    const QString target = output.filePath("merged.tif");
    AnswerSaveDialog(target, true);
    window->Action_TiffExecute();

    EXPECT_EQ(dialogFolder, output.path());
    EXPECT_EQ(dialogName, "quillow.tif");
    EXPECT_FALSE(wasTicked);
    ASSERT_EQ(PagesIn(target), 3);
    const auto widths = quillow::test::RunTool("tiffinfo", {target}).output;
    EXPECT_LT(widths.indexOf("Image Width: 61"), widths.indexOf("Image Width: 62"));
    EXPECT_LT(widths.indexOf("Image Width: 62"), widths.indexOf("Image Width: 63"));
    EXPECT_EQ(list->count(), 0);
    for (const PageFiles& page : {a, b, c})
        EXPECT_FALSE(QFileInfo::exists(page.final) || QFileInfo::exists(page.working)) << page.final.toStdString();
    EXPECT_EQ(window->sb_Panel3->text(), "0 files");
    // With the list empty there is nothing left to merge, so the action is disabled.
    EXPECT_FALSE(window->Action_Tiff->isEnabled());
    EXPECT_EQ(window->DropDownAction(), window->Action_Tiff);
}

// The box starts unticked at every opening: a second save leaves everything.
// The drop-down button repeats the save it last ran.
TEST_F(TiffMergeTest, SecondSaveThroughTheDropDownDeletesNothingUnlessTickedAgain)
{
    Add("a.jpg");
    AnswerSaveDialog(output.filePath("first.tif"), false);
    window->Action_TiffExecute();
    ASSERT_EQ(list->count(), 1);
    const PageFiles b = Add("b.jpg"), c = Add("c.jpg");

    // Two more pages were added after the first save, so three pages in the second file show that
    // a.jpg was kept and that the button runs a fresh merge.
    AnswerSaveDialog(output.filePath("second.tif"), false);
    window->DropDownButton->click();
    EXPECT_FALSE(wasTicked);
    EXPECT_EQ(PagesIn(output.filePath("second.tif")), 3);
    EXPECT_EQ(Captions(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(b.final) && QFileInfo::exists(c.working));
}

TEST_F(TiffMergeTest, FinalFileThatCannotBeDeletedKeepsItsPage)
{
    Add("a.jpg");
    const PageFiles b = Add("b.jpg");
    Add("c.jpg");
    // Not deletable, even by root: a folder with something in it.
    QFile::remove(b.final);
    // A folder takes the place of the final file, and its content keeps it from being removed.
    QDir().mkpath(b.final + "/inside");
    AnswerSaveDialog(output.filePath("merged.tif"), true);
    window->Action_TiffExecute();
    // Still three pages although b's final path is now a folder, so the merge reads the working
    // copies. Only the page whose final file could not be deleted stays listed, together with its
    // working copy.
    EXPECT_EQ(PagesIn(output.filePath("merged.tif")), 3);
    EXPECT_EQ(Captions(), QStringList{"b.jpg"});
    EXPECT_TRUE(QFileInfo::exists(b.working));
    EXPECT_EQ(window->sb_Panel3->text(), "1 file");
}

// Choosing a page's own final file as the output replaces it with the merge,
// which must then survive the removal of the originals.
TEST_F(TiffMergeTest, OutputOnAPagesFinalFileSurvives)
{
    Add("a.jpg");
    const PageFiles b = Add("b.tif");
    AnswerNextModal([this, b](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox*>("cb_RemoveOriginals")->click();
        // The "./" spells the path differently from the page's own, so the check that spares the
        // merged file cannot rest on comparing plain strings.
        TypeFileName(dialog, QDir(pages.path()).filePath("./b.tif"));
        // Armed before accept, because accepting an existing name is what raises the question.
        AnswerBox(QMessageBox::Yes);  // replace the existing file
        static_cast<QDialog*>(dialog)->accept();
    });
    window->Action_TiffExecute();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(PagesIn(b.final), 2);
    EXPECT_FALSE(QFileInfo::exists(b.working));
}

TEST_F(TiffMergeTest, UnreadablePageReportsAndDeletesNothing)
{
    const QList<PageFiles> added = AddPagesWithOneUnreadable();
    const QString target = output.filePath("merged.tif");
    // Removal is ticked here, so the pages survive because the merge failed and not because nobody
    // asked for their deletion.
    AnswerSaveDialog(target, true);
    AnswerBox(QMessageBox::Ok);
    window->Action_TiffExecute();
    EXPECT_TRUE(boxText.startsWith("Unable to create " + target + " Error:")) << boxText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    ExpectPagesKept(added);
}

TEST_F(TiffMergeTest, CancelAndAnEmptyListDoNothing)
{
    // No handler is armed for this call, and the action still becomes the one behind the drop-down
    // button.
    window->Action_TiffExecute();  // no dialog without pages
    EXPECT_EQ(window->DropDownAction(), window->Action_Tiff);
    const PageFiles a = Add("a.jpg");
    // From here on the list has a page, so the dialog does open and is cancelled: the page stays
    // and nothing is written.
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    window->Action_TiffExecute();
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TiffMergeTest, TemplateBalloonShowsOnEnterAndHidesOnLeave)
{
    window->show();
    // The events are sent straight to the field, so the test does not depend on where the mouse
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window->edt_FNTemplate, &enter);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("<#> - sequence number\n<D> - current date in  YYYY-MM-DD format"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->edt_FNTemplate, &leave);
    // Qt hides a tooltip after a short delay, so the test keeps the event loop running and waits
    // up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

}  // namespace
