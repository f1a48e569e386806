#pragma once
// What the kit shows to the user. The kit itself has no windows: a front end
// (the Qt one in scankit_device_qt) waits for pages with the window kept
// alive, shows the progress, the device's own dialog and error boxes. Without
// one installed the kit waits plainly and writes errors to the standard error.
#include <functional>
#include <memory>
#include <string>

#include "scankit/KitText.h"

namespace scankit {

// A page being acquired on the scanner thread, as the front end sees it.
class PageInProgress {
 public:
  virtual ~PageInProgress() = default;
  virtual bool Finished() const = 0;
  // 0..100, or -1 while the size of the page is unknown.
  virtual int Percent() const = 0;
  // Bytes the scanner has sent for the page so far.
  virtual long long BytesReceived() const = 0;
  // Asks the scanner to stop; the page then ends without an image and
  // without an error.
  virtual void Cancel() = 0;
  // Called once, on the scanner thread, when the page has finished (at once
  // when it already has).
  virtual void OnFinished(std::function<void()> notify) = 0;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Returns when page.Finished(). window is the caller's top-level window as
  // it was handed to AcquireImage (a QWidget* in the Qt front end), or null.
  virtual void WaitForPage(void* window, PageInProgress& page, bool showProgress,
                           const std::string& title) = 0;
  // Returns when the next sheet of a feeder has started (start.Finished());
  // the same wait, without progress.
  virtual void WaitForStart(void* window, PageInProgress& start);
  // The device's own settings before a scan; false = the user cancelled.
  virtual bool ShowDeviceDialog(void* window, const std::string& title) = 0;
  virtual void ShowError(const std::string& heading, const KitText& text) = 0;
};

// Blocks the calling thread until the page has finished.
void WaitUntilFinished(PageInProgress& page);

// Installs the front end the kit uses from now on; null restores the plain one.
void SetFrontEnd(std::shared_ptr<FrontEnd> frontEnd);

}  // namespace scankit
