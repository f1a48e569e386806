/*
 * Runs the PDF merge with text recognition switched on, using the real engine and an English model
 * copied into place for each test. Pages are drawn from known words and registered in the window
 * like scans; the tests then merge them and look for the words in the PDF, or make the run fail or
 * cancel it and check that pages and files are still there.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "MergeFixture.h"
#include "OutsideTool.h"
#include "TextPage.h"
#include "main/UnitMain.h"
#include "pdf/UnitPDFDialog.h"
#include "core/pages/PageSaving.h"
#include <recognition/SearchablePdf.h>
#include "core/pages/Thumbnail.h"
#include "UnitProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <recognition/LanguageModels.h>
#include <scankit/DibHandle.h>
#include <scankit/Files.h>

#include <vector>

namespace {

class SearchablePdfTest : public MergeFixture {
protected:
    // QFile::copy refuses to overwrite, so a model left by an earlier test is removed first. If
    // the copy fails, the assertion ends the setup and the test body does not run. Only English is
    // installed here, which the failure test relies on.
    void SetUp() override
    {
        MergeFixture::SetUp();
        const QDir models(recognition::DefaultModelFolder());
        models.mkpath(".");
        QFile::remove(models.filePath("eng.tdat"));
        ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", models.filePath("eng.tdat")));
    }

    // A page of text whose working copy is black and white.
    PageFiles AddTextPage(const QString& finalName, const QString& text)
    {
        const QImage picture = TextPage(text);
        scankit::DibHandle image = scankit::NewImage(picture.width(), picture.height(), 1);
        for (int y = 0; y < picture.height(); ++y) {
            // One bit per pixel, rounded up to whole bytes: a width of 10 needs (10 + 7) / 8 = 2
            // bytes. The row starts as zeros, so only dark pixels have to be set.
            std::vector<std::uint8_t> row(std::size_t((picture.width() + 7) / 8), 0);
            for (int x = 0; x < picture.width(); ++x) {
                // The leftmost pixel is the highest bit of its byte. Pixel 10 goes to byte 1 with
                // the mask 0x80 >> 2, which is 0x20.
                if (qGray(picture.pixel(x, y)) < 128)
                    row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            }
            scankit::SetImageRow(image, y, row.data());
        }
        scankit::SetImageResolution(image, 300, 300);
        const PageFiles page{pages.filePath(finalName + ".bmp"), pages.filePath(finalName)};
        // The working copy has to be on disk before the next steps, as the final file and the
        // thumbnail are both made from its path. The image in memory is not needed after this and
        // is freed by hand.
        scankit::WriteWorkingCopy(image, QFile::encodeName(page.working).toStdString());
        scankit::FreeImage(image);
        quillow::SaveScannedPage(page.final, page.working, {});
        window->NewImageItem(page.working, finalName, page.final, 1.0, quillow::MakeThumbnail(page.working));
        return page;
    }

    void AnswerSearchable(const QString& target, const QString& language)
    {
        // Captured by value because the handler runs after this method has returned; a language
        // passed as a literal is a temporary string that is gone by then.
        AnswerPdfDialog([target, language](Tfrm_PDFDialog* dialog) {
            dialog->edt_PDF->setText(target);
            dialog->cb_SearchablePDF->setChecked(false);  // it may be stored checked
            // A real click from the unchecked state, so the box ends up checked and the dialog
            // reacts as it would to the user, enabling the language list.
            dialog->cb_SearchablePDF->click();
            EXPECT_TRUE(dialog->cmb_Lang->isEnabled());
            dialog->cmb_Lang->setCurrentText(language);
        });
    }
};

// Mixes a black and white text page with a colour one, and both must reach the PDF.
TEST_F(SearchablePdfTest, PagesGetATextLayerAndTheOriginalsGo)
{
    const PageFiles hello = AddTextPage("hello.tif", "HELLO WORLD 123");
    const PageFiles colour = Add("colour.jpg");
    const QString target = output.filePath("searchable.pdf");
    AnswerSearchable(target, "English");
    window->Action_PDFExecute();

    ASSERT_EQ(PagesIn(target), 2);
    // The "-" makes pdftotext write to standard output, where the recognised word can be searched
    // for.
    EXPECT_TRUE(quillow::test::RunTool("pdftotext", {target, "-"}).output.contains("HELLO"));
    EXPECT_EQ(list->count(), 0);
    for (const PageFiles& page : {hello, colour})
        EXPECT_FALSE(QFileInfo::exists(page.final) || QFileInfo::exists(page.working));
    // The intermediate TIFF must not outlive the merge.
    EXPECT_FALSE(QFileInfo::exists(quillow::SearchableTiffPath()));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target)});
}

TEST_F(SearchablePdfTest, EngineFailuresAreReportedAndDeleteNothing)
{
    const PageFiles hello = AddTextPage("hello.tif", "HELLO");
    struct Case {
        QString target;
        QString language;
        QString message;
    };
    const QString unwritable = output.filePath("gone/x.pdf");
    // Each case fails for one reason only: the first has a writable target but no model, the
    // second has a model but a folder that does not exist.
    const QList<Case> cases{
        {output.filePath("x.pdf"), "German",  // no German model here, nor among the system's
         "OCR initialization failed\nThe recognition model for Deutsch is not installed.\n"
         "It comes with the package tesseract-ocr-deu."},
        {unwritable, "English", "Unable to create " + unwritable + " Error:-4"},
    };
    for (const Case& c : cases) {
        AnswerSearchable(c.target, c.language);
        AnswerBox(QMessageBox::Ok);
        window->Action_PDFExecute();
        EXPECT_EQ(boxCaption, "PDF Error");
        EXPECT_EQ(boxText, c.message);
    }
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(QFileInfo::exists(hello.final) && QFileInfo::exists(hello.working));
    // Hidden files are listed too, so a leftover temporary file in the output folder would also
    // fail the test.
    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// Cancelling is not an error: no box appears, the progress window closes, and no page, file or
// output changes.
TEST_F(SearchablePdfTest, RecognitionShowsItsProgressAndCancelKeepsEverything)
{
    const PageFiles first = AddTextPage("first.tif", "FIRST PAGE");
    const PageFiles second = AddTextPage("second.tif", "SECOND PAGE");
    const QString target = output.filePath("cancelled.pdf");
    AnswerSearchable(target, "English");
    QString shownCaption;
    int shownTotal = 0;
    // Cancel as soon as the dialog is up, while the first page is recognised.
    QTimer poll;
    // The timer fires from the event loop that keeps running inside the action. The caption
    // doubles as a flag: once it is filled, later ticks return early, so Cancel is clicked once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!frm_Progress->isVisible() || !shownCaption.isEmpty())
            return;
        shownCaption = frm_Progress->InfoText;
        shownTotal = frm_Progress->StepTotal;
        frm_Progress->findChild<QPushButton*>("btn_Cancel")->click();
    });
    poll.start(5);
    window->Action_PDFExecute();
    poll.stop();

    EXPECT_EQ(shownCaption, "Text recognition");
    // One step for each of the two pages.
    EXPECT_EQ(shownTotal, 2);
    EXPECT_FALSE(frm_Progress->isVisible());
    EXPECT_EQ(list->count(), 2);
    for (const PageFiles& page : {first, second})
        EXPECT_TRUE(QFileInfo::exists(page.final) && QFileInfo::exists(page.working));
    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxText.isEmpty()) << boxText.toStdString();
}

}  // namespace
