/*
 * Tests the import of picture files as pages, from the choice of names to the files written.
 * ImportExtension picks the extension, ImportFinalPath builds the path from it, and
 * ImportImageFiles reads each source and writes a working copy and a final file per page. It asks
 * callbacks for working copy paths, reports progress through them and hands over each finished
 * page, then returns one text per problem. The fixture keeps sources, results and working copies
 * in three separate folders, so leftovers in any of them can be checked.
 */
#include "core/pages/ImageImport.h"

#include "OutsideTool.h"
#include "TestPages.h"
#include "core/pages/FileSize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillow {
namespace {

using namespace pageops_test;
using test::RunTool;

TEST(ImportNames, FinalNamesFollowTheSourceOrTheChosenFormat)
{
    struct Case {
        const char* source;
        int page;
        int pages;
        bool useSelExt;
        const char* format;
        const char* final;
    };
    // Page numbers count from 0, so page 2 of 3 becomes scan-3, and a single page gets no number.
    // An extension that occurs twice is not kept twice (a.png.png becomes a.png), but other dots
    // stay, as in my.scan.jpeg. With useSelExt set, the format text decides the extension, and the
    // text format gives .jpg.
    const Case cases[] = {
        {"/in/scan.tif", 0, 3, false, "", "/out/scan-1.tif"},
        {"/in/scan.tif", 2, 3, false, "", "/out/scan-3.tif"},
        {"/in/photo.png", 0, 1, false, "", "/out/photo.png"},
        {"/in/a.png.png", 0, 1, false, "", "/out/a.png"},
        {"/in/Photo.JPG", 0, 1, false, "", "/out/Photo.JPG"},
        {"/in/my.scan.jpeg", 0, 1, false, "", "/out/my.scan.jpeg"},
        {"/in/page.bmp", 0, 1, true, "TEXT (Recognize Text From Images)", "/out/page.jpg"},
        {"/in/page.bmp", 0, 1, true, "PDF (Portable Document Format)", "/out/page.pdf"},
        {"/in/page.bmp", 0, 1, true, "TIFF (Tag Image File Format)", "/out/page.tiff"},
        {"/in/book.pdf", 1, 2, true, "JPG (JPEG)", "/out/book-2.jpg"},
    };
    for (const Case& c : cases) {
        // The sources are never created, so these cases are settled by name and format alone.
        const QString extension = ImportExtension(c.source, c.useSelExt, c.format);
        EXPECT_EQ(ImportFinalPath("/out", c.source, c.page, c.pages, extension).toStdString(), c.final)
            << c.source << " " << c.format;
    }
}

// Names the writers cannot write take the extension of what the file holds.
TEST(ImportNames, UnwritableExtensionsFollowTheContent)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("page.png");
    WritePage(png, 20, 10, 8);
    // One name without an extension, one with a known picture extension and one with an unknown
    // one; all three hold the same PNG data.
    for (const char* name : {"noextension", "picture.gif", "odd.xyz"}) {
        const QString source = dir.filePath(name);
        QFile::copy(png, source);
        EXPECT_EQ(ImportExtension(source, false, ""), ".png") << name;
    }
    const QString tiff = dir.filePath("scan");
    WritePage(tiff + ".tif", 20, 10, 1);
    // The page is written under a .tif name and then loses it, so only the content still says what
    // it is.
    QFile::rename(tiff + ".tif", tiff);
    EXPECT_EQ(ImportExtension(tiff, false, ""), ".tif");
    EXPECT_EQ(ImportFinalPath("/out", tiff, 0, 1, ".tif"), "/out/scan.tif");
}

// Import wires the callbacks to the members below, which collect results over all calls within one
// test.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        destination = out.path();
        settings.destination = destination;
        // The 40 is the JPEG quality, which the black-and-white test reads back from the file.
        settings.save = {40, 3};
    }

    QStringList Import(const QStringList& sources, int stopAfter = -1)
    {
        ImportCallbacks callbacks;
        // The number rises with each path asked for, so working file names show how many pages got
        // that far.
        callbacks.workingCopyPath = [this] { return temp.filePath(QString("working%1.bmp").arg(++named)); };
        callbacks.progress = [this, stopAfter](int done, int total) {
            progress.append({done, total});
            // Returning false stops the import. The default of -1 matches no count of pages done,
            // so everything is imported.
            return done != stopAfter;
        };
        callbacks.pageImported = [this](const ImportedPage& page) { pages.append(page); };
        return ImportImageFiles(sources, settings, callbacks);
    }
    QString Source(const QString& name) const { return in.filePath(name); }
    QString Out(const QString& name) const { return out.filePath(name); }

    QTemporaryDir in;
    QTemporaryDir out;
    QTemporaryDir temp;
    QString destination;
    ImportSettings settings;
    int named = 0;
    QList<std::pair<int, int>> progress;
    QList<ImportedPage> pages;
};

