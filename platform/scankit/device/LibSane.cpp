/*
 * Passes the calls of the SaneApi interface straight to the SANE library in this process, adding
 * no state or locking of its own. Hurry, LeaveBy and Responding are not overridden, so here the
 * first two do nothing and the backend counts as responding.
 */
#include "SaneApi.h"

namespace scankit {
namespace {

class LibSane final : public SaneApi {
 public:
  // No version is asked for, and without an authorisation callback a backend that needs a password
  // cannot request one.
  SANE_Status Init() override { return sane_init(nullptr, nullptr); }
  void Exit() override { sane_exit(); }
  SANE_Status GetDevices(const SANE_Device*** list) override {
    // SANE_FALSE keeps network scanners in the list; SANE_TRUE would limit it to local devices.
    return sane_get_devices(list, SANE_FALSE);
  }
  SANE_Status Open(const std::string& deviceName, SANE_Handle* handle) override {
    return sane_open(deviceName.c_str(), handle);
  }
  void Close(SANE_Handle handle) override { sane_close(handle); }
  const SANE_Option_Descriptor* OptionDescriptor(SANE_Handle handle, SANE_Int option) override {
    return sane_get_option_descriptor(handle, option);
  }
  SANE_Status ControlOption(SANE_Handle handle, SANE_Int option, SANE_Action action, void* value,
                            SANE_Int* info) override {
    return sane_control_option(handle, option, action, value, info);
  }
  SANE_Status GetParameters(SANE_Handle handle, SANE_Parameters* parameters) override {
    return sane_get_parameters(handle, parameters);
  }
  SANE_Status Start(SANE_Handle handle) override { return sane_start(handle); }
  SANE_Status Read(SANE_Handle handle, SANE_Byte* data, SANE_Int maxLength,
                   SANE_Int* length) override {
    return sane_read(handle, data, maxLength, length);
  }
  void Cancel(SANE_Handle handle) override { sane_cancel(handle); }
};

}  // namespace

std::unique_ptr<SaneApi> MakeLibSane() { return std::make_unique<LibSane>(); }

}  // namespace scankit

namespace scankit {
std::string StatusText(SANE_Status status) { return sane_strstatus(status); }
}  // namespace scankit
