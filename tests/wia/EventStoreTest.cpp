/*
 * Checks the file behind the event store: its location, that fields survive writing and reading,
 * that malformed content is refused unaltered, and the permissions of what gets created. Tests
 * either go through Update and Load, or put raw text in place and see how the store takes it. The
 * format they pin down is a header line followed by one line per registration, with six
 * tab-separated fields and backslash escapes.
 */
#include "wia/EventStore.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "WiaTestSupport.h"

namespace wia {
namespace {

// Bypasses the store to plant exact bytes. The folder is made first because the store may not have
// written anything yet, and earlier content is replaced.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Swaps the whole content for `wanted` and hands that list back, so the caller can compare it with
// what Load returns.
std::vector<EventRegistration> Replace(EventStore& store, std::vector<EventRegistration> wanted) {
  EXPECT_EQ(store.Update([&](std::vector<EventRegistration>& r) {
    r = wanted;
    return true;
  }),
            EventStore::UpdateResult::Written);
  return wanted;
}

class EventStoreTest : public test::UserFixture {};

TEST_F(EventStoreTest, LivesBesideTheSettingsUnderTheConfigFolder) {
  const auto& home = temp_.path();
  EXPECT_EQ(EventStore::DefaultFile(), home / "config/Fennick/Quillow Pro/wia-events.tsv");

  // A relative XDG_CONFIG_HOME is not to be used; HOME's .config takes its place.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(EventStore::DefaultFile(), home / "home/.config/Fennick/Quillow Pro/wia-events.tsv");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(EventStore::DefaultFile(), home / "home/.config/Fennick/Quillow Pro/wia-events.tsv");
}

TEST_F(EventStoreTest, EveryByteOfEveryFieldComesBack) {
  std::string allBytes;
  // Starts at 1, so the zero byte is not covered; the other 255 values include tab, newline,
  // backslash and bytes that are not valid UTF-8.
  for (int byte = 1; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  EventStore store = Store();
  // The second row holds text that already looks like escapes and has to come back as those same
  // characters, not as a letter and a tab. The third row checks that a wholly empty registration
  // is not lost.
  const auto written = Replace(store, {
      {"{A6C5A715-8C6E-11D2-977A-0000F87A926F}", "", "\"/a b\" -scan", "Quillow Pro", "Scanner software", "/a b, 0"},
      {allBytes, "\t\n\r\\", "\\x41\\t", "", "#", " "},
      {"", "", "", "", "", ""},
  });

  EXPECT_EQ(store.Load(), written);
  // One line per registration after the header, whatever the fields hold.
  const std::string text = test::ReadFile(store.file());
  // One header and three registrations make four newlines, so the newlines inside fields must have
  // been escaped.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  EXPECT_EQ(text.substr(0, text.find('\n')), "# quillow wia events 1");
}

TEST_F(EventStoreTest, MissingFileHoldsNothingAndIsNotCreatedByReading) {
  EventStore store = Store();
  // A missing file gives an empty list, which differs from the missing value a malformed file
  // gives.
  EXPECT_EQ(store.Load(), std::vector<EventRegistration>{});
  // A callback that returns false asks for no write, so no file may appear.
  EXPECT_EQ(store.Update([](auto&) { return false; }), EventStore::UpdateResult::Unchanged);
  EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(EventStoreTest, MalformedFileIsRefusedAndLeftAlone) {
  const std::string header = "# quillow wia events 1\n";
  const std::string good = "{A}\t\tcmd\tname\tdesc\ticon\n";
  // In order: a wrong header, five fields, seven fields after a good line, an unknown escape, a
  // hex escape with one digit, one with no hex digits, a backslash at the end of a line, and a
  // blank line.
  const std::string cases[] = {
      "# some other file\n" + good,
      header + "{A}\t\tcmd\tname\tdesc\n",
      header + good + "{A}\t\tcmd\tname\tdesc\ticon\textra\n",
      header + "{A}\t\tcmd\\q\tname\tdesc\ticon\n",
      header + "{A}\t\tcmd\\x4\tname\tdesc\ticon\n",
      header + "{A}\t\tcmd\\xZZ\tname\tdesc\ticon\n",
      header + "{A}\t\tcmd\tname\tdesc\ticon\\\n",
      header + good + "\n",
  };
  EventStore store = Store();
  for (const std::string& text : cases) {
    WriteFile(store.file(), text);
    EXPECT_FALSE(store.Load().has_value()) << text;
    bool changeCalled = false;
    // The callback would set the flag and ask for a write. The refusal therefore has to come from
    // reading, before the callback gets a chance to replace content that was not understood.
    EXPECT_EQ(store.Update([&](auto&) { return changeCalled = true; }), EventStore::UpdateResult::Failed) << text;
    EXPECT_FALSE(changeCalled);
    EXPECT_EQ(test::ReadFile(store.file()), text);
  }
}

TEST_F(EventStoreTest, WritesPrivateFilesAndLeavesNoTemporaries) {
  EventStore store = Store();
  Replace(store, {{"{A}", "", "c", "n", "d", "i"}});
  // The second write goes over an existing file, so replacing is covered as well as creating.
  Replace(store, {});

  const auto folder = store.file().parent_path();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // The lock file stays beside the store between updates; anything else here would be a leftover.
  EXPECT_EQ(names, (std::vector<std::string>{"wia-events.lock", "wia-events.tsv"}));

  struct stat info {};
  ASSERT_EQ(stat(store.file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Climbs from the store's folder to the temporary folder, which is left out. The fixture does
  // not create these levels, so their modes are the store's doing.
  for (auto created = folder; created != temp_.path(); created = created.parent_path()) {
    ASSERT_EQ(stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
  }
}

}  // namespace
}  // namespace wia
