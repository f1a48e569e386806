/*
 * Checks the way of a scanned page from memory to disk and through later edits. WriteScannedPage
 * writes the working copy and the final file from one image, SaveScannedPage makes a final file
 * from a working copy already on disk, and the turn, deskew and crop calls change both files
 * together. The pages are drawn here at 1, 8 and 24 bits per pixel. Results are read back with
 * scankit where pixels must match, and with identify, tiffinfo, pdfinfo and opj_decompress to show
 * that other programs accept them.
 */
#include "core/pages/PageSaving.h"

#include "OutsideTool.h"
#include "core/pages/FileSize.h"
#include "core/pages/PageRewrite.h"
#include "core/pages/Thumbnail.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/KitImagePtr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace quillow {
namespace {

using test::RunTool;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A mostly white page with a dark bar, as a working copy.
QString MakeWorkingCopy(const QTemporaryDir& dir, int bitsPerPixel)
{
    scankit::DibHandle image = scankit::NewImage(kWidth, kHeight, bitsPerPixel);
    // Rounds up to whole bytes: 64 pixels take 8 bytes at 1 bit, 64 at 8 bits and 192 at 24 bits.
    // At 1 bit a cleared bit is white paper, the reverse of the other depths.
    const int rowBytes = (kWidth * bitsPerPixel + 7) / 8;
    for (int y = 0; y < kHeight; ++y) {
        const bool bar = y >= 10 && y < 14;
        std::vector<std::uint8_t> row(std::size_t(rowBytes), bitsPerPixel == 1 ? 0x00 : 0xff);
        if (bar)
            std::fill(row.begin(), row.end(), bitsPerPixel == 1 ? 0xff : 0x20);
        // Without the tint all three channels would be equal everywhere, and nothing in the colour
        // page would set it apart from a grey one.
        if (bitsPerPixel == 24 && !bar)
            for (int x = 0; x < kWidth; x += 2)
                row[std::size_t(3 * x)] = 0xc0;  // a colour tint
        scankit::SetImageRow(image, y, row.data());
    }
    scankit::SetImageResolution(image, 300, 300);
    const QString path = dir.filePath(QStringLiteral("working%1.tif").arg(bitsPerPixel));
    EXPECT_TRUE(scankit::WriteWorkingCopy(image, QFile::encodeName(path).toStdString()));
    scankit::FreeImage(image);
    return path;
}

QString Identify(const QString& format, const QString& path)
{
    return RunTool("identify", {"-format", format, path}).output.trimmed();
}

struct Page {
    const char* label;
    int bitsPerPixel;
    const char* colourspace;  // as a JPEG or JPEG-2000 file
};
const Page kPages[] = {{"black and white", 1, "Gray"}, {"grey", 8, "Gray"}, {"colour", 24, "sRGB"}};

TEST(SaveScannedPage, EveryFormatFromEveryKindOfPageOpensInOutsideTools)
{
    QTemporaryDir dir;
    for (const Page& page : kPages) {
        const QString working = MakeWorkingCopy(dir, page.bitsPerPixel);
        // The bytes are kept so that the end of the loop can show that six saves left the working
        // copy untouched.
        const QByteArray workingBefore = [&] {
            QFile f(working);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        for (const char* extension : {"bmp", "jpg", "tiff", "jp2", "png", "pdf"}) {
            const QString label = QString("%1 as %2").arg(page.label, extension);
            const QString final = dir.filePath(QString("page%1.%2").arg(page.bitsPerPixel).arg(extension));
            // The settings are JPEG quality 75 and TIFF compression 3, which is LZW, the scheme
            // expected from tiffinfo below for all three depths.
            const SavedPage saved = SaveScannedPage(final, working, {75, 3});
            ASSERT_TRUE(saved.written) << label.toStdString() << ": " << saved.error.toStdString();
            EXPECT_DOUBLE_EQ(saved.kilobytes, RoundedKilobytes(GetFileSize64(final))) << label.toStdString();
            EXPECT_GT(saved.kilobytes, 0.0) << label.toStdString();

            const QString ext(extension);
            if (ext == "pdf") {
                const test::ToolResult info = RunTool("pdfinfo", {final});
                EXPECT_EQ(info.exitCode, 0) << label.toStdString();
                EXPECT_TRUE(info.output.contains(QRegularExpression("Pages:\\s+1\\n"))) << label.toStdString();
                continue;
            }
            if (ext == "tiff") {
                const test::ToolResult info = RunTool("tiffinfo", {"-D", final});
                EXPECT_EQ(info.exitCode, 0) << label.toStdString() << info.output.toStdString();
                // The count is per channel, so a 24-bit page shows 8. With -D tiffinfo also reads
                // and decompresses the pixels, so damaged data shows as well as a bad header.
                EXPECT_TRUE(info.output.contains(QString("Bits/Sample: %1").arg(page.bitsPerPixel == 1 ? 1 : 8)))
                    << label.toStdString();
                EXPECT_TRUE(info.output.contains("Compression Scheme: LZW")) << label.toStdString();
            }
            if (ext == "jp2") {
                const test::ToolResult decoded =
                    RunTool("opj_decompress", {"-i", final, "-o", dir.filePath("decoded.pgx")});
                EXPECT_EQ(decoded.exitCode, 0) << label.toStdString() << decoded.output.toStdString();
            }
            // Every format shows the page's size, and a two-level page keeps
            // its white paper (no inverted polarity) whatever the format.
            EXPECT_EQ(Identify("%w %h", final), "64 48") << label.toStdString();
            // The bar covers 4 of 48 rows, so the black and white page has a mean of 44 / 48,
            // about 0.92, and its negative about 0.08. The tint pulls the colour page down to
            // about 0.89, still above the limit.
            EXPECT_GT(Identify("%[fx:mean]", final).toDouble(), 0.8) << label.toStdString();
            if (ext == "jpg" || ext == "jp2") {
                EXPECT_EQ(Identify("%[colorspace] %z", final), QString(page.colourspace) + " 8")
                    << label.toStdString();
            }
        }
        QFile after(working);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), workingBefore) << page.label;
    }
}

