#pragma once
// JPEG-2000 writer: the only format the scanner kit does not write itself.
#include <QImage>
#include <QString>

namespace quillow {

// Target size as a fraction of the raw size: 1 (lossless) up to 2500 pixels,
// otherwise about 1/2.25 of the raw bytes plus a small header allowance.
double Jpeg2000Rate(int width, int height, int components);

// The rate as the encoder option text, "rate=%g".
QString Jpeg2000RateText(double rate);

// Writes `bitmap` to `path`: grey images (8-bit or a grey palette) as one
// sGray component, everything else as sRGB. ".j2k", ".j2c" and ".jpc" give a
// bare code stream, any other name the JP2 container.
// 0 written; -1 when the file cannot be created or the image is empty;
// -2 when encoding or writing fails. The file at `path` is replaced only by
// a complete one.
int WriteJpeg2000(const QImage& bitmap, const QString& path);

}  // namespace quillow
