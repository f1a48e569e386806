#include "scankit/Acquisition.h"

#include "KitState.h"
#include "scankit/Sources.h"

#include <memory>

namespace scankit {

namespace {

ReadingPoster PostReading(KitState& kit) {
  return [&kit](std::shared_ptr<PageJob> job) {
    kit.session.Thread().Post([&kit, job] {
      if (kit.session.IsOpen()) ContinueReading(kit.session.Device(), kit.transfer, job);
    });
  };
}

}  // namespace

DibHandle AcquireImage(void* window) {
  KitState& kit = Kit();
  if (kit.acquiring) return nullptr;  // asked again from inside the wait
  if (!kit.session.IsOpen()) {
    kit.RaiseError(kErrorNoSourceOpen, "No scanner is open.");
    return nullptr;
  }
  const bool newTransfer = kit.Query([&](SaneDevice&) { return !MorePagesComing(kit.transfer); });
  if (newTransfer) {
    if (!kit.settings.hideDeviceUI && !kit.Front().ShowDeviceDialog(window, kit.appTitle))
      return nullptr;
    kit.ChangeDevice([&](SaneDevice&) {
      kit.transfer.started = true;
      return true;
    });
  }
  const int count = kit.settings.transferCount;
  const std::shared_ptr<PageJob> job = kit.session.WithDevice(
      [&](SaneDevice& device) { return NextPage(device, kit.transfer, count, PostReading(kit)); },
      std::shared_ptr<PageJob>());
  if (!job) return nullptr;
  kit.acquiring = true;
  kit.Front().WaitForPage(window, *job, kit.settings.indicators, kit.appTitle);
  kit.acquiring = false;
  // The front end returns once the page has finished.
  if (job->status != SANE_STATUS_GOOD && job->status != SANE_STATUS_CANCELLED)
    kit.RaiseError(job->status, "The scanner stopped: " + job->error);
  return job->TakeImage();
}

bool NoMoreImages() {
  KitState& kit = Kit();
  return kit.session.WithDevice([&](SaneDevice&) { return !MorePagesComing(kit.transfer); }, true);
}

void ClearImageOption(int) {}

}  // namespace scankit
