#pragma once
#include "scankit/FrontEnd.h"

namespace scankit {

// The front end without windows: waits on the calling thread, keeps the
// device's settings, writes errors to the standard error.
class PlainFrontEnd final : public FrontEnd {
 public:
  void WaitForPage(void* window, PageInProgress& page, bool showProgress,
                   const std::string& title) override;
  bool ShowDeviceDialog(void* window, const std::string& title) override;
  void ShowError(const std::string& heading, const KitText& text) override;
};

}  // namespace scankit
