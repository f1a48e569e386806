/*
 * Converts a kit image into a QImage with its own pixels, so the caller may free the handle
 * afterwards. A null handle or a bitmap that cannot be allocated gives a null QImage.
 */
#include "scankit/Bitmap.h"

#include <cstring>

#include "scankit/Images.h"

namespace scankit {
namespace {

QImage::Format FormatFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Grayscale8;
    default: return QImage::Format_RGB888;
  }
}

}  // namespace

QImage ImageToBitmap(DibHandle image) {
  if (!image) return {};
  const int bits = ImageBitsPerPixel(image);
  QImage bitmap(ImageWidth(image), ImageHeight(image), FormatFor(bits));
  if (bitmap.isNull()) return {};
  // The kit's one bits are black.
  if (bits == 1) bitmap.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  // Copied row by row because QImage pads each line to four bytes: five RGB pixels take 15 bytes
  // but occupy 16.
  for (int y = 0; y < bitmap.height(); ++y) {
    const auto row = GetImageRow(image, y);
    std::memcpy(bitmap.scanLine(y), row.data(), row.size());
  }
  constexpr double kInchesPerMetre = 39.3700787;
  // 300 dpi becomes 11811 dots per metre after rounding.
  if (ImageResolutionX(image) > 0) bitmap.setDotsPerMeterX(static_cast<int>(ImageResolutionX(image) * kInchesPerMetre + 0.5));
  if (ImageResolutionY(image) > 0) bitmap.setDotsPerMeterY(static_cast<int>(ImageResolutionY(image) * kInchesPerMetre + 0.5));
  return bitmap;
}

}  // namespace scankit
