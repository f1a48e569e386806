/*
 * Checks what writing an image does to the folder around it: permissions of new and replaced
 * files, very long names, clean-up of partial files, and the record of folders with unfinished
 * writes. Each test works in its own TempDir. The umask and the folder record are state outside
 * the test, so they are put back or detached at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/SiblingFile.h"

using namespace scankit;

namespace {

// Keeps only the permission bits. A file that cannot be examined gives 0, which matches none of
// the expected modes.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The umask belongs to the whole process. Restoring it in the destructor also covers a failed
// ASSERT, which returns from the test early.
class RestoredUmask {
 public:
  explicit RestoredUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~RestoredUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

TEST(KitWriteSafety, NewFilesGetTheUmasksPermissionsAndReplacedOnesKeepTheirs) {
  TempDir dir;
  DibHandle page = MakePage(16, 16, 8);
  // The expected mode is 0666 without the mask's bits: 0666 with 022 removed is 0644.
  for (const auto& [mask, expected] : {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {002, 0664}}) {
    SCOPED_TRACE(mask);
    RestoredUmask umask(mask);
    for (const char* name : {"page.png", "page.tif", "page.bmp", "page.jpg", "page.pdf"}) {
      // The mask goes into the name in decimal (077 gives 63page.png), so every write makes a new
      // file and none inherits an older file's mode.
      const std::string path = dir.File(std::to_string(mask) + name);
      ASSERT_TRUE(WriteImageFile(page, path)) << LastImageError();
      EXPECT_EQ(ModeOf(path), expected) << name;
    }
  }
  const std::string kept = dir.File("kept.png");
  ASSERT_TRUE(WriteImageFile(page, kept));
  ::chmod(kept.c_str(), 0640);
  // The second write replaces a file whose mode was changed by hand, and 0640 must survive.
  ASSERT_TRUE(WriteImageFile(page, kept));
  EXPECT_EQ(ModeOf(kept), 0640u);
  FreeImage(page);
}

TEST(KitWriteSafety, NamesUpToTheFileSystemsLimitCanBeWritten) {
  TempDir dir;
  DibHandle page = MakePage(16, 16, 8);
  // The length includes the extension: 251 letters and .png make 255. A temporary name made by
  // lengthening such a name would no longer fit.
  for (size_t length : {246u, 251u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".png";
    SCOPED_TRACE(length);
    EXPECT_TRUE(WriteImageFile(page, dir.File(name))) << LastImageError();
    EXPECT_TRUE(std::filesystem::exists(dir.File(name)));
  }
  FreeImage(page);
}

TEST(KitWriteSafety, LeftoverPartialFilesOfThisUserAreRemovedAndNothingElse) {
  TempDir dir;
  const std::string partial = CreateSiblingFile(dir.File("page.jpg"));
  ASSERT_FALSE(partial.empty());
  EXPECT_EQ(std::filesystem::path(partial).extension(), ".jpg");
  for (const char* name : {".hidden-notes.txt", ".quillow-settings", "page.jpg", ".quillow-abc.part"})
    std::ofstream(dir.File(name)) << "user's";
  // A folder with a lookalike name must stay as well, not just the lookalike files.
  std::filesystem::create_directory(dir.File(".quillow-abcdef.part"));
  RemoveLeftoverSiblingFiles(dir.Path().string());
  EXPECT_FALSE(std::filesystem::exists(partial));
  for (const char* name : {".hidden-notes.txt", ".quillow-settings", "page.jpg", ".quillow-abc.part", ".quillow-abcdef.part"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
}

// What the record is told, in order: "+folder" for Add, "-folder" for Remove.
class LoggedRecord final : public UnfinishedFolderRecord {
 public:
  void Add(const std::string& folder) override { calls.push_back("+" + folder); }
  void Remove(const std::string& folder) override { calls.push_back("-" + folder); }
  std::vector<std::string> calls;
};

TEST(KitWriteSafety, AFolderIsOnRecordWhileAWriteOrAHoldIsInIt) {
  TempDir dir, other;
  auto record = std::make_shared<LoggedRecord>();
  SetUnfinishedFolderRecord(record);
  DibHandle page = MakePage(16, 16, 8);
  const std::string folder = dir.Path().string(), otherFolder = other.Path().string();
  ASSERT_TRUE(WriteImageFile(page, dir.File("alone.png")));
  EXPECT_EQ(record->calls, (std::vector<std::string>{"+" + folder, "-" + folder}));
  // Drops the calls of the lone write, so the list below covers only the held part.
  record->calls.clear();
  {
    // Held as a scan holds it: each page's hold is made before the last one's ends.
    auto hold = std::make_unique<UnfinishedFolderHold>(dir.File("1.png"));
    for (const char* name : {"1.png", "2.tif", "3.jpg"}) {
      // The new hold is built before the assignment destroys the old one, so the folder is never
      // without a hold and no early removal is recorded.
      hold = std::make_unique<UnfinishedFolderHold>(dir.File(name));
      ASSERT_TRUE(WriteImageFile(page, dir.File(name)));
    }
    ASSERT_TRUE(WriteImageFile(page, other.File("elsewhere.png")));
  }
  // Four holds and three writes in the first folder give one addition and one removal. The other
  // folder's pair falls between them, as its write ends before the last hold does.
  EXPECT_EQ(record->calls, (std::vector<std::string>{"+" + folder, "+" + otherFolder, "-" + otherFolder, "-" + folder}));
  // Detaches the record so that later writes in this process no longer report to it.
  SetUnfinishedFolderRecord(nullptr);
  FreeImage(page);
}

}  // namespace
