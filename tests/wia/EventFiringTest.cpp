/*
 * Registers programs in a store under a temporary folder, fires events at them, and compares the
 * arguments each program recorded with those its command line asked for. Most tests fire in this
 * process, so the programs are its children and can be waited for before the records are read. The
 * last test runs the command-line tool instead and polls for records, because those programs
 * belong to the tool. Record lists come back sorted, so the expected lists have to be in sorted
 * order too.
 */
#include "wia/EventLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "WiaTestSupport.h"
#include "wia/CommandLine.h"
#include "wia/DevMgr.h"
#include "wia/Events.h"

// POSIX leaves this declaration to the program. Passing it on is what lets the tool see the HOME,
// XDG_CONFIG_HOME and record folder the fixture has set.
extern char** environ;

namespace wia {
namespace {

using test::ArgumentLists;

constexpr std::string_view kScanImage = "{A6C5A715-8C6E-11D2-977A-0000F87A926F}";
constexpr std::string_view kScanPrint = "{B441F425-8C6E-11D2-977A-0000F87A926F}";

class EventFiringTest : public test::UserFixture {
 protected:
  // Appends straight to the store, without the device manager, so a test can register command
  // lines that cannot work. An empty deviceId registers for every device.
  void Add(std::string commandLine, std::string_view eventId = kScanImage, std::string deviceId = {}) {
    ASSERT_NE(Store().Update([&](std::vector<EventRegistration>& r) {
      r.push_back({std::string(eventId), deviceId, commandLine, "Name", "Description", "Icon"});
      // Returning true asks the store to write the changed list.
      return true;
    }),
              EventStore::UpdateResult::Failed);
  }

  // Fires and waits for the programs it started.
  std::vector<ProgramStart> Fire(std::string_view eventId, std::string_view deviceId = {}) {
    auto starts = FireEvent(Store(), eventId, deviceId);
    EXPECT_TRUE(starts.has_value());
    // The expectation above does not end the function, so the empty case has to leave before the
    // dereference.
    if (!starts) return {};
    for (const ProgramStart& start : *starts) {
      // A pid of -1 marks a program that did not start; given to waitpid it would mean any child,
      // and could take the exit status of another one.
      if (start.pid >= 0) ExpectExitsCleanly(start.pid);
    }
    return *starts;
  }

  // Runs the event tool to its end and returns its exit status, or -1 when it could not be spawned
  // or was ended by a signal.
  static int RunTool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), WIA_EVENT_TOOL);
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, so the tool's own path is inserted
    // first and the vector stays unchanged from here on.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(EventFiringTest, StartsAwkwardPathsWithExactlyTheirArguments) {
  ArgumentLists expected;
  for (const std::string& location : test::AwkwardProgramPaths()) {
    const std::string program = InstallRecorder(location);
    Add(QuoteArgument(program) + " -scan");
    expected.push_back({program, "-scan"});
  }
  // Quoted by hand to cover the splitting rules: double quotes keep blanks together, an empty pair
  // is an argument of its own, and single quotes are ordinary characters. The program thus gets
  // four arguments, the last one with its quotes still on.
  Add("\"" + InstallRecorder("more arguments/rec") + "\" one \"two three\" \"\" 'four'");
  expected.push_back({temp_.path() / "programs/more arguments/rec", "one", "two three", "", "'four'"});
  std::sort(expected.begin(), expected.end());

  const auto starts = Fire(kScanImage);
  EXPECT_EQ(starts.size(), expected.size());
  for (const ProgramStart& start : starts) EXPECT_GE(start.pid, 0) << start.commandLine << ": " << start.failure;
  EXPECT_EQ(Records(), expected);
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "pwned"));
}

TEST_F(EventFiringTest, StartsOnlyThatEventsProgramsForThatDevice) {
  const std::string all = InstallRecorder("all");
  const std::string dev1 = InstallRecorder("dev1");
  const std::string print = InstallRecorder("print");
  Add(QuoteArgument(all) + " -scan");
  Add(QuoteArgument(dev1) + " -scan", kScanImage, "dev1");
  Add(QuoteArgument(InstallRecorder("dev2")) + " -scan", kScanImage, "dev2");
  Add(QuoteArgument(print) + " -scan", kScanPrint);

  // With no device named, only the registration without a device matches; dev1 and dev2 stay out.
  EXPECT_EQ(Fire(kScanImage).size(), 1u);
  EXPECT_EQ(Records(), (ArgumentLists{{all, "-scan"}}));
  // Records pile up in this folder, so it is emptied to let the next comparison see the second
  // firing alone. It must exist again before a recorder writes to it.
  std::filesystem::remove_all(recordDir_);
  std::filesystem::create_directory(recordDir_);

  // Identifiers match in any letter case.
  std::string lowerCase(kScanImage);
  std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(), ::tolower);
  // Two programs start: the one registered for every device and the one for dev1.
  EXPECT_EQ(Fire(lowerCase, "dev1").size(), 2u);
  EXPECT_EQ(Records(), (ArgumentLists{{all, "-scan"}, {dev1, "-scan"}}));
}

