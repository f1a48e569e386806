/*
 * Holds the one device state the kit's calls share, and falls back to a plain front end when none
 * has been set.
 */
#include "KitState.h"

#include "PlainFrontEnd.h"
#include "scankit/Images.h"
#include "scankit/Log.h"

#include <utility>

namespace scankit {

KitState& Kit() {
  static KitState state;
  return state;
}

FrontEnd& KitState::Front() {
  if (!frontEnd) frontEnd = std::make_shared<PlainFrontEnd>();
  return *frontEnd;
}

void KitState::RaiseError(int code, KitText text) {
  error = {code, std::move(text)};
  WriteLog("Error: " + error.text.English());
  if (!suppressDialogs && !leaving) Front().ShowError(appTitle, error.text);
}

void KitState::DropAhead() {
  // The pointer is emptied first; the callback's own copy then keeps the job alive until it
  // finishes, however long after this call that is.
  std::shared_ptr<PageJob> job = std::exchange(ahead, nullptr);
  if (!job) return;
  if (!job->Finished()) job->Cancel();
  // Freed once the scanner thread is done with it.
  job->OnFinished([job] { FreeImage(std::exchange(job->image, nullptr)); });
}

void SetFrontEnd(std::shared_ptr<FrontEnd> frontEnd) { Kit().frontEnd = std::move(frontEnd); }

}  // namespace scankit
