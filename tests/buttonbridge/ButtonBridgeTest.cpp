/*
 * Loads the button bridge library at run time, calls its two exported functions through pointers
 * and checks what they leave in the registration store. The fixture opens the library before a
 * test and closes it afterwards, so the pointers are valid only between SetUp and TearDown.
 * Results are checked by loading the store again, or by firing events through the launcher and
 * comparing the arguments the started programs recorded. Refused input, the export list and calls
 * from several threads have tests of their own.
 */
#include <dlfcn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "WiaTestSupport.h"
#include "buttonbridge.h"
#include "wia/EventLauncher.h"

namespace wia {
namespace {

using test::ArgumentLists;

// The seven scanner-button events in the order they are registered.
const std::vector<std::string> kEventIds = {
    "{A6C5A715-8C6E-11D2-977A-0000F87A926F}", "{FC4767C1-C8B3-48A2-9CFA-2E90CB3D3590}",
    "{154E27BE-B617-4653-ACC5-0FD7BD4C65CE}", "{A65B704A-7F3C-4447-A75D-8A26DFCA1FDF}",
    "{B441F425-8C6E-11D2-977A-0000F87A926F}", "{9D095B89-37D6-4877-AFED-62A297DC6DBE}",
    "{C686DCEE-54F2-419E-9A27-2FC7F2E98F9E}",
};

// The entries follow the order of kEventIds and are compared whole with the store, so a changed
// order fails a test just as a changed field does.
std::vector<EventRegistration> ExpectedRegistrations(const std::string& commandLine, const std::string& icon) {
  std::vector<EventRegistration> expected;
  for (const std::string& id : kEventIds) {
    expected.push_back({id, "", commandLine, "Quillow Pro", "Scanner software", icon});
  }
  return expected;
}

class ButtonBridgeTest : public test::UserFixture {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails in this
    // call with a dlerror text and not in the middle of a test.
    library_ = dlopen(BUTTONBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    // dlsym checks the name only. The pointer type comes from the declaration in the header, which
    // therefore has to match what the library was built with.
    registerCallback_ = reinterpret_cast<decltype(&RegisterCallback)>(dlsym(library_, "RegisterCallback"));
    unRegisterCallback_ = reinterpret_cast<decltype(&UnRegisterCallback)>(dlsym(library_, "UnRegisterCallback"));
    ASSERT_NE(registerCallback_, nullptr);
    ASSERT_NE(unRegisterCallback_, nullptr);
  }

  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the handle may still be null.
    if (library_ != nullptr) dlclose(library_);
  }

  // Loads the store anew on each call. value() throws if loading failed, so an unreadable store
  // cannot pass for an empty one.
  std::vector<EventRegistration> Registrations() const { return Store().Load().value(); }

