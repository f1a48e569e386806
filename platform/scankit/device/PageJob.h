#pragma once
// One page being acquired: the scanner thread fills it, the waiting front end
// watches it and may cancel it.
#include "scankit/DibHandle.h"
#include "scankit/FrontEnd.h"

#include <sane/sane.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace scankit {

class PageJob final : public PageInProgress {
 public:
  bool Finished() const override;
  int Percent() const override { return percent_; }
  long long BytesReceived() const override { return received_; }
  void Cancel() override;
  void OnFinished(std::function<void()> notify) override;

  // Run by Cancel, on the caller's thread; set before the job starts.
  std::function<void()> onCancel;

  // Scanner side.
  // The page is under way: it will finish with an image or an error.
  void Announce();
  bool CancelRequested() const { return cancel_; }
  void SetPercent(int percent) { percent_ = percent; }
  void AddReceived(long long bytes) { received_ += bytes; }
  void Finish(DibHandle image, SANE_Status status, std::string error = {});

  // Waits until the job is under way or finished: false when it finished
  // without ever starting a page.
  bool WaitUntilKnown();
  // Under way or finished; notify is called once it is (at once when it is).
  bool Known() const;
  void OnKnown(std::function<void()> notify);

  // Read once Finished().
  DibHandle image = nullptr;
  SANE_Status status = SANE_STATUS_GOOD;
  std::string error;

 private:
  mutable std::mutex mutex_;
  std::condition_variable known_;
  bool announced_ = false;
  bool finished_ = false;
  std::function<void()> notify_;
  std::function<void()> notifyKnown_;
  std::atomic<int> percent_{-1};
  std::atomic<long long> received_{0};
  std::atomic<bool> cancel_{false};
};

}  // namespace scankit
