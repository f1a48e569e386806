/*
 * Exercises registration of programs for device events through WiaDevMgr and reads the store back
 * to see what was kept. Registrations are told apart by event, device and command line, while the
 * name is only data that a repeat may update. Calls that change nothing must leave the file alone,
 * and refused calls must not create it. The tests go through Register, which fills in the
 * arguments a test does not care about.
 */
#include "wia/DevMgr.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "WiaTestSupport.h"

namespace wia {
namespace {

constexpr std::string_view kScanImage = "{A6C5A715-8C6E-11D2-977A-0000F87A926F}";
constexpr std::string_view kScanPrint = "{B441F425-8C6E-11D2-977A-0000F87A926F}";

class DevMgrTest : public test::UserFixture {
 protected:
  // Serves both registering and unregistering, as the flags decide which one happens.
  HRESULT Register(long flags, std::string_view commandLine, std::string_view name = "Name",
                   std::string_view eventId = kScanImage, std::string_view deviceId = {}) {
    return devMgr_->RegisterEventCallbackProgram(flags, deviceId, eventId, commandLine, name, "Description", "Icon");
  }

  // Expects a readable store: value() throws when there is nothing to return, which fails the
  // test.
  std::vector<EventRegistration> Registrations() const { return Store().Load().value(); }

  // Identifies the file's version on disk: an unchanged store must not even be rewritten.
  ino_t StoreInode() const {
    // Replacing the file by a new one changes its inode, so equal numbers before and after mean it
    // was not replaced. A missing file gives 0.
    struct stat info {};
    return stat(Store().file().c_str(), &info) == 0 ? info.st_ino : 0;
  }

  std::unique_ptr<WiaDevMgr> devMgr_ = WiaDevMgr::Create();
};

TEST_F(DevMgrTest, RegisteringAgainKeepsOneEntryThatOneUnregistrationRemoves) {
  constexpr long reg = WIA_REGISTER_EVENT_CALLBACK;
  constexpr long unreg = WIA_UNREGISTER_EVENT_CALLBACK;
  ASSERT_NE(devMgr_, nullptr);

  EXPECT_EQ(Register(reg, "/a -scan"), S_OK);
  const ino_t first = StoreInode();
  // An exact repeat succeeds but has nothing to save.
  EXPECT_EQ(Register(reg, "/a -scan"), S_OK);
  EXPECT_EQ(StoreInode(), first);
  EXPECT_EQ(Register(reg, "/b -scan"), S_OK);
  // Same event and command line with another name: the first entry is updated where it stands, not
  // moved behind /b.
  EXPECT_EQ(Register(reg, "/a -scan", "New name"), S_OK);
  EXPECT_EQ(Register(reg, "/a -scan", "Name", kScanPrint), S_OK);

  // The renamed registration keeps its place; another event is another registration.
  const std::vector<EventRegistration> expected = {
      {std::string(kScanImage), "", "/a -scan", "New name", "Description", "Icon"},
      {std::string(kScanImage), "", "/b -scan", "Name", "Description", "Icon"},
      {std::string(kScanPrint), "", "/a -scan", "Name", "Description", "Icon"},
  };
  EXPECT_EQ(Registrations(), expected);

  // Identifiers match in any letter case; the command line must match exactly.
  std::string lowerCase(kScanImage);
  std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(), ::tolower);
  // The two spaces make this a different command line, so nothing is removed, yet the call still
  // succeeds.
  EXPECT_EQ(Register(unreg, "/a  -scan", "", lowerCase), S_OK);
  EXPECT_EQ(Registrations(), expected);
  // The lower-case identifier now finds its entry. The entry for the print event has the same
  // command line and stays.
  EXPECT_EQ(Register(unreg, "/a -scan", "", lowerCase), S_OK);
  EXPECT_EQ(Registrations(), (std::vector<EventRegistration>{expected[1], expected[2]}));

