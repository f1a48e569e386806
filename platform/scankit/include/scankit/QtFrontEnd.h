#pragma once
// The kit's windows in Qt: while a page is acquired the caller's window stays
// painted and takes no input, with a progress dialog and Cancel when the
// indicators are on; the device's own dialog lists its options; errors are
// message boxes. Esc cancels the page, and the caller's window still gets
// its close requests. Call once after the QApplication exists.
#include <chrono>
#include <functional>

namespace scankit {

void InstallQtFrontEnd();
// Told on the GUI thread when a page has brought no data for `after`
// (true), and when data comes again or the wait ends (false). An empty
// notice tells nobody.
void SetStallNotice(std::chrono::milliseconds after, std::function<void(bool stalled)> notice);
// Told on the GUI thread as soon as the user asks the page to stop (Esc, or
// Cancel of the progress window), before the scanner has stopped. An empty
// notice tells nobody.
void SetCancelNotice(std::function<void()> notice);

}  // namespace scankit
