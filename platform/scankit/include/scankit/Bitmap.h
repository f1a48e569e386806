#pragma once
// Kit images as Qt images (the scankit_qt adapter).
#include <QImage>

#include "scankit/DibHandle.h"

namespace scankit {

// A copy of the image: Format_Mono for black and white, Format_Grayscale8
// for grey, Format_RGB888 for colour, with the image's resolution. A null
// QImage for a null handle.
QImage ImageToBitmap(DibHandle image);

}  // namespace scankit
