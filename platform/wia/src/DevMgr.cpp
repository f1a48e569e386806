/*
 * Adds, refreshes or removes a program's registration for a device event in the event store.
 * Arguments are checked before the store is touched; then one callback passed to
 * EventStore::Update edits the list, and its return value says whether the file needs writing.
 */
#include "wia/DevMgr.h"

#include <algorithm>

#include "wia/CommandLine.h"
#include "wia/Events.h"

namespace wia {

namespace {

// Event ids compare without regard to case, device id and command line exactly. Name, description
// and icon are left out, so registering again can change them.
bool SameProgram(const EventRegistration& r, std::string_view deviceId, std::string_view eventId,
                 std::string_view commandLine) {
  return SameEventId(r.eventId, eventId) && r.deviceId == deviceId && r.commandLine == commandLine;
}

}  // namespace

std::unique_ptr<WiaDevMgr> WiaDevMgr::Create() {
  auto file = EventStore::DefaultFile();
  if (!file) return nullptr;
  return std::make_unique<WiaDevMgr>(EventStore(std::move(*file)));
}

WiaDevMgr::WiaDevMgr(EventStore store) : store_(std::move(store)) {}

HRESULT WiaDevMgr::RegisterEventCallbackProgram(long flags, std::string_view deviceId, std::string_view eventId,
                                                std::string_view commandLine, std::string_view name,
                                                std::string_view description, std::string_view icon) {
  if (flags != WIA_REGISTER_EVENT_CALLBACK && flags != WIA_UNREGISTER_EVENT_CALLBACK) return E_INVALIDARG;
  if (!IsEventId(eventId) || !SplitCommandLine(commandLine)) return E_INVALIDARG;

  // Update may call this twice, first on an empty list when the store's folder is missing, so
  // wanted is built inside and not moved from a capture.
  const auto result = store_.Update([&](std::vector<EventRegistration>& registrations) {
    const auto same = [&](const EventRegistration& r) { return SameProgram(r, deviceId, eventId, commandLine); };
    if (flags == WIA_UNREGISTER_EVENT_CALLBACK) {
      return std::erase_if(registrations, same) > 0;
    }
    EventRegistration wanted{std::string(eventId),     std::string(deviceId),    std::string(commandLine),
                             std::string(name),        std::string(description), std::string(icon)};
    const auto existing = std::find_if(registrations.begin(), registrations.end(), same);
    if (existing == registrations.end()) {
      registrations.push_back(std::move(wanted));
      return true;
    }
    if (*existing == wanted) return false;
    *existing = std::move(wanted);
    return true;
  });
  // Unchanged counts as success: removing a registration that isn't there returns S_OK.
  return result == EventStore::UpdateResult::Failed ? E_FAIL : S_OK;
}

}  // namespace wia
