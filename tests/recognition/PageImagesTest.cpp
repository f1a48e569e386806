// Page files as the batches read them: resolution, preparation, the engine's array.
#include <recognition/PageImages.h>
#include <recognition/RealPageWorkers.h>

#include <gtest/gtest.h>

#include <scankit/KitImagePtr.h>
#include <scankit/Files.h>
#include <scankit/DibHandle.h>
#include <scankit/Images.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

using namespace recognition;

namespace {

// A 24-bit BMP of w x h whose pixel (x, y) has grey value (x + 3 y) % 256,
// with `perMetre` in the horizontal resolution field.
QByteArray Bmp24(int w, int h, std::uint32_t perMetre)
{
    // BMP rows are padded to a multiple of four bytes: a width of 2 needs 6 bytes and takes 8, a
    // width of 200 needs 600 and takes just that.
    const int stride = (w * 3 + 3) & ~3;
    // Fourteen bytes of file header and forty of info header come before the pixels. Fields not
    // set below stay zero, among them the compression field, where zero means plain uncompressed
    // pixels.
    QByteArray file(54 + stride * h, '\0');
    auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian(v, file.data() + at); };
    auto put16 = [&](int at, std::uint16_t v) { qToLittleEndian(v, file.data() + at); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::uint32_t(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(w));
    put32(22, std::uint32_t(h));
    put16(26, 1);
    put16(28, 24);
    put32(38, perMetre);
    put32(42, perMetre);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            char* pixel = file.data() + 54 + (h - 1 - y) * stride + x * 3;  // rows bottom-up
            pixel[0] = pixel[1] = pixel[2] = char((x + 3 * y) % 256);
        }
    return file;
}

// Writing to a name used before replaces that file. The QFile closes when the function returns, so
// a caller that opens the path finds all the bytes.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

}  // namespace

TEST(BmpResolution, WholeFieldRoundedHalfToEven)
{
    QTemporaryDir dir;
    // Dots per metre times 0.0254 gives dpi: 2500 is the tie, 63.5, and goes to the even 64. 94488
    // doesn't fit in 16 bits, so a reader that took only the low half of the field would miss
    // 2400.
    const struct {
        std::uint32_t perMetre;
        int dpi;
    } cases[] = {{0, 0}, {2835, 72}, {11811, 300}, {2500, 64}, {94488, 2400}, {7874, 200}, {15748, 400}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadBmpResolution(WriteFile(dir, QStringLiteral("r.bmp"), Bmp24(2, 2, c.perMetre))), c.dpi)
            << c.perMetre;
    // Cut to 30 bytes, the file ends before the resolution field at offset 38. The next one is
    // long enough but lacks the BM signature. Both give 0, the same answer as a field of zero.
    EXPECT_EQ(ReadBmpResolution(WriteFile(dir, QStringLiteral("short.bmp"), Bmp24(2, 2, 11811).left(30))), 0);
    EXPECT_EQ(ReadBmpResolution(WriteFile(dir, QStringLiteral("png.bmp"), QByteArray(60, 'x'))), 0);
    EXPECT_EQ(ReadBmpResolution(dir.filePath(QStringLiteral("missing.bmp"))), 0);
}

