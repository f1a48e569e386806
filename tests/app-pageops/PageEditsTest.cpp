#include "core/pages/PageRewrite.h"

#include "OutsideTool.h"
#include "TestPages.h"
#include "core/pages/PageSaving.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

namespace quillow {
namespace {

using namespace pageops_test;
using test::RunTool;

constexpr int kWidth = 60;
constexpr int kHeight = 36;

QString Identify(const QString& format, const QString& path)
{
    return RunTool("identify", {"-format", format, path}).output.trimmed();
}

// "width height" of the final file's picture, as outside tools see it; for
// a PDF file that of its one embedded image.
QString FinalSize(const QString& path)
{
    if (!path.endsWith(".pdf"))
        return Identify("%w %h", path);
    const QStringList lines = RunTool("pdfimages", {"-list", path}).output.split('\n', Qt::SkipEmptyParts);
    if (lines.size() != 3)
        return "not one image: " + lines.join('\n');
    const QStringList fields = lines[2].simplified().split(' ');
    return fields[3] + ' ' + fields[4];
}

class PageEditsTest : public ::testing::Test {
protected:
    // A page as the scan leaves it: a BMP working copy and its final file.
    void MakePage(const QString& finalName, int bitsPerPixel = 24)
    {
        working = dir.filePath("working.bmp");
        final = dir.filePath(finalName);
        WritePage(working, kWidth, kHeight, bitsPerPixel);
        ASSERT_TRUE(SaveScannedPage(final, working, settings).written);
    }

    QTemporaryDir dir;
    QString working;
    QString final;
    PageSaveSettings settings{80, 3};
};

// Every final format: a right turn is a clockwise quarter turn of the
// working copy, the final file follows it, and a left turn gives the
// original back.
TEST_F(PageEditsTest, RotatingTurnsBothFilesAndLeftThenRightRestoresThem)
{
    for (const QString name : {"page.png", "page.tif", "page.bmp", "page.jpg", "page.jp2", "page.pdf"}) {
        SCOPED_TRACE(name.toStdString());
        MakePage(name);
        const QImage original = ReadPixels(working);

        ASSERT_EQ(TurnPageFiles(working, final, 1, settings), QString());
        const QImage turned = ReadPixels(working);
        EXPECT_EQ(turned, original.transformed(QTransform().rotate(90)));
        EXPECT_EQ(FinalSize(final), QString("%1 %2").arg(kHeight).arg(kWidth));
        if (name.endsWith(".png") || name.endsWith(".tif") || name.endsWith(".bmp")) {
            EXPECT_EQ(ReadPixels(final), turned);
        }

        ASSERT_EQ(TurnPageFiles(working, final, -1, settings), QString());
        EXPECT_EQ(ReadPixels(working), original);
        EXPECT_EQ(FinalSize(final), QString("%1 %2").arg(kWidth).arg(kHeight));
    }
}

// The final file is encoded once from the uncompressed result: after a left
// and a right turn a JPEG final file is the very file a fresh save of the
// original page writes, not a JPEG of a JPEG.
TEST_F(PageEditsTest, JpegFinalFileIsEncodedFromTheWorkingCopyEachTime)
{
    MakePage("page.jpg");
    const QByteArray fresh = ReadAll(final);
    ASSERT_EQ(TurnPageFiles(working, final, -1, settings), QString());
    ASSERT_EQ(TurnPageFiles(working, final, 1, settings), QString());
    EXPECT_EQ(ReadAll(final), fresh);
    EXPECT_EQ(Identify("%Q", final), "80");
}

TEST_F(PageEditsTest, BlackAndWhitePagesTurnGreyOnlyForJpegNames)
{
    MakePage("page.JPG", 1);
    ASSERT_EQ(TurnPageFiles(working, final, 1, settings), QString());
    EXPECT_EQ(BitsPerPixel(working), 8);
    EXPECT_EQ(Identify("%[colorspace] %[bit-depth]", final), "Gray 8");

    MakePage("page.tif", 1);
    ASSERT_EQ(DeskewPageFiles(working, final, settings), QString());
    EXPECT_EQ(BitsPerPixel(working), 1);
    const QString info = RunTool("tiffinfo", {final}).output;
    EXPECT_TRUE(info.contains("Bits/Sample: 1")) << info.toStdString();
}

// A page drawn with dark bars turned by 3 degrees: straightened, each bar
// lies on few rows again.
TEST_F(PageEditsTest, DeskewStraightensASkewedPage)
{
    working = dir.filePath("working.bmp");
    final = dir.filePath("page.png");
    // Kept under 2^17 pixels, where Qt would convert it on several threads.
    QImage skewed(400, 300, QImage::Format_Grayscale8);
    skewed.fill(255);
    for (int bar = 0; bar < 5; ++bar)
        for (int x = 40; x < 360; ++x) {
            const int y0 = 50 + bar * 50 + int((x - 200) * 0.0524);
            for (int y = y0; y < y0 + 4; ++y)
                skewed.setPixel(x, y, qRgb(0, 0, 0));
        }
    ASSERT_TRUE(skewed.save(working, "BMP"));
    ASSERT_TRUE(SaveScannedPage(final, working, settings).written);

    const auto longestRowOfInk = [](const QImage& page) {
        int longest = 0;
        for (int y = 0; y < page.height(); ++y) {
            int ink = 0;
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 128;
            longest = std::max(longest, ink);
        }
        return longest;
    };
    EXPECT_LT(longestRowOfInk(ReadPixels(working)), 100);
    ASSERT_EQ(DeskewPageFiles(working, final, settings), QString());
    EXPECT_GT(longestRowOfInk(ReadPixels(working)), 280);
    EXPECT_GT(longestRowOfInk(ReadPixels(final)), 280);
}

TEST_F(PageEditsTest, MissingWorkingCopyChangesNothing)
{
    MakePage("page.png");
    const QByteArray before = ReadAll(final);
    QFile::remove(working);
    EXPECT_EQ(TurnPageFiles(working, final, 1, settings), "Can't load image. File does not exist");
    EXPECT_EQ(DeskewPageFiles(working, final, settings), "Can't load image. File does not exist");
    EXPECT_EQ(ReadAll(final), before);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"page.png"});
}

}  // namespace
}  // namespace quillow
