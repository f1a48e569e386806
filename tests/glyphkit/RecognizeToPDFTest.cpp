#include "OutsideTool.h"
#include "TextPage.h"
#include "glyphkit/RecognizeToPDF.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

using quillow::test::RunTool;

namespace {

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "glyphkit-test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);  // for the fonts
}

class RecognizeToPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        EnsureGuiApplication();
        QDir(dir.path()).mkdir("tdata");
        models = dir.filePath("tdata");
        ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", models + "/eng.tdat"));
        // Two pages in one TIFF, as the merge gathers them.
        const QString first = dir.filePath("1.png"), second = dir.filePath("2.png");
        ASSERT_TRUE(TextPage("HELLO WORLD 123").save(first));
        ASSERT_TRUE(TextPage("SECOND PAGE").save(second));
        tiff = dir.filePath("pages.tiff");
        const char* mode = "w";
        for (const QString& png : {first, second}) {
            PIX* pix = pixRead(Native(png).c_str());
            ASSERT_NE(pix, nullptr);
            ASSERT_EQ(pixWriteTiff(Native(tiff).c_str(), pix, IFF_TIFF_LZW, mode), 0);
            pixDestroy(&pix);
            mode = "a";
        }
    }
    int Recognize(const std::string& language, const QString& input, const QString& output)
    {
        return glyphkit::RecognizeToPDF(Native(models), language, Native(input), Native(output));
    }
    QTemporaryDir dir;
    QString models;
    QString tiff;
};

TEST_F(RecognizeToPdfTest, EveryPageGetsItsPictureAndSearchableText)
{
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_EQ(Recognize("eng", tiff, pdf), glyphkit::PdfWritten);
    const auto info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.output.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.output.toStdString();
    const auto text = RunTool("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.output.contains("HELLO")) << text.output.toStdString();
    EXPECT_TRUE(text.output.contains("SECOND")) << text.output.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({"*out.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    EXPECT_EQ(QFile::permissions(pdf) & QFile::ReadOther, QFile::ReadOther);
}

TEST_F(RecognizeToPdfTest, FailuresGiveTheirResultAndLeaveAnEarlierFileAlone)
{
    const QString pdf = dir.filePath("earlier.pdf");
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    QFile notAnImage(dir.filePath("notes.txt"));
    ASSERT_TRUE(notAnImage.open(QIODevice::WriteOnly));
    notAnImage.write("just some text, no picture");
    notAnImage.close();

    EXPECT_EQ(Recognize("deu", tiff, pdf), glyphkit::OcrInitFailed);  // no such model here
    EXPECT_EQ(Recognize("../tdata/eng", tiff, pdf), glyphkit::OcrInitFailed);
    EXPECT_EQ(Recognize("", tiff, pdf), glyphkit::OcrInitFailed);
    EXPECT_EQ(Recognize("eng", dir.filePath("missing.tiff"), pdf), glyphkit::InputUnreadable);
    EXPECT_EQ(Recognize("eng", dir.filePath("notes.txt"), pdf), glyphkit::InputUnreadable);
    EXPECT_EQ(Recognize("eng", tiff, dir.filePath("no/folder/x.pdf")), glyphkit::OutputNotCreated);
    QFile check(pdf);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList({"*earlier.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"earlier.pdf"});
}

}  // namespace