  const ino_t before = StoreInode();
  // The entry is already gone, and the next command was never registered; both count as success
  // and cause no write.
  EXPECT_EQ(Register(unreg, "/a -scan"), S_OK);
  EXPECT_EQ(Register(unreg, "/never -scan"), S_OK);
  EXPECT_EQ(StoreInode(), before);
  EXPECT_EQ(Registrations(), (std::vector<EventRegistration>{expected[1], expected[2]}));
}

TEST_F(DevMgrTest, UnregisteringWithoutAStoreCreatesNothing) {
  EXPECT_EQ(Register(WIA_UNREGISTER_EVENT_CALLBACK, "/a -scan"), S_OK);
  // Even the folder of the store must not appear, not just the file.
  EXPECT_FALSE(std::filesystem::exists(Store().file().parent_path()));
}

TEST_F(DevMgrTest, DeviceSpecificRegistrationIsItsOwn) {
  EXPECT_EQ(Register(WIA_REGISTER_EVENT_CALLBACK, "/a -scan", "Name", kScanImage, "dev1"), S_OK);
  // Names no device, so it does not match the dev1 entry; it succeeds without removing anything.
  EXPECT_EQ(Register(WIA_UNREGISTER_EVENT_CALLBACK, "/a -scan"), S_OK);
  ASSERT_EQ(Registrations().size(), 1u);
  EXPECT_EQ(Registrations()[0].deviceId, "dev1");
  EXPECT_EQ(Register(WIA_UNREGISTER_EVENT_CALLBACK, "/a -scan", "", kScanImage, "dev1"), S_OK);
  EXPECT_TRUE(Registrations().empty());
}

TEST_F(DevMgrTest, RefusesBadArgumentsWithoutTouchingTheStore) {
  // Each row has one fault: flags that do not pick exactly one action, an identifier without
  // braces, with a G that is no hex digit or without its closing brace, or a command line that
  // cannot be split.
  const struct {
    long flags;
    std::string eventId;
    std::string commandLine;
  } cases[] = {
      {0, std::string(kScanImage), "/a -scan"},
      {3, std::string(kScanImage), "/a -scan"},
      {WIA_REGISTER_EVENT_CALLBACK, "A6C5A715-8C6E-11D2-977A-0000F87A926F", "/a -scan"},
      {WIA_REGISTER_EVENT_CALLBACK, "{A6C5A715-8C6E-11D2-977A-0000F87A926G}", "/a -scan"},
      {WIA_REGISTER_EVENT_CALLBACK, "{A6C5A715-8C6E-11D2-977A-0000F87A926F", "/a -scan"},
      {WIA_REGISTER_EVENT_CALLBACK, std::string(kScanImage), ""},
      {WIA_REGISTER_EVENT_CALLBACK, std::string(kScanImage), "\"/a -scan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Register(c.flags, c.commandLine, "Name", c.eventId), E_INVALIDARG) << c.eventId << " " << c.commandLine;
  }
  // No valid call came before, so a store file here would mean that a refused call had written
  // one.
  EXPECT_FALSE(std::filesystem::exists(Store().file()));
}

TEST_F(DevMgrTest, FailsWhenTheStoreCannotBeReadOrMade) {
  const auto file = Store().file();
  std::filesystem::create_directories(file.parent_path());
  // Content that cannot be parsed is an error for both actions; it is not treated as an empty
  // store.
  std::ofstream(file) << "not a store\n";
  EXPECT_EQ(Register(WIA_REGISTER_EVENT_CALLBACK, "/a -scan"), E_FAIL);
  EXPECT_EQ(Register(WIA_UNREGISTER_EVENT_CALLBACK, "/a -scan"), E_FAIL);

  // The configuration folder is a plain file.
  const auto blocked = temp_.path() / "blocked";
  // No folder can be made below a plain file, so the store has nowhere to go.
  std::ofstream(blocked) << "";
  setenv("XDG_CONFIG_HOME", blocked.c_str(), 1);
  // The manager is made anew after the variable changes, so the test holds whether the path is
  // read on creation or on each call.
  devMgr_ = WiaDevMgr::Create();
  ASSERT_NE(devMgr_, nullptr);
  EXPECT_EQ(Register(WIA_REGISTER_EVENT_CALLBACK, "/a -scan"), E_FAIL);
}

}  // namespace
}  // namespace wia
