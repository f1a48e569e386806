/*
 * Lists the scanners, opens one by its display name and tears everything down again, all on the
 * shared kit state. BeginSourceList fills the list that NextSourceName walks; OpenSource searches
 * the same list and reads it afresh when a name is missing. A failed open is raised as an error
 * through the kit, and ReportLastError clears the stored one.
 */
#include "scankit/Sources.h"

#include "KitState.h"

#include <algorithm>

namespace scankit {

bool BeginSourceList() {
  KitState& kit = Kit();
  // Cleared before Start, so a failed start leaves an empty list rather than old names.
  kit.nextSource = 0;
  kit.sources.clear();
  if (!kit.session.Start()) return false;
  kit.sources = MakeDisplayNames(kit.session.Devices());
  return true;
}

bool NextSourceName(std::string& name) {
  KitState& kit = Kit();
  if (kit.nextSource >= kit.sources.size()) return false;
  name = kit.sources[kit.nextSource++].displayName;
  return true;
}

bool OpenSource(const std::string& name) {
  KitState& kit = Kit();
  CloseSource();
  kit.error = {};
  if (!kit.session.Start()) {
    kit.RaiseError(kErrorNoScannerLibrary, {QT_TRANSLATE_NOOP("ScanKit", "The scanner library could not be started.")});
    return false;
  }
  // SANE opens its first device for an empty name: only listed names open.
  auto find = [&] {
    return std::find_if(kit.sources.begin(), kit.sources.end(),
                        [&](const SourceEntry& e) { return !name.empty() && e.displayName == name; });
  };
  auto found = find();
  if (found == kit.sources.end() && !name.empty()) {  // a scanner plugged in since the list was read
    kit.sources = MakeDisplayNames(kit.session.Devices());
    // Searched again because assigning kit.sources makes the earlier iterator invalid.
    found = find();
  }
  if (found == kit.sources.end()) {
    kit.RaiseError(kErrorUnknownSource, {QT_TRANSLATE_NOOP("ScanKit", "No scanner named \"%1\" was found."), {name}});
    return false;
  }
  SANE_Status status = kit.session.Open(found->device);
  if (status != SANE_STATUS_GOOD) {
    kit.RaiseError(status, {QT_TRANSLATE_NOOP("ScanKit", "The scanner \"%1\" could not be opened: %2"),
                           {name, StatusText(status)}});
    return false;
  }
  kit.openSource = name;
  // Settings chosen before opening are applied here; the work returns true even if the device
  // refused some.
  kit.ChangeDevice([&](SaneDevice& d) {
    ApplySettings(d, kit.settings);
    return true;
  });
  return true;
}

void CloseSource() {
  KitState& kit = Kit();
  kit.DropAhead();
  kit.window = nullptr;
  kit.cancelled = false;
  // With nothing open the settings survive, so values set before OpenSource are not lost by its
  // own call to CloseSource. Closing an open device resets them.
  if (!kit.session.IsOpen()) return;
  kit.session.Close();
  kit.openSource.clear();
  kit.settings = {};
  kit.transfer = {};
}

void ShutdownKit() {
  KitState& kit = Kit();
  CloseSource();
  kit.session.Stop();
  kit.sources.clear();
  kit.nextSource = 0;
  kit.leaving = false;
}

void SetAppTitle(const std::string& title) { Kit().appTitle = title; }

void SuppressKitDialogs(bool suppress) { Kit().suppressDialogs = suppress; }

int LastErrorCode() { return Kit().error.code; }

std::string LastErrorText() { return Kit().error.text.English(); }

void ReportLastError(const std::string& heading) {
  KitState& kit = Kit();
  if (kit.error.code == kNoError) return;
  // While leaving, no dialog is shown, but the error is still cleared.
  if (!kit.leaving) kit.Front().ShowError(heading, kit.error.text);
  kit.error = {};
}

}  // namespace scankit
