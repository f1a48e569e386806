#include "PageJob.h"

#include "scankit/Images.h"

#include <utility>

namespace scankit {

// A page read ahead and never asked for goes with its job.
PageJob::~PageJob() { FreeImage(image); }

DibHandle PageJob::TakeImage() { return std::exchange(image, nullptr); }

bool PageJob::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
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
  std::function<void()> notify;
  {
    std::lock_guard lock(mutex_);
    image = result;
    status = resultStatus;
    error = std::move(resultError);
    finished_ = true;
    notify = std::move(notify_);
  }
  if (notify) notify();
}

}  // namespace scankit
