#pragma once
// Page image files as the batches read and write them (through the scanner kit).
#include <QImage>
#include <QSize>
#include <QString>

#include "imgbase/arrays/narray.h"

namespace recognition {

struct PageThumbnail {
    QImage image;    // 100 x 100, the page fitted and centred on white; null when unreadable
    QSize pageSize;  // the file's own size
};
PageThumbnail MakePageThumbnail(const QString& path);

// The page in a file as the scanner kit reads it (the main window's working
// copies are TIFF, which Qt does not read here); null when it cannot be read.
QImage ReadPageImage(const QString& path);

// The horizontal resolution in a BMP file's header, in dots per inch
// (the whole 32-bit pixels-per-metre field, rounded half to even); 0 for a
// file that is not a BMP or too short to say.
int ReadBmpResolution(const QString& path);

// The size a page of `dpi` is resampled to so that it reads as 300 dpi;
// the size itself from 250 to 350 dpi (and for 0 or 72, which mean "unknown").
QSize PreparedSize(QSize size, int dpi);

// The 8-bit grey page in the layout engine's array (x along dimension 0).
// Throws PageError "Can't read an image" for a file that is not 8-bit grey.
void LoadPageArray(arrays::bytearray& page, const QString& path);

// Turns the file in place by quarter turns (positive clockwise); false with
// a message when it cannot be read or written.
bool RotateImageFile(const QString& path, int quarterTurns, QString* error);

// "Can't read an image", translated.
QString CantReadImageMessage();

}  // namespace recognition
