#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/SiblingFile.h"

using namespace scankit;

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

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
  for (const auto& [mask, expected] : {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {002, 0664}}) {
    SCOPED_TRACE(mask);
    RestoredUmask umask(mask);
    for (const char* name : {"page.png", "page.tif", "page.bmp", "page.jpg", "page.pdf"}) {
      const std::string path = dir.File(std::to_string(mask) + name);
      ASSERT_TRUE(WriteImageFile(page, path)) << LastImageError();
      EXPECT_EQ(ModeOf(path), expected) << name;
    }
  }
  const std::string kept = dir.File("kept.png");
  ASSERT_TRUE(WriteImageFile(page, kept));
  ::chmod(kept.c_str(), 0640);
  ASSERT_TRUE(WriteImageFile(page, kept));
  EXPECT_EQ(ModeOf(kept), 0640u);
  FreeImage(page);
}

TEST(KitWriteSafety, NamesUpToTheFileSystemsLimitCanBeWritten) {
  TempDir dir;
  DibHandle page = MakePage(16, 16, 8);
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
  std::filesystem::create_directory(dir.File(".quillow-abcdef.part"));
  RemoveLeftoverSiblingFiles(dir.Path().string());
  EXPECT_FALSE(std::filesystem::exists(partial));
  for (const char* name : {".hidden-notes.txt", ".quillow-settings", "page.jpg", ".quillow-abc.part", ".quillow-abcdef.part"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
}

}  // namespace
