#pragma once
// The SANE calls the kit makes, behind one small interface so the kit logic
// does not depend on libsane directly. Every call is made on the scanner thread,
// except Hurry.
#include <sane/sane.h>

#include <chrono>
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

  // Safe from any thread: the user wants the scanner to stop, so a call that
  // does not return within the time limit from its start ends the backend
  // (at once when it has waited that long already). The next Start forgets it.
  virtual void Hurry() {}
  // Safe from any thread: the program is ending, so every call from now on,
  // the one under way included, ends by then, and the backend with it.
  virtual void LeaveBy(std::chrono::steady_clock::time_point) {}
  // False once the backend was ended for not answering or broke down; every
  // call then fails at once.
  virtual bool Responding() const { return true; }
};

// The library in this process; the scanner helper uses it.
std::unique_ptr<SaneApi> MakeLibSane();
// The library in a scanner helper process of its own, started by Init.
std::unique_ptr<SaneApi> MakeHelperSane();

}  // namespace scankit

namespace scankit {
// SANE's own text for a status.
std::string StatusText(SANE_Status status);
}  // namespace scankit
