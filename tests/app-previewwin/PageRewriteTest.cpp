/*
 * Tests cropping and turning a page, which rewrites its working copy and its final file together.
 * Each test makes a real pair of files, calls one of the two functions and inspects both files
 * afterwards. The functions return an empty string on success and an error text otherwise. The
 * rule behind many of the checks is that both files change or neither does, with no temporary file
 * left in the folder.
 */
#include "PageImages.h"

#include "core/pages/PageRewrite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillow::CropBox;

namespace {

class PageRewriteTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Every file of the folder, hidden ones too.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    const quillow::PageSaveSettings settings{75, 2};
};

// A selection holds left, top, right and bottom; a box holds left, top, width and height. Sides
// are rounded before subtracting: 10.2 becomes 11 and 100.7 becomes 101, so the width is 90, while
// 200.5 becomes 201 and 201 - 20 = 181. From 0.5 to 1.0 both sides become 1, which gives an empty
// box.
TEST(CropBox, EachSideOfTheSelectionIsRoundedUp)
{
    struct Case {
        quillow::ScanRect selection;
        CropBox box;
    };
    const Case cases[] = {
        {{10.2f, 20.0f, 100.7f, 200.5f}, {11, 20, 90, 181}},
        {{0, 0, 800, 600}, {0, 0, 800, 600}},
        {{0.5f, 0.5f, 1.0f, 1.0f}, {1, 1, 0, 0}},
        {{0, 0, 1000, 1000}, {0, 0, 1000, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::CropBoxOf(c.selection), c.box) << c.selection.Left << "," << c.selection.Top;
}

// Goes through the final formats one by one. The names share a base, so each pass writes the same
// working copy afresh at 300 x 250 before cropping it.
TEST_F(PageRewriteTest, CropWritesBothFilesAtTheBoxSize)
{
    for (const char* name : {"page.jpg", "page.png", "page.tif", "page.pdf", "page.jp2"}) {
        const PagePaths page = MakePageFiles(dir.path(), name, 300, 250);
        ASSERT_EQ(quillow::CropPageFiles(page.working, page.final, {11, 20, 90, 181}, settings), "") << name;
        EXPECT_EQ(Identify(page.working, "%w %h"), "90 181") << name;
        if (QString(name).endsWith(".pdf"))
            continue;  // ImageMagick cannot rasterise PDF here; the page count is the writer's own test
        EXPECT_EQ(Identify(page.final, "%w %h"), "90 181") << name;
    }
    // No temporary file stays behind.
    for (const QString& file : Files())
        EXPECT_FALSE(file.startsWith(u'.')) << file.toStdString();
}

// The box is not cut down to the page. Pixel (799, 599) is the last one of the old page and must
// keep its colour, while (900, 700) lies in the added area.
TEST_F(PageRewriteTest, ABoxPastThePageIsPaddedWithWhite)
{
    const PagePaths page = MakePageFiles(dir.path(), "small.png", 800, 600, 24, 0x2850a0);
    ASSERT_EQ(quillow::CropPageFiles(page.working, page.final, {0, 0, 1000, 1000}, settings), "");
    for (const QString& file : {page.working, page.final}) {
        const QImage image = ReadPage(file);
        ASSERT_EQ(image.size(), QSize(1000, 1000)) << file.toStdString();
        EXPECT_EQ(image.pixelColor(900, 700), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(799, 599), QColor(0x28, 0x50, 0xa0));
    }
}

// JPEG has no one-bit form, so that final file becomes 8-bit grey. The working copy and a TIFF
// final file stay at one bit.
TEST_F(PageRewriteTest, BlackAndWhiteCropKeepsTheWorkingCopyOneBitAndMakesAJpegGrey)
{
    const PagePaths jpeg = MakePageFiles(dir.path(), "bw.jpg", 200, 100, 1);
    const PagePaths tiff = MakePageFiles(dir.path(), "bw.tif", 200, 100, 1);
    for (const PagePaths& page : {jpeg, tiff})
        ASSERT_EQ(quillow::CropPageFiles(page.working, page.final, {0, 0, 150, 100}, settings), "");
    EXPECT_EQ(Identify(jpeg.working, "%w %z"), "150 1");
    EXPECT_EQ(Identify(jpeg.final, "%w %[colorspace] %z"), "150 Gray 8");
    EXPECT_EQ(Identify(tiff.final, "%w %z"), "150 1");
    // Black stays on the left (polarity kept).
    EXPECT_LT(QImage(jpeg.final).pixelColor(10, 50).lightness(), 60);
    // Black ends at column 99, so column 140 is well inside the white part. JPEG does not keep
    // exact values, so the checks use limits on the lightness.
    EXPECT_GT(QImage(jpeg.final).pixelColor(140, 50).lightness(), 200);
}

// Three different failures in turn, each compared with the bytes read at the start. An error must
// come back as text, and a file that could have been written must not have been touched.
TEST_F(PageRewriteTest, AFailedWriteLeavesBothFilesAsTheyWere)
{
    const PagePaths page = MakePageFiles(dir.path(), "page.png", 120, 80);
    const QByteArray working = FileBytes(page.working);
    const QByteArray final = FileBytes(page.final);

    // The final file's name asks for a format no writer knows.
    const QString unknown = Path("page.xyz");
    QFile::copy(page.final, unknown);
    // The working copy could be written here, but it has to stay as it was because its final file
    // cannot.
    EXPECT_NE(quillow::CropPageFiles(page.working, unknown, {0, 0, 60, 40}, settings), "");
    EXPECT_EQ(FileBytes(page.working), working);
    EXPECT_EQ(FileBytes(unknown), final);

    // The final file's folder is gone.
    EXPECT_NE(quillow::TurnPageFiles(page.working, Path("gone/page.png"), 1, settings), "");
    EXPECT_EQ(FileBytes(page.working), working);

    // The working copy is gone.
    EXPECT_EQ(quillow::CropPageFiles(Path("none.bmp"), page.final, {0, 0, 60, 40}, settings),
              "Can't load image. File does not exist");
    EXPECT_EQ(FileBytes(page.final), final);

    for (const QString& file : Files())
        EXPECT_FALSE(file.startsWith(u'.')) << file.toStdString();
}

// A rewritten file must not fall back to the default permissions of a new one.
TEST_F(PageRewriteTest, RewrittenFilesKeepTheirPermissions)
{
    const PagePaths page = MakePageFiles(dir.path(), "page.jpg", 120, 80);
    // In Qt's flags this is 0x4000 + 0x2000 + 0x0040 = 0x6040. The mask 0x7077 used below drops
    // only the digit of the "user" bits.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(page.final, mode);
    ASSERT_EQ(quillow::TurnPageFiles(page.working, page.final, 1, settings), "");
    // Owner, group and others (the "user" bits repeat the owner's).
    EXPECT_EQ(QFile::permissions(page.final) & QFileDevice::Permissions(0x7077), mode);
}

// 1 turns clockwise and -1 back again. The page goes from 40 x 30 to 30 x 40, and its 20 black
// columns become the top 20 rows, so row 5 is black and row 35 white.
TEST_F(PageRewriteTest, TurnsGoBothWaysAndRestoreThePage)
{
    // Black left half: a clockwise turn puts it on top.
    const PagePaths page = MakePageFiles(dir.path(), "bw.tif", 40, 30, 1);
    // Both pictures are brought to the same format, so that the last comparison is about pixels
    // and not about how they are stored.
    const QImage before = ReadPage(page.working).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(quillow::TurnPageFiles(page.working, page.final, 1, settings), "");
    const QImage turned = ReadPage(page.working);
    ASSERT_EQ(turned.size(), QSize(30, 40));
    EXPECT_EQ(turned.pixelColor(15, 5), QColor(Qt::black));
    EXPECT_EQ(turned.pixelColor(15, 35), QColor(Qt::white));
    EXPECT_EQ(Identify(page.final, "%w %h %z %[pixel:p{15,5}] %[pixel:p{15,35}]"), "30 40 1 gray(0) gray(255)");
    ASSERT_EQ(quillow::TurnPageFiles(page.working, page.final, -1, settings), "");
    EXPECT_EQ(ReadPage(page.working).convertToFormat(QImage::Format_RGB32), before);
}

// Unlike a crop, a turn takes the working copy to 8-bit grey along with the JPEG. The suffix in
// capitals must be recognised as well.
TEST_F(PageRewriteTest, TurningABlackAndWhiteJpegPageMakesBothFilesGrey)
{
    const PagePaths page = MakePageFiles(dir.path(), "bw.JPG", 40, 30, 1);
    ASSERT_EQ(quillow::TurnPageFiles(page.working, page.final, -1, settings), "");
    EXPECT_EQ(Identify(page.working, "%w %h %z"), "30 40 8");
    EXPECT_EQ(Identify(page.final, "%w %h %z %[colorspace]"), "30 40 8 Gray");
}

}  // namespace
