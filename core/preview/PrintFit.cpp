#include "core/preview/PrintFit.h"

namespace quillow {

QSize FitToPrintable(int printableWidth, int printableHeight, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // Integer division in 64 bits: a large printer times a large page
    // overflows an int.
    qint64 targetWidth = printableWidth;
    qint64 targetHeight = qint64(printableWidth) * height / width;
    if (targetHeight > printableHeight) {
        targetHeight = printableHeight;
        targetWidth = qint64(printableHeight) * width / height;
    }
    return QSize(int(targetWidth), int(targetHeight));
}

}  // namespace quillow
