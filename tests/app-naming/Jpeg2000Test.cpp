/*
 * Checks how page images are written as JPEG 2000: the rate chosen for a size, the pixels and
 * colours that survive, and what is left in the target folder. The tests build a QImage in memory
 * and pass it to WriteJpeg2000, which returns 0 on success and -1 on failure. Where pixels or
 * colours matter, opj_decompress and identify read the result through RunTool, so both must be
 * installed. Each writing test has its own QTemporaryDir, so a folder listing shows just what that
 * test made.
 */
#include "core/pages/Jpeg2000.h"

#include "OutsideTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quillow {
namespace {

using test::RunTool;

TEST(Jpeg2000Rate, RateRule)
{
    struct Case {
        int width, height, components;
        const char* text;
    };
    // With three components, 2500 pixels still give 1 but 2550 do not: 0.480784 of the latter's
    // 7650 raw bytes is 3678 bytes. The A4 row has 26099520 raw bytes, and a hundred times that,
    // 2609952000, passes the signed 32-bit maximum of 2147483647.
    const Case cases[] = {
        {50, 50, 1, "rate=1"},
        {1000, 1000, 1, "rate=0.444994"},
        {1000, 1000, 3, "rate=0.444537"},
        {51, 50, 3, "rate=0.480784"},
        {2500, 1, 3, "rate=1"},                // the limit is inclusive
        {2480, 3508, 3, "rate=0.444455"},      // A4 colour at 300 dpi: raw * 100 exceeds 32 bits
        {10000, 10000, 3, "rate=0.444445"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Jpeg2000RateText(Jpeg2000Rate(c.width, c.height, c.components)), c.text)
            << c.width << "x" << c.height << "x" << c.components;
    }
}

// Decodes with the reference decoder into a portable any-map and reads it back.
QImage Decode(const QString& jp2, const QTemporaryDir& dir, const char* pnm)
{
    // The extension in pnm picks the decoder's output: .pgm for grey, .ppm for colour. EXPECT_EQ
    // does not return, so a failed run still reaches the read, and a file that was not made gives
    // a null image.
    const QString out = dir.filePath(pnm);
    const test::ToolResult result = RunTool("opj_decompress", {"-i", jp2, "-o", out});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    return QImage(out);
}

QString Identify(const QString& path)
{
    return RunTool("identify", {"-format", "%[colorspace] %z %w %h", path}).output.trimmed();
}

TEST(WriteJpeg2000, SmallGreyImageRoundTripsExactly)
{
    QTemporaryDir dir;
    QImage grey(50, 50, QImage::Format_Grayscale8);
    // The values wrap at 256: the last pixel is 49 * 5 + 49 = 294, stored as 38. An exact
    // comparison is possible because 50 x 50 grey still has rate=1 in the table above.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            grey.scanLine(y)[x] = uchar(x * 5 + y);
    const QString path = dir.filePath("grey.jp2");
    ASSERT_EQ(WriteJpeg2000(grey, path), 0);
    EXPECT_EQ(Identify(path), "Gray 8 50 50");
    const QImage back = Decode(path, dir, "grey.pgm");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_Grayscale8), grey);
}

TEST(WriteJpeg2000, ColourChannelsKeepTheirOrderForEveryInputLayout)
{
    QTemporaryDir dir;
    // Red, green and blue differ in both colours, so a swap shows: (30, 20, 10) would come back as
    // (10, 20, 30). The four inputs store the same picture with different byte orders or as
    // palette indexes.
    QImage rgb(40, 30, QImage::Format_RGB888);
    rgb.fill(QColor(30, 20, 10));
    rgb.setPixelColor(3, 4, QColor(200, 100, 0));
    QImage palette(40, 30, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(30, 20, 10), qRgb(200, 100, 0)});
    palette.fill(0);
    palette.setPixel(3, 4, 1);
    const std::pair<const char*, QImage> inputs[] = {
        {"rgb888", rgb},
        {"rgb32", rgb.convertToFormat(QImage::Format_RGB32)},
        {"argb32", rgb.convertToFormat(QImage::Format_ARGB32)},
        {"palette", palette},
    };
    for (const auto& [label, image] : inputs) {
        const QString path = dir.filePath(QString(label) + ".jp2");
        ASSERT_EQ(WriteJpeg2000(image, path), 0) << label;
        EXPECT_EQ(Identify(path), "sRGB 8 40 30") << label;
        const QImage back = Decode(path, dir, "colour.ppm");
        ASSERT_FALSE(back.isNull()) << label;
        EXPECT_EQ(back.pixelColor(0, 0), QColor(30, 20, 10)) << label;
        EXPECT_EQ(back.pixelColor(3, 4), QColor(200, 100, 0)) << label;
    }
}