  void* library_ = nullptr;
  decltype(&RegisterCallback) registerCallback_ = nullptr;
  decltype(&UnRegisterCallback) unRegisterCallback_ = nullptr;
};

TEST(ButtonBridgeLibrary, ExportsExactlyTheTwoEntryPoints) {
  // The dynamic table without undefined symbols is what other programs can link to, so a helper
  // exported by accident would show up in the set.
  FILE* nm = popen("nm -D --defined-only '" BUTTONBRIDGE_LIBRARY "'", "r");
  ASSERT_NE(nm, nullptr);
  std::set<std::string> names;
  char line[512];
  while (std::fgets(line, sizeof line, nm) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    names.insert(name);
  }
  // popen succeeds as soon as the shell runs; a missing or failing nm is seen only in this exit
  // status.
  ASSERT_EQ(pclose(nm), 0);
  EXPECT_EQ(names, (std::set<std::string>{"RegisterCallback", "UnRegisterCallback"}));
}

TEST_F(ButtonBridgeTest, RegistersTheQuotedPathForTheSevenEventsInOrder) {
  EXPECT_EQ(registerCallback_("/opt/Program Files/App/app"), 0);
  // The path is stored twice: in quotes within the command line, so that its space does not split
  // it, and bare before ", 0" in the icon.
  EXPECT_EQ(Registrations(),
            ExpectedRegistrations("\"/opt/Program Files/App/app\" -scan", "/opt/Program Files/App/app, 0"));

  EXPECT_EQ(unRegisterCallback_("/opt/Program Files/App/app"), 0);
  EXPECT_TRUE(Registrations().empty());
}

TEST_F(ButtonBridgeTest, RegisteringTwiceThenUnregisteringOnceRemovesItAndOnlyIt) {
  EXPECT_EQ(registerCallback_("/opt/other"), 0);
  EXPECT_EQ(registerCallback_("/opt/app"), 0);
  EXPECT_EQ(registerCallback_("/opt/app"), 0);
  // Two programs with seven events each. If the repeated call had added entries there would be 21.
  EXPECT_EQ(Registrations().size(), 14u);

  EXPECT_EQ(unRegisterCallback_("/opt/app"), 0);
  EXPECT_EQ(Registrations(), ExpectedRegistrations("\"/opt/other\" -scan", "/opt/other, 0"));

  // What was never registered (or is gone already) changes nothing.
  const std::string before = test::ReadFile(Store().file());
  EXPECT_EQ(unRegisterCallback_("/opt/app"), 0);
  EXPECT_EQ(unRegisterCallback_("/opt/never"), 0);
  // Differs from the registered path by one trailing space only, so entries must be matched by the
  // exact path.
  EXPECT_EQ(unRegisterCallback_("/opt/other "), 0);
  EXPECT_EQ(test::ReadFile(Store().file()), before);
}

TEST_F(ButtonBridgeTest, AwkwardPathsAreCarriedExactlyToTheStartedProgram) {
  std::vector<std::string> programs;
  for (const std::string& location : test::AwkwardProgramPaths()) {
    programs.push_back(InstallRecorder(location));
    EXPECT_EQ(registerCallback_(programs.back().c_str()), 0) << programs.back();
  }
  for (const std::string& program : programs) {
    // The icon holds the path without quotes, which makes it the plain key to one program's
    // entries.
    const auto mine = [&](const EventRegistration& r) { return r.icon == program + ", 0"; };
    const auto registrations = Registrations();
    EXPECT_EQ(std::count_if(registrations.begin(), registrations.end(), mine), 7) << program;
  }

  ArgumentLists expected;
  for (const std::string& id : kEventIds) {
    const auto starts = FireEvent(Store(), id);
    ASSERT_TRUE(starts.has_value());
    ASSERT_EQ(starts->size(), programs.size());
    for (const ProgramStart& start : *starts) {
      ASSERT_GE(start.pid, 0) << start.commandLine << ": " << start.failure;
      ExpectExitsCleanly(start.pid);
    }
    for (const std::string& program : programs) expected.push_back({program, "-scan"});
  }
  // Programs started by one event may finish in any order, so the lists are compared sorted and
  // not in order of start.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Records(), expected);
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "pwned"));

  for (const std::string& program : programs) EXPECT_EQ(unRegisterCallback_(program.c_str()), 0) << program;
  EXPECT_TRUE(Registrations().empty());
}

TEST_F(ButtonBridgeTest, RegistersNothingWithoutAPathOrAStore) {
  EXPECT_NE(registerCallback_(nullptr), 0);
  EXPECT_NE(registerCallback_(""), 0);
  EXPECT_NE(unRegisterCallback_(""), 0);
  EXPECT_FALSE(std::filesystem::exists(Store().file()));

  // A plain file stands where the configuration directory should be, so no store can be created
  // below it and the call must report failure.
  const auto blocked = temp_.path() / "blocked";
  std::ofstream(blocked) << "";
  setenv("XDG_CONFIG_HOME", blocked.c_str(), 1);
  EXPECT_NE(registerCallback_("/opt/app"), 0);
}

TEST_F(ButtonBridgeTest, CallsFromManyThreadsAtOnceAreAllKept) {
  constexpr int kThreads = 8;
  const auto program = [](int i) { return "/opt/app " + std::to_string(i); };
  const auto runAll = [&](decltype(&RegisterCallback) call) {
    std::vector<std::thread> threads;
    // Starting at -1 keeps a call that never ran from counting as success. Each thread writes its
    // own element and the results are read after the joins, so no lock is needed.
    std::vector<int32_t> results(kThreads, -1);
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] { results[i] = call(program(i).c_str()); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(results, std::vector<int32_t>(kThreads, 0));
  };

  runAll(registerCallback_);
  const auto registrations = Registrations();
  ASSERT_EQ(registrations.size(), 7u * kThreads);
  for (int i = 0; i < kThreads; ++i) {
    // Entries of different programs may be interleaved in the store, but those of one program must
    // keep the event order.
    std::vector<std::string> events;
    for (const EventRegistration& r : registrations) {
      if (r.icon == program(i) + ", 0") events.push_back(r.eventId);
    }
    EXPECT_EQ(events, kEventIds) << program(i);
  }

  runAll(unRegisterCallback_);
  EXPECT_TRUE(Registrations().empty());
}

}  // namespace
}  // namespace wia
