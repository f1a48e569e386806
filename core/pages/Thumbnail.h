#pragma once
// The page list's picture of a page: the working copy fitted into a square,
// centred and padded with white.
#include <QImage>
#include <QSize>
#include <QString>

#include <scankit/DibHandle.h>

namespace quillow {

inline constexpr int kThumbnailSide = 100;

struct Thumbnail {
    QImage image;    // kThumbnailSide square; null when the file cannot be read
    QSize pageSize;  // the working copy's own size
};

Thumbnail MakeThumbnail(scankit::DibHandle page);
Thumbnail MakeThumbnail(const QString& workingPath);

}  // namespace quillow
