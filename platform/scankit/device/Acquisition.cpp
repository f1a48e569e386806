#include "scankit/Acquisition.h"

#include "KitState.h"
#include "scankit/Sources.h"

#include <functional>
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

// A page's start as the front end waits for it: done once the page is
// under way or finished.
class PageStart final : public PageInProgress {
 public:
  explicit PageStart(PageJob& job) : job_(job) {}
  bool Finished() const override { return job_.Known(); }
  int Percent() const override { return -1; }
  long long BytesReceived() const override { return job_.BytesReceived(); }
  void Cancel() override { job_.Cancel(); }
  void OnFinished(std::function<void()> notify) override { job_.OnKnown(std::move(notify)); }

 private:
  PageJob& job_;
};

// The caller waits for the job inside the front end, which can cancel it.
template <class F>
void Wait(KitState& kit, const std::shared_ptr<PageJob>& job, F&& wait) {
  kit.acquiring = true;
  kit.waiting = job;
  wait(kit.Front());
  kit.waiting = nullptr;
  kit.acquiring = false;
  if (job->CancelRequested() && !kit.leaving) kit.cancelled = true;
}

// Whether the page read ahead is coming. The next sheet may take long to
// start, or never start: the wait is the front end's, as for a page.
bool AheadComing(KitState& kit, void* window, const std::shared_ptr<PageJob>& job) {
  if (!job->Known()) {
    PageStart start(*job);
    Wait(kit, job, [&](FrontEnd& front) { front.WaitForStart(window, start); });
  }
  return job->WaitUntilKnown();
}

// The page read ahead, when one is coming.
std::shared_ptr<PageJob> TakeAhead(KitState& kit, void* window) {
  std::shared_ptr<PageJob> job = std::exchange(kit.ahead, nullptr);
  return job && AheadComing(kit, window, job) ? job : nullptr;
}

// Raises the error of a page that failed; false when it did not fail.
bool RaisedFailure(KitState& kit, const PageJob& job) {
  if (!kit.session.Responding())
    kit.RaiseError(kErrorNotResponding, {QT_TRANSLATE_NOOP("ScanKit", "The scanner is not responding.")});
  else if (job.status != SANE_STATUS_GOOD && job.status != SANE_STATUS_CANCELLED)
    kit.RaiseError(job.status, {QT_TRANSLATE_NOOP("ScanKit", "The scanner stopped: %1"), {job.error}});
  else
    return false;
  return true;
}

}  // namespace

DibHandle AcquireImage(void* window) {
  KitState& kit = Kit();
  // Asked again from inside the wait, or the program is ending.
  if (kit.acquiring || kit.leaving) return nullptr;
  kit.window = window;
  if (!kit.session.IsOpen()) {
    kit.RaiseError(kErrorNoSourceOpen, {QT_TRANSLATE_NOOP("ScanKit", "No scanner is open.")});
    return nullptr;
  }
  std::shared_ptr<PageJob> job = TakeAhead(kit, window);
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
  if (!readAhead || !job->Finished())
    Wait(kit, job, [&](FrontEnd& front) { front.WaitForPage(window, *job, kit.settings.indicators, kit.appTitle); });
  // The front end returns once the page has finished; a page that came before
  // the helper stopped answering is the caller's all the same. After the
  // user's cancel nothing is a failure, not even a helper ended for not
  // stopping. The next sheet is read while the caller saves this page.
  if (!kit.cancelled && !RaisedFailure(kit, *job) && job->image && !kit.leaving) kit.ahead = PostPage(kit, true);
  return job->image;
}

bool NoMoreImages() {
  KitState& kit = Kit();
  if (kit.leaving || kit.cancelled) return true;
  // Known as soon as the next sheet has started, without waiting for its page.
  if (std::shared_ptr<PageJob> ahead = kit.ahead; ahead && !kit.acquiring && AheadComing(kit, kit.window, ahead))
    return kit.leaving || kit.cancelled;
  return kit.session.WithDevice(
      [&](SaneDevice&) { return !kit.transfer.started || kit.transfer.noMore; }, true);
}

void CancelForExit(std::chrono::milliseconds budget) {
  KitState& kit = Kit();
  kit.leaving = true;
  kit.session.LeaveBy(std::chrono::steady_clock::now() + budget);
  if (kit.waiting) kit.waiting->Cancel();
  kit.DropAhead();
}

void ClearImageOption(int) {}

}  // namespace scankit