TEST(SaveScannedPage, JpegQualityAndTiffCompressionSettings)
{
    QTemporaryDir dir;
    const QString grey = MakeWorkingCopy(dir, 8);
    const QString blackAndWhite = MakeWorkingCopy(dir, 1);
    for (int quality : {20, 90}) {
        const QString final = dir.filePath(QString("q%1.jpg").arg(quality));
        ASSERT_TRUE(SaveScannedPage(final, grey, {quality, 2}).written);
        EXPECT_EQ(Identify("%Q", final), QString::number(quality));
    }
    struct Case {
        QString working;
        int setting;
        const char* scheme;
    };
    // The two CCITT schemes code two-level images, so settings 1 and 2 are tried on the black and
    // white page. All rows write to the same setting.tif, so each save also has to replace the
    // file before it.
    const Case cases[] = {
        {blackAndWhite, 1, "CCITT Group 3"}, {blackAndWhite, 2, "CCITT Group 4"}, {blackAndWhite, 0, "None"},
        {grey, 4, "JPEG"},                   {grey, 3, "LZW"},
        {grey, 2, "LZW"},  // Group 4 does not apply to grey: the earlier LZW stays
    };
    for (const Case& c : cases) {
        const QString final = dir.filePath("setting.tif");
        ASSERT_TRUE(SaveScannedPage(final, c.working, {75, c.setting}).written);
        const test::ToolResult info = RunTool("tiffinfo", {"-D", final});
        EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QString("Compression Scheme: ") + c.scheme))
            << c.setting << ": " << info.output.toStdString();
    }
}

TEST(SaveScannedPage, WriteIntoAFolderThatCannotTakeItIsReported)
{
    QTemporaryDir dir;
    const QString working = MakeWorkingCopy(dir, 24);
    // A regular file in the place of the folder makes the write fail even for root. Each format is
    // tried because a failure has to come back with a reason, whichever encoder meets it.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const char* extension : {"jpg", "jp2", "tiff", "pdf"}) {
        const QString final = dir.filePath(QString("not-a-folder/page.") + extension);
        const SavedPage saved = SaveScannedPage(final, working, {});
        EXPECT_FALSE(saved.written) << extension;
        EXPECT_FALSE(saved.error.isEmpty()) << extension;
        EXPECT_TRUE(QFile::exists(working));
        const QString message = PageNotSavedMessage(final, working, saved.error);
        EXPECT_TRUE(message.contains(final) && message.contains(working) && message.contains(saved.error));
    }
}

