/*
 * Builds small scanned pages on disk for the tests and reads them back. One image in memory feeds
 * both the working copy and the final file, so the two start out with the same content. Results
 * can then be checked through ImageMagick, as raw bytes or as the program decodes them.
 */
#include "PageImages.h"

#include "core/pages/PageSaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/KitImagePtr.h>

#include <vector>

namespace {

// One-bit rows are rounded up to whole bytes, leftmost pixel in the highest bit, and a set bit is
// black: width 40 gives FF FF F0 00 00. Other rows are unpadded, with colour bytes in red, green,
// blue order.
std::vector<std::uint8_t> Row(int width, int bitsPerPixel, std::uint32_t colour)
{
    std::vector<std::uint8_t> row;
    if (bitsPerPixel == 1) {
        row.assign((width + 7) / 8, 0);
        for (int x = 0; x < width / 2; ++x)
            row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    } else if (bitsPerPixel == 8) {
        row.assign(width, std::uint8_t(colour >> 16));
    } else {
        for (int x = 0; x < width; ++x)
            row.insert(row.end(), {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)});
    }
    return row;
}

}  // namespace

PagePaths MakePageFiles(const QString& folder, const QString& finalName, int width, int height, int bitsPerPixel,
                        std::uint32_t colour)
{
    // Only the last suffix is cut off, so final names that differ just in their suffix share one
    // working copy.
    const QDir dir(folder);
    const PagePaths page{dir.filePath(QFileInfo(finalName).completeBaseName() + QStringLiteral("-working.tif")),
                         dir.filePath(finalName)};
    scankit::DibHandle image = scankit::NewImage(width, height, bitsPerPixel);
    const std::vector<std::uint8_t> row = Row(width, bitsPerPixel, colour);
    for (int y = 0; y < height; ++y)
        scankit::SetImageRow(image, y, row.data());
    scankit::SetImageResolution(image, 300, 300);
    scankit::WriteWorkingCopy(image, QFile::encodeName(page.working).toStdString());
    quillow::SaveScannedPage(page.final, image, {});
    scankit::FreeImage(image);
    return page;
}

QString Identify(const QString& path, const QString& format)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), format, path + QStringLiteral("[0]")});
    // A tool that cannot be started also ends up here, as waitForFinished then returns false.
    if (!identify.waitForFinished(30000) || identify.exitCode() != 0)
        return {};
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage ReadPage(const QString& path)
{
    const scankit::KitImagePtr image(scankit::OpenImageFile(QFile::encodeName(path).toStdString()));
    return scankit::ImageToBitmap(image.get());
}