TEST(WriteJpeg2000, BlackAndWhiteAndGreyPaletteBecomeGrey)
{
    QTemporaryDir dir;
    // Index 0 is white and index 1 black here, so a writer that took the bit itself for
    // brightness, without looking at the colour table, would give a negative of the page.
    QImage mono(20, 10, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    mono.setPixel(2, 3, 1);
    const QString path = dir.filePath("mono.jp2");
    ASSERT_EQ(WriteJpeg2000(mono, path), 0);
    EXPECT_EQ(Identify(path), "Gray 8 20 10");
    const QImage back = Decode(path, dir, "mono.pgm");
    EXPECT_EQ(qGray(back.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(back.pixel(2, 3)), 0);
}

TEST(WriteJpeg2000, LargePageIsCompressedToTheRate)
{
    QTemporaryDir dir;
    QImage noise(1000, 1000, QImage::Format_Grayscale8);
    // A fixed seed gives the same noise on each run. Noise hardly compresses, so the encoder uses
    // up its allowance: 0.444994 of 1000000 raw bytes is about 445000, in the middle of the
    // accepted band.
    QRandomGenerator random(42);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.scanLine(y)[x] = uchar(random.bounded(256));
    const QString path = dir.filePath("noise.jp2");
    ASSERT_EQ(WriteJpeg2000(noise, path), 0);
    const qint64 size = QFile(path).size();
    EXPECT_GT(size, 400000);
    EXPECT_LT(size, 490000);
}

TEST(WriteJpeg2000, ReplacesAnExistingFileAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.jp2");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    QImage image(64, 64, QImage::Format_Grayscale8);
    image.fill(200);
    ASSERT_EQ(WriteJpeg2000(image, path), 0);
    EXPECT_EQ(Decode(path, dir, "page.pgm").convertToFormat(QImage::Format_Grayscale8), image);
    // Decode put its own output into this folder, so it has to go before the listing. QDir::Hidden
    // makes a leftover temporary file with a leading dot show up too.
    QFile::remove(dir.filePath("page.pgm"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.jp2"});
}

TEST(WriteJpeg2000, ALinkAtTheTargetIsReplacedNotFollowed)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    QFile other(victim);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's file");
    other.close();
    const QString path = dir.filePath("page.jp2");
    ASSERT_TRUE(QFile::link(victim, path));
    QImage image(16, 16, QImage::Format_Grayscale8);
    image.fill(90);
    ASSERT_EQ(WriteJpeg2000(image, path), 0);
    // Writing through the link would also give a readable page, so the test needs both checks: the
    // path is no longer a link, and the victim keeps its text.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(Decode(path, dir, "page.pgm").convertToFormat(QImage::Format_Grayscale8), image);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's file"));
}

TEST(WriteJpeg2000, ANameAtTheFileSystemsLimitIsWrittenWithTheUmasksPermissions)
{
    QTemporaryDir dir;
    const mode_t previous = ::umask(077);
    QImage image(16, 16, QImage::Format_Grayscale8);
    image.fill(90);
    // 251 letters and the four of ".jp2" make 255 bytes, the usual longest file name, so a
    // temporary name formed by lengthening this one would not fit.
    const QString path = dir.filePath(QString(251, u'n') + QStringLiteral(".jp2"));
    // The result is kept until the mask is restored, because the umask belongs to the whole
    // process and a failing ASSERT would return with 077 still set.
    const int written = WriteJpeg2000(image, path);
    ::umask(previous);
    ASSERT_EQ(written, 0);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(WriteJpeg2000, TinyImagesAreWritten)
{
    QTemporaryDir dir;
    for (const QSize size : {QSize(1, 1), QSize(3, 200), QSize(200, 2)}) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(128);
        const QString path = dir.filePath("tiny.jp2");
        ASSERT_EQ(WriteJpeg2000(image, path), 0) << size.width() << "x" << size.height();
        EXPECT_EQ(Decode(path, dir, "tiny.pgm").size(), size);
    }
}

TEST(WriteJpeg2000, CodeStreamNamesGiveABareCodeStream)
{
    QTemporaryDir dir;
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(7);
    const QString path = dir.filePath("page.j2k");
    ASSERT_EQ(WriteJpeg2000(image, path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("\xff\x4f"));  // SOC marker, no JP2 box
}

TEST(WriteJpeg2000, PathThatCannotBeCreatedGivesMinusOne)
{
    QTemporaryDir dir;
    // A regular file as parent stops the write even for root, which a read-only folder would not.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QImage image(10, 10, QImage::Format_Grayscale8);
    image.fill(0);
    EXPECT_EQ(WriteJpeg2000(image, dir.filePath("file/page.jp2")), -1);  // parent is a file
    EXPECT_EQ(WriteJpeg2000(image, dir.filePath("missing/page.jp2")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
    EXPECT_EQ(WriteJpeg2000(QImage(), dir.filePath("empty.jp2")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.jp2")));
}

}  // namespace
}  // namespace quillow
