#pragma once
// Finding what is on a page, and cleaning it.
#include "scankit/DibHandle.h"

namespace scankit {

// A page is blank when no square of a quarter inch (away from a 3% border,
// where scanner edges show) holds more than inkFraction of dark pixels.
// 0.02 passes dust and paper grain but not a single line of text.
bool IsBlankPage(DibHandle image, double inkFraction);

struct ContentRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ContentRect&) const = default;
};
// The smallest rectangle, in pixels, around the dark content, ignoring
// specks under 3 x 3 pixels; all zeros for a blank page.
ContentRect FindContentRect(DibHandle image);

// Turns dark specks no larger than maxWidth x maxHeight pixels white in the
// image itself.
bool RemoveSpecks(DibHandle image, int maxWidth, int maxHeight);

}  // namespace scankit
