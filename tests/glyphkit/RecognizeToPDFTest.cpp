/*
 * Runs the conversion from a TIFF to a searchable PDF from end to end and inspects the result with
 * the outside tools pdfinfo and pdftotext. Each test starts with a temporary folder holding one
 * English model and a two-page TIFF made from drawn text. The system's models are hidden through
 * the environment, which the whole process shares, so a test that needs them has to lift that and
 * put it back. Besides the text, the tests look at result codes, progress, cancelling and leftover
 * files.
 */
#include "OutsideTool.h"
#include "TextPage.h"
#include "glyphkit/RecognizeToPDF.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <atomic>
#include <utility>
#include <vector>

using quillow::test::RunTool;

namespace {

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Qt keeps references to argc and argv for as long as the application lives, hence the statics.
// The first test to get here creates the one instance a process may have, and later tests reuse
// it.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "glyphkit-test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);  // for the fonts
}

// Where the tests' environment points the lookup of the system's models: nowhere.
const char kNoSystemModels[] = "/nonexistent/system-models";

class RecognizeToPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        EnsureGuiApplication();
        // Without this, a German model installed on the machine would be found and the
        // missing-model case would not fail.
        qputenv("TESSDATA_PREFIX", kNoSystemModels);
        QDir(dir.path()).mkdir("tdata");
        models = dir.filePath("tdata");
        ASSERT_TRUE(QFile::copy("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata", models + "/eng.tdat"));
        // Two pages in one TIFF, as the merge gathers them.
        const QString first = dir.filePath("1.png"), second = dir.filePath("2.png");
        ASSERT_TRUE(TextPage("HELLO WORLD 123").save(first));
        ASSERT_TRUE(TextPage("SECOND PAGE").save(second));
        tiff = dir.filePath("pages.tiff");
        // "w" starts the file with the first page and "a" appends the second; writing both with
        // "w" would leave one page.
        const char* mode = "w";
        for (const QString& png : {first, second}) {
            PIX* pix = pixRead(Native(png).c_str());
            ASSERT_NE(pix, nullptr);
            ASSERT_EQ(pixWriteTiff(Native(tiff).c_str(), pix, IFF_TIFF_LZW, mode), 0);
            pixDestroy(&pix);
            mode = "a";
        }
    }
    int Recognize(const std::string& language, const QString& input, const QString& output,
                  const glyphkit::PdfRunObserver& observer = {})
    {
        return glyphkit::RecognizeToPDF(Native(models), language, Native(input), Native(output), observer);
    }
    QTemporaryDir dir;
    QString models;
    QString tiff;
};