TEST_F(ImportTest, EveryPageOfEveryFileBecomesAPageWithTwoFiles)
{
    WriteMultipage(Source("scan.tif"), 3, 30);
    WriteMultipage(Source("book.pdf"), 2, 30);
    WritePage(Source("photo.png"), 50, 20, 24);

    EXPECT_EQ(Import({Source("scan.tif"), Source("book.pdf"), Source("photo.png")}), QStringList());
    ASSERT_EQ(pages.size(), 6);
    const QStringList finals{"scan-1.tif", "scan-2.tif", "scan-3.tif", "book-1.pdf", "book-2.pdf", "photo.png"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(finals[i].toStdString());
        EXPECT_EQ(pages[i].finalPath, Out(finals[i]));
        EXPECT_EQ(pages[i].workingPath, temp.filePath(QString("working%1.bmp").arg(i + 1)));
        EXPECT_EQ(ReadPixels(pages[i].workingPath).size(), pages[i].thumbnail.pageSize);
        EXPECT_EQ(pages[i].thumbnail.image.size(), QSize(100, 100));
        // The reported size belongs to the final file, not to the working copy.
        EXPECT_DOUBLE_EQ(pages[i].kilobytes, RoundedKilobytes(GetFileSize64(pages[i].finalPath)));
    }
    // The pages in order, each its own file.
    for (int page = 0; page < 3; ++page) {
        const QString tiff = Out(finals[page]);
        // The pages are 40, 50 and 60 high, so a page that is swapped or written twice is noticed.
        EXPECT_EQ(RunTool("identify", {"-format", "%w %h|", tiff}).output, QString("30 %1|").arg(40 + 10 * page));
        EXPECT_EQ(ReadPixels(pages[page].workingPath), ReadPixels(tiff));
    }
    for (const QString& pdf : {Out("book-1.pdf"), Out("book-2.pdf")})
        EXPECT_TRUE(RunTool("pdfinfo", {pdf}).output.contains(QRegularExpression("Pages:\\s+1\\n")));
    // Progress gives the pages done so far, so the last call for six pages says 5. The total
    // already covers all the files at the first call.
    EXPECT_EQ(progress.first(), std::make_pair(0, 6));
    EXPECT_EQ(progress.last(), std::make_pair(5, 6));
}

// Importing never replaces a file: not the source itself when it already
// lies in the destination folder, not another file of the same name.
TEST_F(ImportTest, TakenNamesGetANumberAndNoFileIsReplaced)
{
    const QString inDestination = Out("photo.png");
    WritePage(inDestination, 40, 30, 24);
    QDir(in.path()).mkdir("other");
    WritePage(Source("other/photo.png"), 20, 20, 8);
    WritePage(Source("photo.png"), 30, 30, 8);
    const QByteArray original = ReadAll(inDestination);

    // The first source is itself the photo.png in the destination, so even its own import moves on
    // to photo_1. The next two find that name taken in turn.
    EXPECT_EQ(Import({inDestination, Source("other/photo.png"), Source("photo.png")}), QStringList());
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].finalPath, Out("photo_1.png"));
    EXPECT_EQ(pages[1].finalPath, Out("photo_2.png"));
    EXPECT_EQ(pages[2].finalPath, Out("photo_3.png"));
    EXPECT_EQ(ReadAll(inDestination), original);
    // Only the second source is 20 x 20, which ties the number to the order of import.
    EXPECT_EQ(ReadPixels(Out("photo_2.png")).size(), QSize(20, 20));
}

