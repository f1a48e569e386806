#pragma once
// A front end that records what the kit shows and answers as told.
#include "scankit/FrontEnd.h"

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
    WaitUntilFinished(page);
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