TEST(SaveScannedPage, MissingWorkingCopyOrUnknownFormatIsReported)
{
    QTemporaryDir dir;
    EXPECT_FALSE(SaveScannedPage(dir.filePath("a.jpg"), dir.filePath("gone.bmp"), {}).written);
    EXPECT_FALSE(SaveScannedPage(dir.filePath("a.xyz"), MakeWorkingCopy(dir, 8), {}).written);
    EXPECT_FALSE(QFile::exists(dir.filePath("a.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.xyz")));
}

TEST(WriteScannedPage, WritesBothFilesAtOnceAndReportsEachFailure)
{
    QTemporaryDir dir;
    // The unnamed QFile creates the empty file and closes it at the end of the statement; its name
    // then serves as a parent that cannot hold files.
    QFile(dir.filePath("not-a-folder")).open(QIODevice::WriteOnly);
    const scankit::DibHandle page = scankit::OpenImageFile(QFile::encodeName(MakeWorkingCopy(dir, 24)).toStdString());
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* final;
        const char* working;
        bool workingWritten, finalWritten;
    };
    // The two results are independent: a working copy that cannot be written must not stop the
    // final file, nor the other way round. The first row's copy.bmp is opened again after the
    // loop.
    const Case cases[] = {
        {"page.jpg", "copy.bmp", true, true},
        {"page.tif", "not-a-folder/copy.bmp", false, true},
        {"not-a-folder/page.pdf", "copy2.bmp", true, false},
    };
    for (const Case& c : cases) {
        const ScannedPageFiles files = WriteScannedPage(page, dir.filePath(c.final), dir.filePath(c.working), {});
        EXPECT_EQ(files.workingError.isEmpty(), c.workingWritten) << c.working;
        EXPECT_EQ(files.final.written, c.finalWritten) << c.final;
        EXPECT_EQ(QFile::exists(dir.filePath(c.final)), c.finalWritten) << c.final;
        if (!c.workingWritten) {
            EXPECT_TRUE(WorkingCopyNotWrittenMessage(dir.filePath(c.working), files.workingError)
                            .contains(dir.filePath(c.working)));
        }
    }
    // The working copy is the page itself, pixel for pixel.
    const scankit::DibHandle copy = scankit::OpenImageFile(QFile::encodeName(dir.filePath("copy.bmp")).toStdString());
    ASSERT_NE(copy, nullptr);
    for (int y = 0; y < kHeight; ++y)
        EXPECT_EQ(scankit::GetImageRow(copy, y), scankit::GetImageRow(page, y)) << y;
    scankit::FreeImage(copy);
    scankit::FreeImage(page);
}

// A 300 dpi page of text: lines of dark word-shaped strokes with grey edges
// on white paper (dark blue on white for colour).
scankit::DibHandle TextPage(int bitsPerPixel)
{
    constexpr int width = 600, height = 800;
    // The standard fixes the numbers mt19937 gives for a seed, so the page, and with it the
    // compressed size checked later, does not change between runs.
    std::mt19937 random(11);
    scankit::DibHandle page = scankit::NewImage(width, height, bitsPerPixel);
    for (int y = 0; y < height; ++y) {
        std::vector<int> grey(width, 255);
        // Each 40 rows hold one text line of 18, rows 12 to 29. Strokes are 6 pixels wide and
        // start 8 to 19 pixels apart, which leaves gaps of 2 to 13. Edge pixels are 160 and inner
        // ones vary from 20 to 49, drawn anew for each row.
        if (y % 40 >= 12 && y % 40 < 30)
            for (int x = 40; x < width - 40; x += 8 + int(random() % 12))
                for (int dx = 0; dx < 6 && x + dx < width; ++dx)
                    grey[std::size_t(x + dx)] = dx == 0 || dx == 5 ? 160 : 20 + int(random() % 30);
        std::vector<std::uint8_t> row(std::size_t((width * bitsPerPixel + 7) / 8), 0);
        for (int x = 0; x < width; ++x) {
            const auto level = std::uint8_t(grey[std::size_t(x)]);
            // The threshold of 128 turns the 160 edges white, so strokes are 4 pixels wide at 1
            // bit. The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Rows start
            // as zero, which is already white here, so only dark pixels are set; the other depths
            // write each byte.
            if (bitsPerPixel == 1 && level < 128)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            else if (bitsPerPixel == 8)
                row[std::size_t(x)] = level;
            else if (bitsPerPixel == 24)
                for (const int c : {0, 1, 2})
                    row[std::size_t(3 * x + c)] = c < 2 || level == 255 ? level : 200;
        }
        scankit::SetImageRow(page, y, row.data());
    }
    scankit::SetImageResolution(page, 300, 300);
    return page;
}

