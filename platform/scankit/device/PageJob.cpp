/*
 * Carries one page's state and result between the scanner thread and whoever waits for it.
 * Announce signals that the page is under way and Finish that it has ended; a callback registered
 * after its event runs at once, on the registering thread.
 */
#include "PageJob.h"

namespace scankit {

bool PageJob::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void PageJob::Announce() {
  std::function<void()> notify;
  {
    std::lock_guard lock(mutex_);
    announced_ = true;
    notify = std::move(notifyKnown_);
  }
  known_.notify_all();
  // Run outside the lock, so that the callback can use this job without deadlocking.
  if (notify) notify();
}

bool PageJob::Known() const {
  std::lock_guard lock(mutex_);
  return announced_ || finished_;
}

void PageJob::OnKnown(std::function<void()> notify) {
  {
    std::lock_guard lock(mutex_);
    if (!announced_ && !finished_) {
      notifyKnown_ = std::move(notify);
      return;
    }
  }
  notify();
}

bool PageJob::WaitUntilKnown() {
  std::unique_lock lock(mutex_);
  known_.wait(lock, [this] { return announced_ || finished_; });
  return announced_;
}

void PageJob::Cancel() {
  cancel_ = true;
  if (onCancel) onCancel();
}

void PageJob::OnFinished(std::function<void()> notify) {
  {
    std::lock_guard lock(mutex_);
    if (!finished_) {
      notify_ = std::move(notify);
      return;
    }
  }
  notify();
}

void PageJob::Finish(DibHandle result, SANE_Status resultStatus, std::string resultError) {
  std::function<void()> notify, notifyKnown;
  {
    std::lock_guard lock(mutex_);
    image = result;
    status = resultStatus;
    error = std::move(resultError);
    finished_ = true;
    notify = std::move(notify_);
    // Finishing also counts as known, so those waiting for a page that never started are released.
    notifyKnown = std::move(notifyKnown_);
  }
  known_.notify_all();
  if (notifyKnown) notifyKnown();
  if (notify) notify();
}

}  // namespace scankit