TEST_F(RecognizeToPdfTest, EveryPageGetsItsPictureAndSearchableText)
{
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_EQ(Recognize("eng", tiff, pdf), glyphkit::PdfWritten);
    // The newline in the pattern keeps a count such as 20 from matching.
    const auto info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.output.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.output.toStdString();
    const auto text = RunTool("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.output.contains("HELLO")) << text.output.toStdString();
    EXPECT_TRUE(text.output.contains("SECOND")) << text.output.toStdString();
    // The wildcards and the hidden files also catch a partial file left beside the output under a
    // longer name.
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

    EXPECT_EQ(Recognize("deu", tiff, pdf), glyphkit::OcrInitFailed);  // not here, nor among the system's
    // From the models folder this path leads back to the existing eng.tdat, so it fails only if a
    // language code may not be a path.
    EXPECT_EQ(Recognize("../tdata/eng", tiff, pdf), glyphkit::OcrInitFailed);
    EXPECT_EQ(Recognize("", tiff, pdf), glyphkit::OcrInitFailed);
    EXPECT_EQ(Recognize("eng", dir.filePath("missing.tiff"), pdf), glyphkit::InputUnreadable);
    EXPECT_EQ(Recognize("eng", dir.filePath("notes.txt"), pdf), glyphkit::InputUnreadable);
    QFile noPages(dir.filePath("empty.tiff"));  // a TIFF header and no page
    ASSERT_TRUE(noPages.open(QIODevice::WriteOnly));
    // The length is given because the literal contains zero bytes, at the first of which it would
    // otherwise end.
    noPages.write(QByteArray("II*\0\0\0\0\0", 8));
    noPages.close();
    EXPECT_EQ(Recognize("eng", noPages.fileName(), pdf), glyphkit::InputUnreadable);
    EXPECT_EQ(Recognize("eng", tiff, dir.filePath("no/folder/x.pdf")), glyphkit::OutputNotCreated);
    QFile check(pdf);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // Five of the failed runs above were aimed at this file, and its old content must have
    // survived them all.
    EXPECT_EQ(check.readAll(), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList({"*earlier.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"earlier.pdf"});
}

TEST_F(RecognizeToPdfTest, ProgressComesPerPageAndCancelLeavesNoFile)
{
    const QString pdf = dir.filePath("out.pdf");
    std::vector<std::pair<int, int>> steps;
    glyphkit::PdfRunObserver observer;
    observer.pageDone = [&](int done, int count) { steps.emplace_back(done, count); };
    ASSERT_EQ(Recognize("eng", tiff, pdf, observer), glyphkit::PdfWritten);
    // The first report comes before any page is done, so two pages give three reports.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));

    // The PDF of the first run has to go, or the listing at the end could not be empty.
    QFile::remove(pdf);
    std::atomic<bool> cancel{false};
    observer.cancel = &cancel;
    // Cancels from inside the report after page one of two, so the run is stopped with a page
    // still to do.
    observer.pageDone = [&](int done, int) { cancel = done == 1; };
    EXPECT_EQ(Recognize("eng", tiff, pdf, observer), glyphkit::PdfCancelled);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{});
}

// Two columns of German text side by side; the text layer must read the left
// column to its end before the right one, with the language's own letters.
TEST_F(RecognizeToPdfTest, ColumnsOfAGermanPageReadOneAfterTheOtherWithTheSystemsModel)
{
    const QStringList left{
        "Am Morgen fuhr der Zug aus dem kleinen Ort", "hinaus in das weite Land. Die Felder lagen",
        "still unter dem grauen Himmel, und die Bauern", "gingen langsam zu ihrer Arbeit. Niemand",
        "sprach ein Wort, denn es war noch sehr fr\u00fch.", "Erst gegen Mittag wurde es w\u00e4rmer, und die",
        "Sonne brach durch die Wolken. Die Kinder", "liefen \u00fcber die Wiesen und riefen laut.",
        "Am Abend kehrten alle m\u00fcde nach Hause", "zur\u00fcck und a\u00dfen gemeinsam eine Suppe."};
    const QStringList right{
        "In der Stadt dagegen herrschte schon fr\u00fch", "reges Treiben. H\u00e4ndler \u00f6ffneten ihre L\u00e4den,",
        "und auf den Stra\u00dfen dr\u00e4ngten sich Menschen.", "Der B\u00e4cker verkaufte frisches Brot, w\u00e4hrend",
        "die Zeitungsjungen die neuesten Nachrichten", "ausriefen. \u00dcber allem lag der Duft von",
        "Kaffee und gebrannten Mandeln. Die Glocken", "der gro\u00dfen Kirche schlugen zw\u00f6lf Mal, und",
        "viele Leute eilten in die Gastst\u00e4tten zum", "Essen. So verging ein gew\u00f6hnlicher Tag."};
    // The columns start at x 150 and 1310 and share their baselines, from 150 down to 150 + 9 * 70
    // = 780. Text read straight across the page would therefore mix the two columns line by line.
    QImage page = BlankPage(2480, 1100);
    {
        QPainter painter(&page);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(34);
        painter.setFont(font);
        // One index serves both lists, so they must have the same number of lines.
        for (int line = 0; line < int(left.size()); ++line) {
            painter.drawText(QPoint(150, 150 + line * 70), left[line]);
            painter.drawText(QPoint(1310, 150 + line * 70), right[line]);
        }
    }
    const QString png = dir.filePath("columns.png"), input = dir.filePath("columns.tiff");
    ASSERT_TRUE(page.save(png));
    PIX* pix = pixRead(Native(png).c_str());
    ASSERT_NE(pix, nullptr);
    ASSERT_EQ(pixWriteTiff(Native(input).c_str(), pix, IFF_TIFF_LZW, "w"), 0);
    pixDestroy(&pix);
    qunsetenv("TESSDATA_PREFIX");  // the models Debian's packages installed
    models = dir.filePath("none");  // and none of the program's own
    const QString pdf = dir.filePath("columns.pdf");
    const int result = Recognize("deu", input, pdf);
    // Put back before the assertion, which leaves the test at once when it fails.
    qputenv("TESSDATA_PREFIX", kNoSystemModels);
    ASSERT_EQ(result, glyphkit::PdfWritten) << "is tesseract-ocr-deu installed?";

    // The text layer in the order the PDF holds it.
    const QString text = RunTool("pdftotext", {"-raw", pdf, "-"}).output.simplified();
    // Each search starts where the previous match ended, so finding every line also proves the
    // order: a right-hand line placed before the end of the left column is not found any more.
    // Line breaks were folded into single spaces above, so they can't split a match.
    qsizetype at = 0;
    for (const QString& line : left + right) {
        const qsizetype found = text.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString() << " in order in: " << text.toStdString();
        // After a miss the position stays put, so the remaining lines are still checked from the
        // last match.
        at = found < 0 ? at : found + line.size();
    }
}

}  // namespace
