#pragma once
// The texts the preview window shows about its page.
#include <QLocale>
#include <QString>

namespace quillow {

// "page.jpg   (800 X 600)": the file name of `path` and the picture's size.
QString PreviewCaption(const QString& path, int width, int height);

// "800x600x24b JPEG": size, bits per pixel and the name of the kit's format
// code; a BMP picture of a ".jp2" path is the working copy of a JPEG-2000
// page and is named "JP2".
QString PreviewFormatText(const QString& path, int width, int height, int bitsPerPixel, int formatCode);

// The file's size in kilobytes with one decimal and grouped thousands,
// "1,234.5"; empty for a missing file (a negative size).
QString PreviewKilobytesText(qint64 bytes, const QLocale& locale = QLocale());

}  // namespace quillow
