#pragma once
// The SANE calls the kit makes, behind one small interface so the kit logic
// does not depend on libsane directly. Every call is made on the scanner thread.
#include <sane/sane.h>

#include <memory>
#include <string>

namespace scankit {

class SaneApi {
 public:
  virtual ~SaneApi() = default;
  virtual SANE_Status Init() = 0;
  virtual void Exit() = 0;
  virtual SANE_Status GetDevices(const SANE_Device*** list) = 0;
  virtual SANE_Status Open(const std::string& deviceName, SANE_Handle* handle) = 0;
  virtual void Close(SANE_Handle handle) = 0;
  virtual const SANE_Option_Descriptor* OptionDescriptor(SANE_Handle handle, SANE_Int option) = 0;
  virtual SANE_Status ControlOption(SANE_Handle handle, SANE_Int option, SANE_Action action,
                                    void* value, SANE_Int* info) = 0;
  virtual SANE_Status GetParameters(SANE_Handle handle, SANE_Parameters* parameters) = 0;
  virtual SANE_Status Start(SANE_Handle handle) = 0;
  virtual SANE_Status Read(SANE_Handle handle, SANE_Byte* data, SANE_Int maxLength,
                           SANE_Int* length) = 0;
  virtual void Cancel(SANE_Handle handle) = 0;
};

// The real library.
std::unique_ptr<SaneApi> MakeLibSane();

}  // namespace scankit

namespace scankit {
// SANE's own text for a status.
std::string StatusText(SANE_Status status);
}  // namespace scankit
