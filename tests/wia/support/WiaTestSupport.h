#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wia/EventStore.h"

namespace wia::test {

// Argument lists of started programs, one per program.
using ArgumentLists = std::vector<std::vector<std::string>>;

// A fresh folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Points HOME and XDG_CONFIG_HOME at a temporary folder and gives the recorder a folder
// to write to, so no test touches the real user's files.
class UserFixture : public ::testing::Test {
 protected:
  UserFixture();

  // The current user's store, as the device manager finds it.
  EventStore Store() const;

  // Copies the argument-recording test program to `relativePath` under the temporary
  // folder (creating folders on the way) and returns its absolute path.
  std::string InstallRecorder(const std::string& relativePath) const;

  // The argument lists recorded so far, sorted.
  ArgumentLists Records() const;

  // Waits until `count` records exist (programs not started by this process cannot be waited
  // for), and returns them.
  ArgumentLists WaitForRecords(std::size_t count) const;

  // Waits for a started program and expects it to have exited with status 0.
  static void ExpectExitsCleanly(pid_t pid);

  TempDir temp_;
  std::filesystem::path recordDir_;
};

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Program locations (relative, for InstallRecorder) that must be carried exactly: blanks,
// double quotes, backslashes before quotes and at the end, non-ASCII letters, bytes that are
// not UTF-8, shell syntax, control characters.
std::vector<std::string> AwkwardProgramPaths();

}  // namespace wia::test
