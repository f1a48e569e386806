#include "core/preview/PreviewPageInfo.h"

#include <QFileInfo>

#include <scankit/Files.h>

namespace quillow {

QString PreviewCaption(const QString& path, int width, int height)
{
    return QStringLiteral("%1   (%2 X %3)").arg(QFileInfo(path).fileName()).arg(width).arg(height);
}

namespace {

QString FormatName(const QString& path, int formatCode)
{
    // A JPEG-2000 page is shown from its working copy, a TIFF (a BMP once).
    const bool jpeg2000 = QFileInfo(path).suffix().toUpper() == u"JP2";
    switch (formatCode) {
    case scankit::FormatTiff: return jpeg2000 ? QStringLiteral("JP2") : QStringLiteral("TIFF");
    case scankit::FormatBmp: return jpeg2000 ? QStringLiteral("JP2") : QStringLiteral("BMP");
    case scankit::FormatJpeg: return QStringLiteral("JPEG");
    case scankit::FormatPng: return QStringLiteral("PNG");
    case scankit::FormatDcx: return QStringLiteral("DCX");
    case scankit::FormatGif: return QStringLiteral("GIF");
    case scankit::FormatPdf: return QStringLiteral("PDF");
    default: return {};
    }
}

}  // namespace

QString PreviewFormatText(const QString& path, int width, int height, int bitsPerPixel, int formatCode)
{
    return QStringLiteral("%1x%2x%3b %4").arg(width).arg(height).arg(bitsPerPixel).arg(FormatName(path, formatCode));
}

// Always fixed point: a size of 100,000 kB and more keeps the same form.
QString PreviewKilobytesText(qint64 bytes, const QLocale& locale)
{
    if (bytes < 0)
        return {};
    return locale.toString(double(bytes) / 1024.0, 'f', 1);
}

}  // namespace quillow
