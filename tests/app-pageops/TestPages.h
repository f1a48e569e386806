#pragma once
// Pages on disk for the rotate, deskew and import tests.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace pageops_test {

// A width x height page of 1, 8 or 24 bits: white with a dark block in its
// top-left corner (and a red one top-right in colour), so every quarter turn
// and mirror image looks different. Written by the kit in the format the
// extension names, at `dpi`.
void WritePage(const QString& path, int width, int height, int bitsPerPixel, int dpi = 100);

// A page of several pages (TIFF or PDF by extension), each `width` wide and
// 40 + 10 * page high so the pages can be told apart.
void WriteMultipage(const QString& path, int pages, int width);

// The picture the kit reads from the file (its first page), as RGB.
QImage ReadPixels(const QString& path);
// The kit's bits per pixel of the file's first page; 0 when unreadable.
int BitsPerPixel(const QString& path);

QByteArray ReadAll(const QString& path);

// The file names in `folder`, hidden ones included, sorted.
QStringList FilesIn(const QString& folder);

}  // namespace pageops_test
