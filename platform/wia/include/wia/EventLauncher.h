#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wia/EventStore.h"

namespace wia {

// What became of one registered command line when its event fired.
struct ProgramStart {
  std::string commandLine;
  std::vector<std::string> arguments;  // as split from the command line
  pid_t pid = -1;                      // the started program, -1 when it did not start
  std::string failure;                 // why it did not start
};

// Starts every program registered for the event, for every device or for the given one,
// with the arguments its command line splits into. Programs run directly, never through a
// shell, and must be named by an absolute path (a relative one would depend on whoever
// fires the event). The caller may wait for the started programs. nullopt when the
// registrations cannot be read.
std::optional<std::vector<ProgramStart>> FireEvent(const EventStore& store, std::string_view eventId,
                                                   std::string_view deviceId = {});

}  // namespace wia