// Copies the pixels out so that a single comparison of two images covers the number of rows, their
// length and their content.
std::vector<std::vector<std::uint8_t>> Rows(scankit::DibHandle image)
{
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < scankit::ImageHeight(image); ++y)
        rows.push_back(scankit::GetImageRow(image, y));
    return rows;
}

std::vector<std::vector<std::uint8_t>> RowsOfFile(const QString& path)
{
    // KitImagePtr frees the image on return. A file that cannot be opened gives no rows, which
    // cannot equal a page of 800.
    const scankit::KitImagePtr image(scankit::OpenImageFile(QFile::encodeName(path).toStdString()));
    return image ? Rows(image.get()) : std::vector<std::vector<std::uint8_t>>{};
}

// A scanned text page's working copy is the page pixel for pixel at its
// resolution, in at most a quarter of the space the same page takes as a
// BMP; every edit and the thumbnail read it.
TEST(WriteScannedPage, WorkingCopiesOfTextPagesArePixelExactInAQuarterOfABitmap)
{
    QTemporaryDir dir;
    for (const Page& kind : kPages) {
        SCOPED_TRACE(kind.label);
        const scankit::KitImagePtr page(TextPage(kind.bitsPerPixel));
        const QString working = dir.filePath(QStringLiteral("page%1.tif").arg(kind.bitsPerPixel));
        const QString final = dir.filePath(QStringLiteral("page%1.png").arg(kind.bitsPerPixel));
        const QString bitmap = dir.filePath(QStringLiteral("page%1.bmp").arg(kind.bitsPerPixel));
        ASSERT_TRUE(WriteScannedPage(page.get(), final, working, {}).workingError.isEmpty());
        ASSERT_TRUE(scankit::WriteBmpFile(page.get(), QFile::encodeName(bitmap).toStdString()));
        // At 24 bits the bitmap holds 600 * 3 * 800 = 1440000 bytes of pixels, so the working copy
        // may take about 360000. The fine noise in the strokes keeps this from being an easy
        // target.
        EXPECT_LE(QFileInfo(working).size() * 4, QFileInfo(bitmap).size());

        const scankit::KitImagePtr copy(scankit::OpenImageFile(QFile::encodeName(working).toStdString()));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(scankit::ImageBitsPerPixel(copy.get()), kind.bitsPerPixel);
        EXPECT_EQ(scankit::ImageResolutionX(copy.get()), 300);
        EXPECT_EQ(Rows(copy.get()), Rows(page.get()));

        EXPECT_EQ(MakeThumbnail(working).pageSize, QSize(600, 800));
        // Makes the final file again, this time from the working copy on disk. PNG is lossless, so
        // its rows can be compared exactly with the page in memory.
        ASSERT_TRUE(SaveScannedPage(final, working, {}).written);
        EXPECT_EQ(RowsOfFile(final), Rows(page.get()));
        // A turn and its reverse give the page back in both files.
        ASSERT_EQ(TurnPageFiles(working, final, 1, {}), QString());
        // An empty string means success. Had the first turn changed just one of the two files,
        // this one would leave that file or the other on its side, and the rows below would
        // differ.
        ASSERT_EQ(TurnPageFiles(working, final, -1, {}), QString());
        EXPECT_EQ(RowsOfFile(working), Rows(page.get()));
        EXPECT_EQ(RowsOfFile(final), Rows(page.get()));
        ASSERT_EQ(DeskewPageFiles(working, final, {}), QString());
        // The numbers are left, top, width and height, hence the 300 x 400 below; read as two
        // corners they would give 290 x 380. Only the size is compared from here on, since
        // straightening may change pixels.
        ASSERT_EQ(CropPageFiles(working, final, {10, 20, 300, 400}, {}), QString());
        EXPECT_EQ(MakeThumbnail(working).pageSize, QSize(300, 400));
    }
}

}  // namespace
}  // namespace quillow
