#pragma once
// Acquiring pages from the open scanner. The scanner works on the kit's own
// thread; the caller waits inside AcquireImage while the front end keeps its
// window painted, blocks input and, with indicators on, shows the progress.
#include "scankit/DibHandle.h"

#include <chrono>

namespace scankit {

// The next page as an image (1-bit, 8-bit grey or 24-bit colour), owned by
// the caller; null when there is none: no source open, the user cancelled
// (no error), or the scanner failed (LastErrorCode is then set). Before the
// first page of a transfer the device's dialog is shown unless hidden.
// window is the caller's top-level window (a QWidget* in the Qt front end).
DibHandle AcquireImage(void* window);
// true when the transfer has no more pages: after the one page of a source
// not on its feeder, after the transfer count, when the feeder is empty, and
// after a failure or cancel.
bool NoMoreImages();

// The program is about to end: the page being waited for stops as on
// Cancel, every scanner call from now on ends within budget (a scanner
// helper that has not answered by then is killed), and the kit shows no
// more messages.
void CancelForExit(std::chrono::milliseconds budget);

// Kept for callers; changes nothing.
void ClearImageOption(int option);

}  // namespace scankit
