#include "scankit/Acquisition.h"

#include "KitState.h"
#include "scankit/Sources.h"

#include <memory>

namespace scankit {

DibHandle AcquireImage(void* window) {
  KitState& kit = Kit();
  if (kit.acquiring) return nullptr;  // asked again from inside the wait
  if (!kit.session.IsOpen()) {
    kit.RaiseError(kErrorNoSourceOpen, "No scanner is open.");
    return nullptr;
  }
  const bool newTransfer =
      kit.Query([&](SaneDevice&) { return !kit.transfer.started || kit.transfer.noMore; });
  if (newTransfer) {
    if (!kit.settings.hideDeviceUI && !kit.Front().ShowDeviceDialog(window, kit.appTitle))
      return nullptr;
    kit.ChangeDevice([&](SaneDevice&) {
      kit.transfer.started = true;
      return true;
    });
  }
  auto job = std::make_shared<PageJob>();
  // A backend that then does not stop in time is ended, so the wait ends.
  job->onCancel = [&kit] { kit.session.Hurry(); };
  const int count = kit.settings.transferCount;
  kit.session.Thread().Post([&kit, job, count] {
    if (kit.session.IsOpen())
      AcquirePage(kit.session.Device(), kit.transfer, count, *job);
    else
      job->Finish(nullptr, SANE_STATUS_CANCELLED);
  });
  kit.acquiring = true;
  kit.Front().WaitForPage(window, *job, kit.settings.indicators, kit.appTitle);
  kit.acquiring = false;
  // The front end returns once the page has finished; a page that came before
  // the helper stopped answering is the caller's all the same.
  if (!kit.session.Responding())
    kit.RaiseError(kErrorNotResponding, "The scanner is not responding.");
  else if (job->status != SANE_STATUS_GOOD && job->status != SANE_STATUS_CANCELLED)
    kit.RaiseError(job->status, "The scanner stopped: " + job->error);
  return job->image;
}

bool NoMoreImages() {
  KitState& kit = Kit();
  return kit.session.WithDevice(
      [&](SaneDevice&) { return !kit.transfer.started || kit.transfer.noMore; }, true);
}

void ClearImageOption(int) {}

}  // namespace scankit
