/*
 * Starts the programs registered for an event, in stored order and without waiting for them to
 * end, and reports each attempt. A failed start keeps its entry with the reason and doesn't stop
 * the later ones; nullopt means the registrations couldn't be loaded.
 */
#include "wia/EventLauncher.h"

#include <spawn.h>

#include <cstring>

#include "wia/CommandLine.h"
#include "wia/Events.h"

extern char** environ;

namespace wia {

namespace {

void Start(ProgramStart& start) {
  auto arguments = SplitCommandLine(start.commandLine);
  if (!arguments) {
    start.failure = "the command line does not split into arguments";
    return;
  }
  start.arguments = std::move(*arguments);
  // posix_spawn does no PATH search, so a relative name would depend on the current folder.
  // front() is valid because a successful split holds at least one argument.
  if (const std::string& program = start.arguments.front(); program.empty() || program.front() != '/') {
    start.failure = "the program is not named by an absolute path";
    return;
  }
  std::vector<char*> argv;
  // These pointers reach into start.arguments, which must stay unchanged until the spawn.
  for (std::string& argument : start.arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int error = posix_spawn(&start.pid, argv.front(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    start.pid = -1;
    start.failure = std::strerror(error);
  }
}

}  // namespace

std::optional<std::vector<ProgramStart>> FireEvent(const EventStore& store, std::string_view eventId,
                                                   std::string_view deviceId) {
  const auto registrations = store.Load();
  if (!registrations) return std::nullopt;
  std::vector<ProgramStart> starts;
  for (const EventRegistration& r : *registrations) {
    if (!SameEventId(r.eventId, eventId)) continue;
    // An empty device id in a registration matches every device.
    if (!r.deviceId.empty() && r.deviceId != deviceId) continue;
    ProgramStart& start = starts.emplace_back();
    start.commandLine = r.commandLine;
    Start(start);
  }
  return starts;
}

}  // namespace wia
