/*
 * Prints every page of an image file, one per sheet: each is read, converted to a QImage and drawn
 * at its physical size from the top left of the printable area. Pages are read one at a time while
 * printing, so a later page that cannot be read ends the job with false.
 */
#include "scankit/Printing.h"

#include <QPainter>
#include <QPrinter>

#include "ImageErrorState.h"
#include "scankit/Bitmap.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"

namespace scankit {
namespace {

QImage ReadPage(const std::string& path, int page) {
  // Selected first, so that the open that follows reads this page.
  SelectFilePage(page);
  DibHandle image = OpenImageFile(path);
  QImage bitmap = ImageToBitmap(image);
  FreeImage(image);
  return bitmap;
}

// The image's own size in device pixels, shrunk to fit the page.
QRectF Placement(const QImage& bitmap, const QRectF& page, const QPrinter& printer) {
  const double dpiX = bitmap.dotsPerMeterX() > 0 ? bitmap.dotsPerMeterX() / 39.3700787 : 300.0;
  const double dpiY = bitmap.dotsPerMeterY() > 0 ? bitmap.dotsPerMeterY() / 39.3700787 : 300.0;
  // 2480 pixels at 300 dpi cover 4960 device pixels on a 600 dpi printer.
  QSizeF size(bitmap.width() * printer.resolution() / dpiX, bitmap.height() * printer.resolution() / dpiY);
  if (size.width() > page.width() || size.height() > page.height()) size.scale(page.size(), Qt::KeepAspectRatio);
  return QRectF(page.topLeft(), size);
}

}  // namespace

bool PrintImageFile(const std::string& path, QPrinter& printer) {
  const int pages = GetFilePageCount(path);
  if (pages <= 0) {
    // A more precise message already set by the reader is kept.
    if (LastImageError().empty()) SetImageError("Cannot read " + path);
    return false;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    SetImageError("Cannot start the printer");
    return false;
  }
  for (int page = 0; page < pages; ++page) {
    const QImage bitmap = ReadPage(path, page);
    if (bitmap.isNull()) {
      painter.end();
      return false;
    }
    // The printer already starts on a fresh page, so the first image needs no newPage.
    if (page > 0) printer.newPage();
    // The painter's origin is the corner of the printable area.
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    painter.drawImage(Placement(bitmap, area, printer), bitmap);
  }
  return painter.end();
}

bool PrintImageFile(const std::string& path) {
  QPrinter printer(QPrinter::HighResolution);
  return PrintImageFile(path, printer);
}

}  // namespace scankit
