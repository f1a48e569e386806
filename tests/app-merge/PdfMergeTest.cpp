/*
 * Runs the window's PDF merge from page list to finished file. A test adds pages, arms a handler
 * for the PDF dialog and calls the action; the handler changes the dialog's fields, and unless it
 * rejects the dialog the merge goes ahead. The arming has to come first, because the checks
 * straight after the action rely on what the handler stored. Results are read from the file on
 * disk, the page list, the stored settings, the last message box and the list of opened URLs.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "MergeFixture.h"
#include "OutsideTool.h"
#include "main/UnitMain.h"
#include "pdf/UnitPDFDialog.h"
#include "core/settings/SettingsKey.h"
#include "core/desktop/ShellOpen.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QToolButton>

#include <functional>

namespace {

using PdfMergeTest = MergeFixture;

// With nothing stored, the dialog proposes the default name in the output folder. A rejected
// dialog still makes PDF the action behind the drop-down button.
TEST_F(PdfMergeTest, ProposesTheDefaultNameAndAppliesStoredChoices)
{
    Add("a.jpg");
    AnswerPdfDialog([](Tfrm_PDFDialog* dialog) { dialog->reject(); });
    window->Action_PDFExecute();
    EXPECT_EQ(proposed, output.path() + "/quillow-pro.pdf");
    EXPECT_EQ(window->DropDownAction(), window->Action_PDF);

    {
        // The inner block ends the key's life before the action runs and reads these values back.
        SettingsKey key;
        key.SetString("PDFFName", "report.PDF");
        key.SetString("PDFPath", "/srv/scans/");
        key.SetBool("PDFDelete", false);
        key.SetInt("PDFCompression", 30);
    }
    // Starts as true, the opposite of the stored PDFDelete, so the check below passes only if the
    // handler really ran.
    bool deleteChecked = true;
    QString quality;
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        deleteChecked = dialog->cb_Delete->isChecked();
        quality = dialog->Label11->text();
        EXPECT_TRUE(dialog->cb_Open->isChecked());
        EXPECT_FALSE(dialog->cb_SearchablePDF->isChecked());
        EXPECT_FALSE(dialog->cmb_Lang->isEnabled());
        dialog->reject();
    });
    window->Action_PDFExecute();
    // The extension is compared exactly, so "report.PDF" does not count as having one and ".pdf"
    // is appended. The stored folder already ends in a slash and gets no second one.
    EXPECT_EQ(proposed, "/srv/scans/report.PDF.pdf");
    EXPECT_FALSE(deleteChecked);
    EXPECT_EQ(quality, "30");
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

// The pages are 61, 62 and 63 pixels wide, so a width in the finished file tells which page it
// came from. Delete and Open are left as the dialog offers them, and both turn out to be on.
TEST_F(PdfMergeTest, AllPagesMergedThenOriginalsDeletedAndTheFileOpened)
{
    const PageFiles a = Add("a.jpg", 61), b = Add("b.png", 62), c = Add("c.tif", 63);
    const QString target = output.filePath("merged.pdf");
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        dialog->edt_PDF->setText(output.filePath("merged"));  // ".pdf" is added
        dialog->TrackBar1->setValue(40);
    });
    window->Action_PDFExecute();

    ASSERT_EQ(PagesIn(target), 3);
    const QString images = quillow::test::RunTool("pdfimages", {"-list", target}).output;
    // pdfimages lists the images in page order with width before height, so "61 40" standing
    // earlier in the text than "62 40" means a.jpg comes before b.png.
    EXPECT_LT(images.indexOf(QRegularExpression("\\s61\\s+40\\s")), images.indexOf(QRegularExpression("\\s62\\s+40\\s")));
    EXPECT_LT(images.indexOf(QRegularExpression("\\s62\\s+40\\s")), images.indexOf(QRegularExpression("\\s63\\s+40\\s")));
    EXPECT_EQ(list->count(), 0);
    for (const PageFiles& page : {a, b, c})
        EXPECT_FALSE(QFileInfo::exists(page.final) || QFileInfo::exists(page.working));
    EXPECT_EQ(window->sb_Panel3->text(), "0 files");
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target)});

    SettingsKey key;
    // The accepted choices are stored for the next dialog: the name without its extension, the
    // folder with a closing slash.
    EXPECT_EQ(key.String("PDFFName"), "merged");
    EXPECT_EQ(key.String("PDFPath"), output.path() + "/");
    EXPECT_EQ(key.Bool("PDFDelete"), true);
    EXPECT_EQ(key.Bool("PDFOpen"), true);
    EXPECT_EQ(key.Bool("PDFSearchable"), false);
    EXPECT_EQ(key.Int("PDFCompression"), 40);
}

TEST_F(PdfMergeTest, SelectedPagesOnlyMergesAndRemovesJustThose)
{
    Add("a.jpg", 61);
    const PageFiles b = Add("b.jpg", 62);
    Add("c.jpg", 63);
    // Selected last page first, to show that the merge follows the list order and not the order of
    // selection.
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    const QString target = output.filePath("two.pdf");
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        dialog->edt_PDF->setText(target);
        dialog->SetPagesChoice(Tfrm_PDFDialog::SelectedPagesOnly);
        dialog->cb_Open->setChecked(false);
    });
    window->Action_PDFExecute();
    EXPECT_EQ(PagesIn(target), 2);
    const QString images = quillow::test::RunTool("pdfimages", {"-list", target}).output;
    EXPECT_LT(images.indexOf(QRegularExpression("\\s61\\s+40\\s")), images.indexOf(QRegularExpression("\\s63\\s+40\\s")));
    // indexOf gives -1 when nothing matches, so the unselected page of width 62 is not in the
    // file.
    EXPECT_EQ(images.indexOf(QRegularExpression("\\s62\\s+40\\s")), -1);
    EXPECT_EQ(Captions(), QStringList{"b.jpg"});
    EXPECT_TRUE(QFileInfo::exists(b.final));
    EXPECT_TRUE(opened.isEmpty());
}

// Selected pages only, with nothing selected, leads to a question instead of an empty file. The No
// round comes first, and the Yes round then merges both pages.
TEST_F(PdfMergeTest, EmptySelectionAsksAndMergesAllPagesOnYes)
{
    Add("a.jpg");
    Add("b.jpg");
    const QString target = output.filePath("all.pdf");
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
            dialog->edt_PDF->setText(target);
            dialog->SetPagesChoice(Tfrm_PDFDialog::SelectedPagesOnly);
            // Keeps the originals, so both pages are still listed for the second round and for the
            // final count.
            dialog->cb_Delete->setChecked(false);
            AnswerBox(answer);  // asked after the dialog has closed
        });
        window->Action_PDFExecute();
        EXPECT_EQ(boxCaption, "PDF Error");
        EXPECT_EQ(boxText, "Nothing selected. \nWould you like to save all pages into PDF?");
    }
    EXPECT_EQ(PagesIn(target), 2);
    // Yes also switches the dialog's own choice to all pages.
    EXPECT_EQ(frm_PDFDialog->PagesChoice(), Tfrm_PDFDialog::AllPages);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(PdfMergeTest, RefusedPathsKeepTheDialogOpen)
{
    Add("a.jpg");
    struct Case {
        QString path;
        QString character;
    };
    // The message names one character. For "a*b.pdf" it is the offending star; the reserved name
    // and the relative path have no single bad character, so their first one is shown, "c" and
    // "s".
    const QList<Case> cases{
        {output.filePath("a*b.pdf"), "*"},
        {"con.pdf", "c"},
        {"scans/a.pdf", "s"},  // relative: it would land wherever the program runs
    };
    for (const Case& c : cases) {
        bool stayedOpen = false;
        AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
            dialog->edt_PDF->setText(c.path);
            // The answer is armed before the click, because the click is what raises the box.
            // Visibility is read before the handler rejects the dialog, which would hide it in any
            // case.
            AnswerBox(QMessageBox::Ok);
            dialog->Button1->click();
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        window->Action_PDFExecute();
        EXPECT_TRUE(stayedOpen) << c.path.toStdString();
        EXPECT_EQ(boxCaption, "PDF Error");
        EXPECT_EQ(boxText, "Invalid file name.\nIllegal character: " + c.character);
    }
    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files).isEmpty());
}

// The question names the file the merge writes: "report" asks about report.pdf.
TEST_F(PdfMergeTest, ExistingFileIsAskedAboutByItsFinalName)
{
    Add("a.jpg");
    const QString existing = output.filePath("report.pdf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier report");
    file.close();

    // First round: No returns to the open dialog and leaves the old content as it was.
    bool stayedOpen = false;
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        dialog->edt_PDF->setText(output.filePath("report"));
        AnswerBox(QMessageBox::No);
        dialog->Button1->click();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    window->Action_PDFExecute();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxCaption, "Multipage PDF");
    EXPECT_EQ(boxText, "File already exists.\nOverwrite?");
    EXPECT_EQ(ReadAll(existing), "earlier report");

    // Second round: the handler returns without rejecting, so the dialog is accepted and Yes lets
    // the merge replace the text file. One readable page proves that it is now a PDF.
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        dialog->edt_PDF->setText(output.filePath("report"));
        dialog->cb_Delete->setChecked(false);
        AnswerBox(QMessageBox::Yes);
    });
    window->Action_PDFExecute();
    EXPECT_EQ(PagesIn(existing), 1);
}

// A one-page PDF scan merged onto its own file: the merge replaces it, and it
// survives the deletion of the originals under any spelling of its path.
TEST_F(PdfMergeTest, MergeOntoAPagesOwnFileKeepsTheMergedFile)
{
    Add("a.jpg");
    const PageFiles scan = Add("scan.pdf");
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        // The extra "/./" makes the text differ from the page's stored path although both name one
        // file. Comparing plain strings would miss this, and the fresh merge would be deleted as
        // an original.
        dialog->edt_PDF->setText(pages.path() + "/./scan.pdf");
        AnswerBox(QMessageBox::Yes);
    });
    window->Action_PDFExecute();
    EXPECT_EQ(list->count(), 0);
    // Two pages: a.jpg and the scan's former content. Only the scan's working copy is gone, since
    // its final path now holds the merge.
    EXPECT_EQ(PagesIn(scan.final), 2);
    EXPECT_FALSE(QFileInfo::exists(scan.working));
}

TEST_F(PdfMergeTest, FailedMergeReportsAndKeepsEveryPage)
{
    const QList<PageFiles> added = AddPagesWithOneUnreadable();
    const QString target = output.filePath("broken.pdf");
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) { dialog->edt_PDF->setText(target); });
    // Armed outside the dialog handler, since this box reports the merge, which starts after the
    // dialog has been accepted.
    AnswerBox(QMessageBox::Ok);
    window->Action_PDFExecute();
    EXPECT_EQ(boxCaption, "PDF Error");
    EXPECT_TRUE(boxText.startsWith("Unable to create " + target + " Error:")) << boxText.toStdString();
    // A failed merge leaves no partial file behind, and no original is deleted.
    EXPECT_FALSE(QFileInfo::exists(target));
    ExpectPagesKept(added);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PdfMergeTest, FolderThatCannotTakeTheFileReportsTheKitsResult)
{
    Add("a.jpg");
    // The folder "missing" is never created, so the path passes the dialog's checks and the
    // failure comes only when the file is written.
    const QString target = output.filePath("missing/x.pdf");
    AnswerPdfDialog(target);
    AnswerBox(QMessageBox::Ok);
    window->Action_PDFExecute();
    EXPECT_EQ(boxText, "Unable to create " + target + " Error:2");
    EXPECT_EQ(list->count(), 1);
}

// The first run is cancelled on purpose: triggering the action is enough for the button to repeat
// it. The flag turns true only if the click opens the dialog again.
TEST_F(PdfMergeTest, DropDownButtonRepeatsThePdfMerge)
{
    Add("a.jpg");
    AnswerPdfDialog([](Tfrm_PDFDialog* dialog) { dialog->reject(); });
    window->Action_PDF->trigger();
    bool shown = false;
    AnswerPdfDialog([&](Tfrm_PDFDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    window->DropDownButton->click();
    EXPECT_TRUE(shown);
}

}  // namespace
