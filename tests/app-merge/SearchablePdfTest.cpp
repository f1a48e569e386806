#include "AppTestSupport.h"
#include "Forms.h"
#include "MergeFixture.h"
#include "OutsideTool.h"
#include "TextPage.h"
#include "UnitMain.h"
#include "UnitPDFDialog.h"
#include "core/PageSaving.h"
#include "core/SearchablePdf.h"
#include "core/Thumbnail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <scankit/DibHandle.h>
#include <scankit/Files.h>

#include <vector>

namespace {

class SearchablePdfTest : public MergeFixture {
protected:
    void SetUp() override
    {
        MergeFixture::SetUp();
        QDir().mkpath(quillow::OcrModelFolder());
        QFile::remove(quillow::OcrModelFolder() + "eng.tdat");
        ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata",
                                quillow::OcrModelFolder() + "eng.tdat"));
    }

    // A page of text whose working copy is black and white.
    PageFiles AddTextPage(const QString& finalName, const QString& text)
    {
        const QImage picture = TextPage(text);
        scankit::DibHandle image = scankit::NewImage(picture.width(), picture.height(), 1);
        for (int y = 0; y < picture.height(); ++y) {
            std::vector<std::uint8_t> row(std::size_t((picture.width() + 7) / 8), 0);
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 128)
                    row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            }
            scankit::SetImageRow(image, y, row.data());
        }
        scankit::SetImageResolution(image, 300, 300);
        const PageFiles page{pages.filePath(finalName + ".bmp"), pages.filePath(finalName)};
        scankit::WriteBmpFile(image, QFile::encodeName(page.working).toStdString());
        scankit::FreeImage(image);
        quillow::SaveScannedPage(page.final, page.working, {});
        window->NewImageItem(page.working, finalName, page.final, 1.0, quillow::MakeThumbnail(page.working));
        return page;
    }

    void AnswerSearchable(const QString& target, const QString& language)
    {
        AnswerPdfDialog([target, language](Tfrm_PDFDialog* dialog) {
            dialog->edt_PDF->setText(target);
            dialog->cb_SearchablePDF->setChecked(false);  // it may be stored checked
            dialog->cb_SearchablePDF->click();
            EXPECT_TRUE(dialog->cmb_Lang->isEnabled());
            dialog->cmb_Lang->setCurrentText(language);
        });
    }
};

TEST_F(SearchablePdfTest, PagesGetATextLayerAndTheOriginalsGo)
{
    const PageFiles hello = AddTextPage("hello.tif", "HELLO WORLD 123");
    const PageFiles colour = Add("colour.jpg");
    const QString target = output.filePath("searchable.pdf");
    AnswerSearchable(target, "English");
    window->Action_PDFExecute();

    ASSERT_EQ(PagesIn(target), 2);
    EXPECT_TRUE(quillow::test::RunTool("pdftotext", {target, "-"}).output.contains("HELLO"));
    EXPECT_EQ(list->count(), 0);
    for (const PageFiles& page : {hello, colour})
        EXPECT_FALSE(QFileInfo::exists(page.final) || QFileInfo::exists(page.working));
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
    const QList<Case> cases{
        {output.filePath("x.pdf"), "German", "OCR initialization failed"},  // no German model here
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
    EXPECT_TRUE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
