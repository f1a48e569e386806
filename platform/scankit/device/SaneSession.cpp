/*
 * Runs the library calls on the scanner thread and blocks the caller until each has finished.
 * Devices and Open call Start themselves, so a library that stopped answering is replaced on the
 * next use. Responding, Hurry and LeaveBy skip the queue, because waiting behind a stuck call
 * would defeat them.
 */
#include "SaneSession.h"

namespace scankit {

SaneSession::~SaneSession() { Stop(); }

bool SaneSession::Start() {
  if (sane_ && sane_->Responding()) return true;
  // A helper that stopped answering is gone with its device: start afresh.
  device_.reset();
  sane_.reset();
  if (!thread_) thread_ = std::make_unique<ScannerThread>();
  auto sane = MakeHelperSane();
  // The new library stays local until Init succeeds, so after a failure sane_ is null and the next
  // Start tries again.
  if (thread_->Call([&] { return sane->Init(); }) != SANE_STATUS_GOOD) return false;
  sane_ = std::move(sane);
  return true;
}

std::vector<DeviceEntry> SaneSession::Devices() {
  if (!Start()) return {};
  return thread_->Call([this] {
    std::vector<DeviceEntry> devices;
    const SANE_Device** list = nullptr;
    if (sane_->GetDevices(&list) != SANE_STATUS_GOOD || !list) return devices;
    for (; *list; ++list) {
      const SANE_Device& d = **list;
      devices.push_back({d.name ? d.name : "", d.vendor ? d.vendor : "", d.model ? d.model : ""});
    }
    return devices;
  });
}

SANE_Status SaneSession::Open(const std::string& device) {
  Close();
  if (!Start()) return SANE_STATUS_INVAL;
  return thread_->Call([&] {
    SANE_Handle handle = nullptr;
    SANE_Status status = sane_->Open(device, &handle);
    if (status == SANE_STATUS_GOOD) device_.emplace(*sane_, handle);
    return status;
  });
}

void SaneSession::Close() {
  if (!device_) return;
  thread_->Call([this] {
    sane_->Cancel(device_->Handle());
    sane_->Close(device_->Handle());
    device_.reset();
  });
}

bool SaneSession::Responding() const { return !sane_ || sane_->Responding(); }

void SaneSession::Hurry() {
  if (sane_) sane_->Hurry();
}

void SaneSession::LeaveBy(std::chrono::steady_clock::time_point by) {
  if (sane_) sane_->LeaveBy(by);
}

void SaneSession::Stop() {
  Close();
  // A non-null sane_ implies a thread, since Start makes the thread first; Exit must run on it
  // before the thread is joined.
  if (sane_) thread_->Call([this] { sane_->Exit(); });
  sane_.reset();
  thread_.reset();
}

}  // namespace scankit
