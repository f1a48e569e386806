#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "wia/EventStore.h"

namespace wia {

// Results in the device manager's own convention: zero for success, negative for failure.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

inline constexpr long WIA_REGISTER_EVENT_CALLBACK = 1;
inline constexpr long WIA_UNREGISTER_EVENT_CALLBACK = 2;

// Stands in for the device manager of Windows Image Acquisition: keeps which programs the
// current user has registered for device events. Texts are 8-bit, carried as they are.
class WiaDevMgr {
 public:
  // The current user's device manager; nullptr when the user has no configuration folder.
  static std::unique_ptr<WiaDevMgr> Create();

  explicit WiaDevMgr(EventStore store);

  // Registers the command line for the event (deviceId empty: every device), or with
  // WIA_UNREGISTER_EVENT_CALLBACK removes that registration. Registering the same command
  // line for the same event and device again only updates its name, description and icon,
  // so one unregistration removes it; removing what was never registered changes nothing.
  // E_INVALIDARG for unknown flags, a malformed event identifier, or a command line that
  // does not split into arguments.
  HRESULT RegisterEventCallbackProgram(long flags, std::string_view deviceId, std::string_view eventId,
                                       std::string_view commandLine, std::string_view name,
                                       std::string_view description, std::string_view icon);

 private:
  EventStore store_;
};

}  // namespace wia
