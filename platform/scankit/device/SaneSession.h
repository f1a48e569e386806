#pragma once
// The SANE library's lifetime (in the scanner helper) and the one open
// device, owned by the scanner thread: every SANE call below runs there.
#include "DisplayNames.h"
#include "SaneApi.h"
#include "SaneDevice.h"
#include "ScannerThread.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scankit {

class SaneSession {
 public:
  SaneSession() = default;
  ~SaneSession();

  // Starts the thread and the library when they are not running, or no
  // longer answer; false when the library does not start.
  bool Start();
  std::vector<DeviceEntry> Devices();
  // Opens the device, closing the one that is open; SANE's status.
  SANE_Status Open(const std::string& device);
  void Close();
  // Closes the device, ends the library and the thread.
  void Stop();

  bool IsOpen() const { return device_.has_value(); }
  // False once the library was ended for not answering; any thread.
  bool Responding() const;
  // The user wants the scan to stop: any thread.
  void Hurry();
  // The program is ending: every call ends by then; any thread.
  void LeaveBy(std::chrono::steady_clock::time_point by);
  ScannerThread& Thread() { return *thread_; }
  // The open device; only while IsOpen(), only on the scanner thread.
  SaneDevice& Device() { return *device_; }

  // Runs work on the scanner thread with the open device and waits for it;
  // fallback when no device is open.
  template <class F, class R = std::invoke_result_t<F, SaneDevice&>>
  R WithDevice(F&& work, R fallback = R()) {
    if (!IsOpen()) return fallback;
    return thread_->Call([&] { return work(*device_); });
  }

 private:
  std::unique_ptr<SaneApi> sane_;
  std::unique_ptr<ScannerThread> thread_;
  std::optional<SaneDevice> device_;
};

}  // namespace scankit
