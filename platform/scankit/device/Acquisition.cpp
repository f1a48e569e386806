#include "scankit/Acquisition.h"

#include "KitState.h"
#include "scankit/Sources.h"

#include <memory>
#include <utility>

namespace scankit {
namespace {

// Queues the transfer's next page on the scanner thread. A page asked for
// ahead is read only when the transfer has one more to give.
std::shared_ptr<PageJob> PostPage(KitState& kit, bool ahead) {
  auto job = std::make_shared<PageJob>();
  // A backend that then does not stop in time is ended, so the wait ends.
  job->onCancel = [&kit] { kit.session.Hurry(); };
  const int count = kit.settings.transferCount;
  kit.session.Thread().Post([&kit, job, count, ahead] {
    if (!kit.session.IsOpen() || (ahead && kit.transfer.noMore)) return job->Finish(nullptr, SANE_STATUS_CANCELLED);
    job->Announce();
    AcquirePage(kit.session.Device(), kit.transfer, count, *job);
  });
  return job;
}

// The page read ahead, when one is coming.
std::shared_ptr<PageJob> TakeAhead(KitState& kit) {
  std::shared_ptr<PageJob> job = std::exchange(kit.ahead, nullptr);
  return job && job->WaitUntilKnown() ? job : nullptr;
}

}  // namespace

DibHandle AcquireImage(void* window) {
  KitState& kit = Kit();
  if (kit.acquiring) return nullptr;  // asked again from inside the wait
  if (!kit.session.IsOpen()) {
    kit.RaiseError(kErrorNoSourceOpen, {QT_TRANSLATE_NOOP("ScanKit", "No scanner is open.")});
    return nullptr;
  }
  std::shared_ptr<PageJob> job = TakeAhead(kit);
  const bool readAhead = job != nullptr;
  if (!job) {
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
    job = PostPage(kit, false);
  }
  // A page read ahead that is already here needs no wait.
  if (!readAhead || !job->Finished()) {
    kit.acquiring = true;
    kit.Front().WaitForPage(window, *job, kit.settings.indicators, kit.appTitle);
    kit.acquiring = false;
  }
  // The front end returns once the page has finished; a page that came before
  // the helper stopped answering is the caller's all the same.
  if (!kit.session.Responding())
    kit.RaiseError(kErrorNotResponding, {QT_TRANSLATE_NOOP("ScanKit", "The scanner is not responding.")});
  else if (job->status != SANE_STATUS_GOOD && job->status != SANE_STATUS_CANCELLED)
    kit.RaiseError(job->status, {QT_TRANSLATE_NOOP("ScanKit", "The scanner stopped: %1"), {job->error}});
  // The next sheet is read while the caller saves this page.
  else if (job->image)
    kit.ahead = PostPage(kit, true);
  return job->image;
}

bool NoMoreImages() {
  KitState& kit = Kit();
  // Known as soon as the next sheet has started, without waiting for its page.
  if (kit.ahead && kit.ahead->WaitUntilKnown()) return false;
  return kit.session.WithDevice(
      [&](SaneDevice&) { return !kit.transfer.started || kit.transfer.noMore; }, true);
}

void ClearImageOption(int) {}

}  // namespace scankit
