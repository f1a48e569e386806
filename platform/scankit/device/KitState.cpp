#include "KitState.h"

#include "PlainFrontEnd.h"
#include "scankit/Log.h"

namespace scankit {

KitState& Kit() {
  static KitState state;
  return state;
}

FrontEnd& KitState::Front() {
  if (!frontEnd) frontEnd = std::make_shared<PlainFrontEnd>();
  return *frontEnd;
}

void KitState::RaiseError(int code, const std::string& text) {
  error = {code, text};
  WriteLog("Error: " + text);
  if (!suppressDialogs) Front().ShowError(appTitle, text);
}

void SetFrontEnd(std::shared_ptr<FrontEnd> frontEnd) { Kit().frontEnd = std::move(frontEnd); }

}  // namespace scankit
