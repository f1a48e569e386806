// wia-event EVENT [DEVICE]
// Starts every program the current user registered for EVENT (an identifier such as
// {A6C5A715-8C6E-11D2-977A-0000F87A926F} or a scanner-button event's name such as
// WIA_EVENT_SCAN_IMAGE), for every device or for DEVICE. Does not wait for them.
// Exit status: 0 when every registered program started, 1 otherwise, 2 for bad usage.

#include <cstdio>
#include <string>
#include <string_view>

#include "wia/EventLauncher.h"
#include "wia/EventStore.h"
#include "wia/Events.h"

namespace {

int Usage() {
  std::fputs("usage: wia-event EVENT [DEVICE]\n"
             "EVENT is an event identifier {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} or the name of a\n"
             "scanner-button event:\n",
             stderr);
  for (const wia::EventInfo& event : wia::kScanEvents) {
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(event.name.size()), event.name.data());
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return Usage();
  std::string_view eventId = argv[1];
  if (const auto event = wia::FindScanEvent(eventId)) {
    eventId = event->id;
  } else if (!wia::IsEventId(eventId)) {
    return Usage();
  }
  const auto file = wia::EventStore::DefaultFile();
  if (!file) {
    std::fputs("wia-event: no configuration folder for this user\n", stderr);
    return 1;
  }
  const auto starts = wia::FireEvent(wia::EventStore(*file), eventId, argc == 3 ? argv[2] : "");
  if (!starts) {
    std::fprintf(stderr, "wia-event: cannot read %s\n", file->c_str());
    return 1;
  }
  int status = 0;
  for (const wia::ProgramStart& start : *starts) {
    if (start.pid >= 0) continue;
    std::fprintf(stderr, "wia-event: not started: %s: %s\n", start.commandLine.c_str(), start.failure.c_str());
    status = 1;
  }
  return status;
}
