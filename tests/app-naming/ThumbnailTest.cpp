/*
 * Checks MakeThumbnail on pages written to a temporary folder. DarkPage writes a page of a given
 * size and depth and returns its path, and IsWhite then tells padding from picture by brightness.
 * The tests cover where the picture lands in the 100 x 100 square, the pixel format a one-bit page
 * gives, and the null image for a missing file.
 */
#include "core/pages/Thumbnail.h"

#include <QFile>
#include <QTemporaryDir>

#include <scankit/Files.h>
#include <scankit/Images.h>

#include <gtest/gtest.h>

#include <vector>

namespace quillow {
namespace {

// A page in one dark colour, as a working copy.
QString DarkPage(const QTemporaryDir& dir, int width, int height, int bitsPerPixel)
{
    scankit::DibHandle image = scankit::NewImage(width, height, bitsPerPixel);
    // A row is rounded up to whole bytes, so 400 one-bit pixels take 50. Set bits must come out
    // dark for the one-bit case to pass.
    const std::vector<std::uint8_t> row(std::size_t((width * bitsPerPixel + 7) / 8),
                                        bitsPerPixel == 1 ? 0xff : 0x10);
    for (int y = 0; y < height; ++y)
        scankit::SetImageRow(image, y, row.data());
    // Size and depth are part of the name, so pages sharing a folder don't overwrite each other.
    const QString path = dir.filePath(QStringLiteral("page%1x%2x%3.tif").arg(width).arg(height).arg(bitsPerPixel));
    EXPECT_TRUE(scankit::WriteWorkingCopy(image, QFile::encodeName(path).toStdString()));
    scankit::FreeImage(image);
    return path;
}

bool IsWhite(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) > 240;
}

TEST(Thumbnail, FittedPictureIsCentredAndPaddedWithWhite)
{
    QTemporaryDir dir;
    struct Case {
        int width, height, bitsPerPixel;
        QRect picture;  // where the page lands in the square
    };
    // 1000 x 2000 shrinks by 20 to 50 x 100, which leaves (100 - 50) / 2 = 25 columns on each
    // side.
    const Case cases[] = {
        {1000, 2000, 24, QRect(25, 0, 50, 100)},
        {2000, 1000, 8, QRect(0, 25, 100, 50)},
        {400, 400, 1, QRect(0, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        const Thumbnail thumbnail = MakeThumbnail(DarkPage(dir, c.width, c.height, c.bitsPerPixel));
        ASSERT_EQ(thumbnail.image.size(), QSize(100, 100));
        EXPECT_EQ(thumbnail.pageSize, QSize(c.width, c.height));
        // The points straddle the edges: QRect(25, 0, 50, 100) covers columns 25 to 74, so 24 and
        // 75 are padding.
        for (const QPoint p : {QPoint(0, 0), QPoint(99, 99), QPoint(24, 50), QPoint(75, 50), QPoint(50, 24),
                               QPoint(50, 75), QPoint(50, 50)}) {
            EXPECT_EQ(IsWhite(thumbnail.image, p.x(), p.y()), !c.picture.contains(p))
                << c.width << "x" << c.height << " at " << p.x() << "," << p.y();
        }
    }
}

TEST(Thumbnail, BlackAndWhitePageGivesAGreyThumbnail)
{
    QTemporaryDir dir;
    const Thumbnail thumbnail = MakeThumbnail(DarkPage(dir, 800, 800, 1));
    EXPECT_EQ(thumbnail.image.format(), QImage::Format_Grayscale8);
}

TEST(Thumbnail, UnreadableWorkingCopyGivesNoPicture)
{
    QTemporaryDir dir;
    EXPECT_TRUE(MakeThumbnail(dir.filePath("missing.bmp")).image.isNull());
}

}  // namespace
}  // namespace quillow
