#pragma once
// A front end that records what the kit shows and answers as told.
#include "scankit/FrontEnd.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace scankit {

class RecordingFrontEnd final : public FrontEnd {
 public:
  bool acceptDeviceDialog = true;
  bool cancelEachPage = false;
  bool cancelOnceReading = false;  // Cancel after the first data of the page came
  std::function<void()> duringWait;  // run as each wait begins
  int deviceDialogs = 0;
  int waits = 0;
  std::vector<bool> progressShown;
  std::vector<std::pair<std::string, std::string>> errors;  // heading, text

  void WaitForPage(void*, PageInProgress& page, bool showProgress, const std::string&) override {
    ++waits;
    progressShown.push_back(showProgress);
    if (duringWait) duringWait();
    if (cancelEachPage) page.Cancel();
    if (cancelOnceReading) {
      while (!page.Finished() && page.Percent() < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      page.Cancel();
    }
    WaitUntilFinished(page);
  }
  bool ShowDeviceDialog(void*, const std::string&) override {
    ++deviceDialogs;
    return acceptDeviceDialog;
  }
  void ShowError(const std::string& heading, const KitText& text) override {
    errors.emplace_back(heading, text.English());
  }
};

}  // namespace scankit
