// The scanbd action script, run as scanbd runs it: with nothing of the test's
// environment but the few variables scanbd passes (PATH, PWD, USER, HOME and its
// own SCANBD_DEVICE, SCANBD_ACTION and function variables).
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WiaTestSupport.h"
#include "wia/DevMgr.h"
#include "wia/Events.h"

namespace wia::test {
namespace {

class ScanbdActionTest : public UserFixture {
 protected:
  ScanbdActionTest() : home_(temp_.path() / "home") { std::filesystem::create_directories(home_); }

  // The registrations as a program registers them for the user, in the store the
  // script's environment leads to (HOME, without XDG_CONFIG_HOME).
  void Register(const std::string& eventName, const std::string& commandLine, const std::string& device = "") {
    WiaDevMgr manager(EventStore(home_ / ".config" / "Fennick" / "Quillow Pro" / "wia-events.tsv"));
    ASSERT_EQ(manager.RegisterEventCallbackProgram(WIA_REGISTER_EVENT_CALLBACK, device, FindScanEvent(eventName)->id,
                                                   commandLine, "Quillow Pro", "Scanner software", "icon"),
              S_OK);
  }

  // A program that records its arguments where the test finds them: scanbd's
  // environment carries no variable to tell it.
  std::string Recorder(const std::string& name) {
    const std::filesystem::path program = temp_.path() / "programs" / name;
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "#!/bin/sh\n"
                           << "out=\"" << recordDir_.string() << "/$$.args\"\n"
                           << "printf '%s\\0' \"$0\" \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program.string();
  }

  // Runs the script with scanbd's environment; its exit status.
  int Press(const std::string& action, const std::string& device = "test:0") {
    const std::vector<std::string> environment = {
        "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "PWD=/", "USER=" + std::string(getlogin() ? getlogin() : "user"),
        "HOME=" + home_.string(), "SCANBD_DEVICE=" + device, "SCANBD_ACTION=" + action, "SCANBD_FUNCTION=1"};
    std::vector<char*> envp;
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      chdir("/");
      execle(QUILLOW_SCANBD_SCRIPT, QUILLOW_SCANBD_SCRIPT, static_cast<char*>(nullptr), envp.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path home_;
};

TEST_F(ScanbdActionTest, EachButtonStartsTheProgramsRegisteredForItsEvent) {
  const std::string scanner = Recorder("quillow pro/quillowpro");
  const std::string printer = Recorder("copier");
  const std::string otherDevice = Recorder("other");
  Register("WIA_EVENT_SCAN_IMAGE", "\"" + scanner + "\" -scan");
  Register("WIA_EVENT_SCAN_PRINT_IMAGE", "\"" + printer + "\" -copy");
  Register("WIA_EVENT_SCAN_EMAIL_IMAGE", "\"" + otherDevice + "\" -mail", "other:1");

  EXPECT_EQ(Press("scan"), 0);
  EXPECT_EQ(WaitForRecords(1), (ArgumentLists{{scanner, "-scan"}}));
  EXPECT_EQ(Press("copy"), 0);
  EXPECT_EQ(WaitForRecords(2), (ArgumentLists{{printer, "-copy"}, {scanner, "-scan"}}));
  // A button without an event, and an event registered for another scanner only: nothing starts.
  EXPECT_EQ(Press("preview"), 0);
  EXPECT_EQ(Press("email", "test:0"), 0);
  EXPECT_EQ(Press("scan", "test:1"), 0);
  EXPECT_EQ(WaitForRecords(3), (ArgumentLists{{printer, "-copy"}, {scanner, "-scan"}, {scanner, "-scan"}}));
}

}  // namespace
}  // namespace wia::test
