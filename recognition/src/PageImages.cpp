/*
 * Opens page image files through scankit and derives a bitmap, a centred thumbnail, a resolution,
 * a scaled size or a column-ordered pixel array from them, and can also rotate a file in place.
 * The functions share no state: those that decode an image open the file anew through one helper
 * and hold it in a KitImagePtr. Failures surface as an empty or zero result, as a PageError, or as
 * false with a translated message, depending on the function.
 */
#include "recognition/PageImages.h"

#include <scankit/KitImagePtr.h>
#include "recognition/PageWorkers.h"

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace recognition {
namespace {

scankit::KitImagePtr Open(const QString& path) { return scankit::KitImagePtr(scankit::OpenImageFile(QFile::encodeName(path).toStdString())); }

constexpr int kThumbnailSide = 100;

}  // namespace

QString CantReadImageMessage() { return QCoreApplication::translate("RecognitionBatch", "Can't read an image"); }

QImage ReadPageImage(const QString& path) { return scankit::ImageToBitmap(Open(path).get()); }

// The size returned is that of the full page, not of the thumbnail, and it is still reported when
// fitting fails and the picture is empty.
PageThumbnail MakePageThumbnail(const QString& path)
{
    const scankit::KitImagePtr page = Open(path);
    if (!page)
        return {};
    const QSize size(scankit::ImageWidth(page.get()), scankit::ImageHeight(page.get()));
    const scankit::KitImagePtr fitted(scankit::FitInto(page.get(), kThumbnailSide, kThumbnailSide));
    if (!fitted)
        return {{}, size};
    // Offsets are zero or negative for a fitted image within the square: at 70 by 100, x is -15
    // and y is 0, which centres it between padded sides.
    const int x = (scankit::ImageWidth(fitted.get()) - kThumbnailSide) / 2;
    const int y = (scankit::ImageHeight(fitted.get()) - kThumbnailSide) / 2;
    const scankit::KitImagePtr square(scankit::CropOrPad(fitted.get(), x, y, kThumbnailSide, kThumbnailSide, -1));
    return {scankit::ImageToBitmap(square.get()), size};
}

int ReadBmpResolution(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The 42 bytes end just after the little-endian horizontal pixels-per-metre field at offset
    // 38, so the loop below starts from its highest byte.
    const QByteArray header = file.read(42);
    if (header.size() < 42 || !header.startsWith("BM"))
        return 0;
    std::uint32_t perMetre = 0;
    for (int i = 3; i >= 0; i--)
        perMetre = (perMetre << 8) | std::uint8_t(header[38 + i]);
    // dpi = perMetre * 0.0254 in whole numbers, ties to the even one
    const std::uint64_t scaled = std::uint64_t(perMetre) * 254;
    // For 11811 per metre, scaled is 2999994, giving 299 with rest 9994, which rounds up to 300.
    std::uint64_t dpi = scaled / 10000;
    const std::uint64_t rest = scaled % 10000;
    if (rest > 5000 || (rest == 5000 && dpi % 2 == 1))
        dpi++;
    return dpi > 1000000 ? 1000000 : int(dpi);
}

QSize PreparedSize(QSize size, int dpi)
{
    // Zero, which ReadBmpResolution returns on failure, must leave here before the division below.
    // Other sizes are scaled to 300 dpi, so a width of 1000 at 200 dpi becomes 1500.
    if (dpi == 0 || dpi == 72 || (dpi >= 250 && dpi <= 350))
        return size;
    return {int(std::int64_t(size.width()) * 300 / dpi), int(std::int64_t(size.height()) * 300 / dpi)};
}

void LoadPageArray(arrays::bytearray& page, const QString& path)
{
    const scankit::KitImagePtr image = Open(path);
    if (!image || scankit::ImageBitsPerPixel(image.get()) != 8)
        throw PageError(CantReadImageMessage());
    const int w = scankit::ImageWidth(image.get()), h = scankit::ImageHeight(image.get());
    page.resize(w, h);
    // The array runs down the columns: rows are turned over a band at a time,
    // so that each column's part of a band is written in one piece.
    constexpr int kBand = 64;
    std::vector<std::uint8_t> band(size_t(w) * kBand);
    for (int top = 0; top < h; top += kBand) {
        const int rows = std::min(kBand, h - top);
        for (int r = 0; r < rows; r++) {
            const std::vector<std::uint8_t> row = scankit::GetImageRow(image.get(), top + r);
            // A shorter row would make the copy read past its end. When this throws, page has
            // already been resized and may be partly filled.
            if (int(row.size()) < w)
                throw PageError(CantReadImageMessage());
            std::copy_n(row.begin(), w, band.begin() + std::ptrdiff_t(r) * w);
        }
        for (int x = 0; x < w; x++) {
            // Column x starts at x * h: with h = 100, x = 2 and top = 64, writing begins at offset
            // 264.
            std::uint8_t* column = page.data + std::int64_t(x) * h + top;
            for (int r = 0; r < rows; r++)
                column[r] = band[size_t(r) * size_t(w) + size_t(x)];
        }
    }
}

bool RotateImageFile(const QString& path, int quarterTurns, QString* error)
{
    if (!QFile::exists(path)) {
        *error = QCoreApplication::translate("RecognitionBatch", "Can't load image. File does not exist");
        return false;
    }
    const scankit::KitImagePtr image = Open(path);
    // A failed open leaves turned null too, so one check covers opening, rotating and writing.
    const scankit::KitImagePtr turned(image ? scankit::RotateQuarterTurns(image.get(), quarterTurns) : nullptr);
    if (!turned || !scankit::WriteImageFile(turned.get(), QFile::encodeName(path).toStdString())) {
        *error = CantReadImageMessage();
        return false;
    }
    return true;
}

}  // namespace recognition