TEST_F(EventFiringTest, ProgramsThatCannotStartDoNotStopTheOthers) {
  const std::string good = InstallRecorder("good");
  // Relative to the current folder, so the program does exist there and is refused for its form,
  // not for being absent.
  const std::string relative = std::filesystem::relative(InstallRecorder("relative"));
  // The rows cover a relative path, a bare name, an empty name, a quote that is never closed, and
  // an absolute path where no file exists. The last failure is the system's own error text.
  const struct {
    std::string commandLine;
    std::string failure;
  } refused[] = {
      {"\"" + relative + "\" -scan", "the program is not named by an absolute path"},
      {"recorder -scan", "the program is not named by an absolute path"},
      {"\"\" -scan", "the program is not named by an absolute path"},
      {"\"" + good + " -scan", "the command line does not split into arguments"},
      {"\"" + good + ".missing\" -scan", "No such file or directory"},
  };
  for (const auto& r : refused) Add(r.commandLine);
  // Registered last, so it starts only if firing carries on past every refused entry.
  Add(QuoteArgument(good) + " -scan");

  const auto starts = Fire(kScanImage);
  // Failed programs are reported too, in registration order, which lets starts[i] be matched with
  // refused[i]. The assertion stops the test before the loop could index past the end.
  ASSERT_EQ(starts.size(), std::size(refused) + 1);
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_EQ(starts[i].pid, -1) << starts[i].commandLine;
    EXPECT_EQ(starts[i].failure, refused[i].failure) << starts[i].commandLine;
  }
  EXPECT_GE(starts.back().pid, 0);
  EXPECT_EQ(Records(), (ArgumentLists{{good, "-scan"}}));
}

TEST_F(EventFiringTest, ToolFiresByNameOrIdentifier) {
  const std::string program = InstallRecorder("tool's \"own\" program/rec");
  auto devMgr = WiaDevMgr::Create();
  // The same program is registered for every scan event, so each successful firing adds one
  // identical record whichever event is named.
  for (const EventInfo& event : kScanEvents) {
    devMgr->RegisterEventCallbackProgram(WIA_REGISTER_EVENT_CALLBACK, "", event.id, QuoteArgument(program) + " -scan",
                                         "Name", "Description", "Icon");
  }

  EXPECT_EQ(RunTool({"WIA_EVENT_SCAN_OCR_IMAGE"}), 0);
  // The identifier may be in lower case, and the optional second argument names the device.
  EXPECT_EQ(RunTool({"{c686dcee-54f2-419e-9a27-2fc7f2e98f9e}", "some device"}), 0);
  // A well-formed identifier nobody registered for starts nothing and is no error.
  EXPECT_EQ(RunTool({"{00000000-0000-0000-0000-000000000000}"}), 0);
  EXPECT_EQ(WaitForRecords(2), (ArgumentLists{{program, "-scan"}, {program, "-scan"}}));

  // Status 2 stands for wrong usage: no event, an unknown event name, or more than two arguments.
  EXPECT_EQ(RunTool({}), 2);
  EXPECT_EQ(RunTool({"WIA_EVENT_NO_SUCH_THING"}), 2);
  EXPECT_EQ(RunTool({"WIA_EVENT_SCAN_IMAGE", "device", "extra"}), 2);

  // One program that cannot start is enough for status 1, although the recorder is registered for
  // the same event.
  Add("\"/nonexistent/program\" -scan");
  EXPECT_EQ(RunTool({"WIA_EVENT_SCAN_IMAGE"}), 1);
  // A line without the tab-separated fields makes the whole store unreadable, which the tool also
  // reports as 1.
  std::ofstream(Store().file(), std::ios::app) << "broken line\n";
  EXPECT_EQ(RunTool({"WIA_EVENT_SCAN_IMAGE"}), 1);
}

}  // namespace
}  // namespace wia
