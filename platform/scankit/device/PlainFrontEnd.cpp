/*
 * Blocks the calling thread until a page reports that it has finished, and writes errors to the
 * standard error.
 */
#include "PlainFrontEnd.h"

#include <condition_variable>
#include <iostream>
#include <mutex>

namespace scankit {

void WaitUntilFinished(PageInProgress& page) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  page.OnFinished([&] {
    std::lock_guard lock(mutex);
    done = true;
    // Notified with the lock still held, so the waiter cannot return and destroy these locals
    // before notify_one is done with them.
    finished.notify_one();
  });
  std::unique_lock lock(mutex);
  finished.wait(lock, [&] { return done; });
}

void FrontEnd::WaitForStart(void*, PageInProgress& start) { WaitUntilFinished(start); }

void PlainFrontEnd::WaitForPage(void*, PageInProgress& page, bool, const std::string&) {
  WaitUntilFinished(page);
}

bool PlainFrontEnd::ShowDeviceDialog(void*, const std::string&) { return true; }

void PlainFrontEnd::ShowError(const std::string& heading, const KitText& text) {
  std::cerr << heading << ": " << text.English() << '\n';
}

}  // namespace scankit
