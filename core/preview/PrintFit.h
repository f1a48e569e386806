#pragma once
// The size a page is printed at: as wide as the printable area, or as high
// when the full width would not fit, keeping the page's proportions.
#include <QSize>

namespace quillow {

// Printable area and page in device pixels; an empty page gives an empty size.
QSize FitToPrintable(int printableWidth, int printableHeight, int width, int height);

}  // namespace quillow