TEST(BmpResolution, PreparedSizes)
{
    // The cases from 250 to 350 leave the size alone, and so do 0 and 72. The others scale by 300
    // / dpi: 2000 wide at 200 becomes 3000, 4800 at 2400 becomes 600. The pairs 249 and 250, 350
    // and 351 pin both edges of the range.
    const struct {
        int dpi, width, expected;
    } cases[] = {{0, 1000, 1000},   {72, 1000, 1000},  {200, 2000, 3000}, {400, 4000, 3000},
                 {249, 249, 300},   {250, 1000, 1000}, {350, 1000, 1000}, {351, 351, 300},
                 {2400, 4800, 600}, {300, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PreparedSize(QSize(c.width, c.width * 2), c.dpi), QSize(c.expected, c.expected * 2)) << c.dpi;
}

TEST(PreparePage, EightBitGreyCopyAtThreeHundredDpi)
{
    QTemporaryDir dir;
    const QString source = WriteFile(dir, QStringLiteral("scan 1.bmp"), Bmp24(200, 100, 7874));  // 200 dpi
    const QByteArray original = Bmp24(200, 100, 7874);
    PageJob job;
    job.imagePath = source;
    job.preparedPath = dir.filePath(QStringLiteral("prepared.bmp"));
    const std::optional<PageOutcome> outcome = Prepare(job, {}, std::chrono::milliseconds(0));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->imageSize, QSize(300, 150));
    EXPECT_EQ(outcome->thumbnail.size(), QSize(100, 100));

    const scankit::KitImagePtr prepared(
        scankit::OpenImageFile(job.preparedPath.toStdString()));
    ASSERT_TRUE(prepared);
    EXPECT_EQ(scankit::ImageBitsPerPixel(prepared.get()), 8);
    EXPECT_EQ(scankit::ImageWidth(prepared.get()), 300);
    QFile sourceFile(source);
    ASSERT_TRUE(sourceFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(sourceFile.readAll(), original) << "the working copy is never written";

    // Two-level pages stay 8 bits deep in the file (not packed to fewer bits).
    job.imagePath = WriteFile(dir, QStringLiteral("two.bmp"), Bmp24(4, 4, 0));
    ASSERT_TRUE(Prepare(job, {}, std::chrono::milliseconds(0)));
    arrays::bytearray page;
    // LoadPageArray throws on a depth it doesn't take, so a load that returns already speaks for
    // the file's depth. With no resolution stored, the width stays 4.
    LoadPageArray(page, job.preparedPath);
    EXPECT_EQ(page.dim(0), 4);
}

// A page scaled up is read at its own resolution: the copy holds no more than that.
TEST(PreparePage, PngTiffAndJpegPagesAreBroughtToThreeHundredDpiByTheirOwnResolution)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int dpi;  // 0: none stored
        int preparedWidth;
        int readingDpi;  // 0: the prepared copy's own
    };
    // Each page starts as 200 x 100. At 200 dpi it grows by 1.5 to 300 wide and reports 200 as its
    // reading resolution; at 400 it shrinks to 150 and reports 0. At 249 the width is 200 * 300 /
    // 249 = 240.96, cut to 240.
    const Case cases[] = {
        {"scan.png", 200, 300, 200}, {"scan.tif", 400, 150, 0}, {"scan.jpg", 200, 300, 200},
        {"plain.png", 0, 200, 0},    {"ok.png", 300, 200, 0},   {"screen.png", 72, 200, 0},
        {"qt.png", 96, 200, 0},      {"low.png", 249, 240, 249},
    };
    for (const Case& c : cases) {
        // Written by the kit, which stores the resolution each format carries.
        const QString plain = WriteFile(dir, QStringLiteral("plain.bmp"), Bmp24(200, 100, 0));
        const scankit::KitImagePtr page(scankit::OpenImageFile(plain.toStdString()));
        ASSERT_TRUE(page);
        // The source BMP stores no resolution, so one that Prepare finds in the written file comes
        // from this call.
        scankit::SetImageResolution(page.get(), c.dpi, c.dpi);
        PageJob job;
        job.imagePath = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(scankit::WriteImageFile(page.get(), job.imagePath.toStdString())) << c.name;
        job.preparedPath = dir.filePath(QStringLiteral("prepared.bmp"));
        const std::optional<PageOutcome> outcome = Prepare(job, {}, std::chrono::milliseconds(0));
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(QImage(job.preparedPath).size(), QSize(c.preparedWidth, c.preparedWidth / 2)) << c.name;
        EXPECT_EQ(outcome->readingDpi, c.readingDpi) << c.name;
    }
}

TEST(PreparePage, StopsAtItsStopTestsAndReportsUnreadableFiles)
{
    QTemporaryDir dir;
    PageJob job;
    job.imagePath = WriteFile(dir, QStringLiteral("page.bmp"), Bmp24(20, 20, 11811));
    job.preparedPath = dir.filePath(QStringLiteral("prepared.bmp"));
    std::stop_source stop;
    // Stopped before the call, Prepare returns an empty result and doesn't throw. The exception is
    // for a file that can't be read, so a caller can tell the two apart.
    stop.request_stop();
    EXPECT_FALSE(Prepare(job, stop.get_token(), std::chrono::milliseconds(0)));
    job.imagePath = WriteFile(dir, QStringLiteral("broken.bmp"), QByteArray("BM not really"));
    EXPECT_THROW(Prepare(job, {}, std::chrono::milliseconds(0)), PageError);
}

TEST(PageArray, RowsGoToColumnMajorElementsAndOtherDepthsAreRefused)
{
    QTemporaryDir dir;
    PageJob job;
    arrays::bytearray page;
    for (const QSize size : {QSize(7, 5), QSize(7, 150)}) {  // within one band of rows, and over three
        // At 300 dpi the page keeps its size, so no resampling touches the values compared below.
        // A width of 7 also leaves padding at the end of each row, 21 bytes in a row of 24, which
        // must not land in the array.
        job.imagePath = WriteFile(dir, QStringLiteral("page.bmp"), Bmp24(size.width(), size.height(), 11811));
        job.preparedPath = dir.filePath(QStringLiteral("grey.bmp"));
        ASSERT_TRUE(Prepare(job, {}, std::chrono::milliseconds(0)));
        LoadPageArray(page, job.preparedPath);
        ASSERT_EQ(page.dim(0), size.width());
        ASSERT_EQ(page.dim(1), size.height());
        // The elements of one column lie together: in the 7 x 5 page, pixel (2, 3) is element 2 *
        // 5 + 3 = 13 and holds 2 + 9 = 11.
        for (int x = 0; x < size.width(); x++)
            for (int y = 0; y < size.height(); y++)
                ASSERT_EQ(page.data[x * size.height() + y], (x + 3 * y) % 256) << x << "," << y;
    }

    try {
        LoadPageArray(page, job.imagePath);  // 24 bits
        ADD_FAILURE() << "a colour page was read";
    } catch (const PageError& e) {
        EXPECT_STREQ(e.what(), "Can't read an image");
    }
}

TEST(RotatePage, TurnsTheFileInPlace)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("page.bmp"), Bmp24(30, 10, 11811));
    QString error;
    ASSERT_TRUE(RotateImageFile(path, 1, &error)) << error.toStdString();
    // Read back from the file: a quarter turn swaps 30 x 10 to 10 x 30.
    EXPECT_EQ(MakePageThumbnail(path).pageSize, QSize(10, 30));
    EXPECT_FALSE(RotateImageFile(dir.filePath(QStringLiteral("gone.bmp")), -1, &error));
    EXPECT_EQ(error, QStringLiteral("Can't load image. File does not exist"));
}
