#pragma once
// Pages on disk for the preview tests, and what outside tools say about them.
#include <QImage>
#include <QString>

#include <cstdint>

struct PagePaths {
    QString working;
    QString final;
};

// Writes a width x height page as a working copy `<base>-working.tif` in
// `folder` and its final file `finalName` beside it. bitsPerPixel 1 draws a
// black left half on white; 8 and 24 a plain colour (0xRRGGBB, grey its red).
PagePaths MakePageFiles(const QString& folder, const QString& finalName, int width, int height,
                        int bitsPerPixel = 24, std::uint32_t colour = 0x2850a0);

// ImageMagick's `identify -format <format>` of the file's first frame; empty
// when it fails.
QString Identify(const QString& path, const QString& format);

QByteArray FileBytes(const QString& path);

// The page in a file as the program reads it (working copies are TIFF, which
// Qt's own readers here do not take); null when it cannot be read.
QImage ReadPage(const QString& path);
