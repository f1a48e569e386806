/*
 * Exports two C functions that add or remove a program as handler of the scanner-button events
 * through the WIA device manager. Both go through the same loop and differ only in the flag they
 * pass, so a removal names exactly the command line and icon that a registration would. Exceptions
 * are turned into E_FAIL before they can cross the C boundary.
 */
#include "buttonbridge.h"

#include <string>
#include <string_view>

#include "wia/CommandLine.h"
#include "wia/DevMgr.h"
#include "wia/Events.h"

namespace {

constexpr std::string_view kName = "Quillow Pro";
constexpr std::string_view kDescription = "Scanner software";

wia::HRESULT RegisterForScanEvents(const char* path, long flags) noexcept {
  try {
    // An empty path would register a command line that names no program.
    if (path == nullptr || path[0] == '\0') return wia::E_INVALIDARG;
    const std::string_view program(path);
    const std::string commandLine = wia::QuoteArgument(program) + " -scan";
    const std::string icon = std::string(program) + ", 0";

    const auto devMgr = wia::WiaDevMgr::Create();
    if (!devMgr) return wia::E_FAIL;
    wia::HRESULT first = wia::S_OK;
    for (const wia::EventInfo& event : wia::kScanEvents) {
      // One event failing does not keep the others from being registered.
      const wia::HRESULT result =
          devMgr->RegisterEventCallbackProgram(flags, {}, event.id, commandLine, kName, kDescription, icon);
      // Keeps the earliest failure: results S_OK, E_FAIL, S_OK leave `first` at E_FAIL.
      if (first == wia::S_OK) first = result;
    }
    return first;
  } catch (...) {
    return wia::E_FAIL;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t RegisterCallback(const char* path) {
  return RegisterForScanEvents(path, wia::WIA_REGISTER_EVENT_CALLBACK);
}

extern "C" __attribute__((visibility("default"))) int32_t UnRegisterCallback(const char* path) {
  return RegisterForScanEvents(path, wia::WIA_UNREGISTER_EVENT_CALLBACK);
}
