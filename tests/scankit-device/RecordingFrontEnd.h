#pragma once
// A front end that records what the kit shows and answers as told.
#include "scankit/FrontEnd.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace scankit {

class RecordingFrontEnd final : public FrontEnd {
 public:
  bool acceptDeviceDialog = true;
  bool cancelEachPage = false;
  int deviceDialogs = 0;
  int waits = 0;
  std::vector<bool> progressShown;
  std::vector<std::pair<std::string, std::string>> errors;  // heading, text

  void WaitForPage(void*, PageInProgress& page, bool showProgress, const std::string&) override {
    ++waits;
    progressShown.push_back(showProgress);
    if (cancelEachPage) page.Cancel();
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    page.OnFinished([&] {
      std::lock_guard lock(mutex);
      done = true;
      finished.notify_one();
    });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
  }
  bool ShowDeviceDialog(void*, const std::string&) override {
    ++deviceDialogs;
    return acceptDeviceDialog;
  }
  void ShowError(const std::string& heading, const std::string& text) override {
    errors.emplace_back(heading, text);
  }
};

}  // namespace scankit
