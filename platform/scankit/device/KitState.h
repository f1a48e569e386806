#pragma once
// The kit's device state. The public calls come from one thread; the SANE work
// they start runs on the session's scanner thread.
#include "DisplayNames.h"
#include "SaneSession.h"
#include "scankit/FrontEnd.h"

#include <memory>
#include <string>
#include <vector>

namespace scankit {

struct PendingError {
  int code = 0;
  std::string text;
};

struct KitState {
  SaneSession session;
  std::vector<SourceEntry> sources;  // the list read by BeginSourceList
  size_t nextSource = 0;
  std::string openSource;            // display name of the open source
  PendingError error;
  std::string appTitle;
  bool suppressDialogs = false;
  std::shared_ptr<FrontEnd> frontEnd;

  FrontEnd& Front();
  // Keeps the error for LastErrorCode, logs it and, unless dialogs are
  // suppressed, shows it at once.
  void RaiseError(int code, const std::string& text);
};

KitState& Kit();

}  // namespace scankit