// What cannot be read is skipped and named; the rest comes in.
TEST_F(ImportTest, UnreadableFilesAreSkippedAndReported)
{
    // The extension promises a picture but the content is text, so the file can only be turned
    // down by reading it.
    QFile text(Source("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture\n");
    text.close();
    WritePage(Source("good.bmp"), 20, 20, 24);

    // The last source is a folder. The good file stands between the bad ones, to show that the
    // import goes on after a problem.
    const QStringList problems =
        Import({Source("notes.png"), Source("missing.jpg"), Source("good.bmp"), in.path()});
    ASSERT_EQ(problems.size(), 3);
    EXPECT_TRUE(problems[0].startsWith(Source("notes.png"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].startsWith(Source("missing.jpg"))) << problems[1].toStdString();
    EXPECT_TRUE(problems[2].startsWith(in.path())) << problems[2].toStdString();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(FilesIn(destination), QStringList{"good.bmp"});
    // The good page has number 1 although two sources failed before it: no working copy path is
    // asked for until a page can be read.
    EXPECT_EQ(FilesIn(temp.path()), QStringList{"working1.bmp"});
}

// A destination that takes no file: every page is reported, no page is
// listed, no working copy is left behind.
TEST_F(ImportTest, PagesThatCannotBeWrittenAreReportedAndLeaveNoFiles)
{
    WriteMultipage(Source("scan.tif"), 2, 20);
    // A plain file takes the place of the destination folder, so no final file can be created
    // beneath it.
    settings.destination = Out("not-a-folder");
    QFile blocker(settings.destination);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QStringList problems = Import({Source("scan.tif")});
    ASSERT_EQ(problems.size(), 2);
    // The text counts pages from 1 and names the page, because the source has more than one.
    EXPECT_TRUE(problems[1].startsWith(Source("scan.tif") + ", page 2")) << problems[1].toStdString();
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_TRUE(FilesIn(temp.path()).isEmpty());

    // A final file that cannot be written in a writable folder.
    settings.destination = destination;
    WritePage(Source("page.png"), 20, 20, 24);
    // The callbacks are built by hand because Import hands out only paths in the existing
    // temporary folder.
    ImportCallbacks callbacks;
    // In this part the working copy is what fails, since its folder doesn't exist. The destination
    // is fine, yet no final file may remain there, so it holds just the blocker from the first
    // part.
    callbacks.workingCopyPath = [] { return QString("/nonexistent-folder/working.bmp"); };
    callbacks.progress = [](int, int) { return true; };
    callbacks.pageImported = [this](const ImportedPage& page) { pages.append(page); };
    EXPECT_EQ(ImportImageFiles({Source("page.png")}, settings, callbacks).size(), 1);
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(FilesIn(destination), QStringList{"not-a-folder"});
}

TEST_F(ImportTest, StoppingBetweenPagesKeepsThePagesDone)
{
    WriteMultipage(Source("scan.tif"), 3, 20);
    // The callback returns false once one page is done, before the second starts. Stopping is not
    // a problem to report, so the list is empty, and the first page keeps both its files.
    EXPECT_EQ(Import({Source("scan.tif")}, 1), QStringList());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(FilesIn(destination), QStringList{"scan-1.tif"});
    EXPECT_EQ(FilesIn(temp.path()), QStringList{"working1.bmp"});
}

// JPEG names hold no one-bit pages: both files become grey, whatever the
// case of the name, with the chosen JPEG quality.
TEST_F(ImportTest, BlackAndWhitePagesBecomeGreyForJpegNames)
{
    const QString source = Source("bw.JPG");
    // Written as a one-bit PNG and then renamed, so the content is black and white while the name
    // asks for JPEG.
    WritePage(Source("bw.png"), 40, 40, 1);
    QFile::rename(Source("bw.png"), source);
    WritePage(Source("bw.tif"), 40, 40, 1);

    EXPECT_EQ(Import({source, Source("bw.tif")}), QStringList());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].finalPath, Out("bw.JPG"));
    // The working copy turns grey along with the final file, so the two still show the same page.
    EXPECT_EQ(BitsPerPixel(pages[0].workingPath), 8);
    EXPECT_EQ(RunTool("identify", {"-format", "%[colorspace] %Q", pages[0].finalPath}).output.trimmed(), "Gray 40");
    // The TIFF page is the counterpart: its format can hold one bit per pixel, so neither file is
    // changed to grey.
    EXPECT_EQ(BitsPerPixel(pages[1].workingPath), 1);
    EXPECT_EQ(BitsPerPixel(pages[1].finalPath), 1);
}

}  // namespace
}  // namespace quillow
