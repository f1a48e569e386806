/*
 * Checks that the log appends only while enabled, tolerates a path it cannot open, and keeps lines
 * whole when several threads write. Each test points the log at a file in its own temporary
 * folder, writes, then reads the file back. The fixture switches the log off afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "scankit/Log.h"

using namespace scankit;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The log is process-wide: leave it off for the other tests.
struct KitLogTest : ::testing::Test {
  TempDir dir;
  // Runs even after a failed assertion, and before `dir` is destroyed, so the log is off its path
  // by then.
  void TearDown() override {
    EnableLog(false);
    SetLogFile("");
  }
};

}  // namespace

TEST_F(KitLogTest, AppendsLinesOnlyWhileEnabled) {
  const std::string path = dir.File("scan.log");
  {
    // The temporary stream closes at once, so this line is in the file before the log uses it.
    // Finding it later proves that the log appends.
    std::ofstream(path) << "earlier run\n";
  }
  SetLogFile(path);
  WriteLog("before enabling");
  EnableLog(true);
  WriteLog("Version:\t\"3.7.0\"");
  WriteLog("");
  EnableLog(false);
  WriteLog("after disabling");
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"earlier run", "Version:\t\"3.7.0\"", ""}));
}

TEST_F(KitLogTest, AnUnwritableLogIsIgnored) {
  SetLogFile(dir.File("missing-folder/scan.log"));
  EnableLog(true);
  WriteLog("nowhere to go");
  SUCCEED();
}

TEST_F(KitLogTest, LinesFromManyThreadsStayWhole) {
  const std::string path = dir.File("scan.log");
  SetLogFile(path);
  EnableLog(true);
  constexpr int kThreads = 5, kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        std::ostringstream line;
        // Thread and line number make each line unique, and the tail is 100 copies of one letter
        // per thread.
        line << "thread " << t << " line " << i << ' ' << std::string(100, 'a' + t);
        WriteLog(line.str());
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), size_t{kThreads * kLines});
  std::set<std::string> unique(lines.begin(), lines.end());
  // Together with the count of 1000, this rules out a line lost while another was written twice.
  EXPECT_EQ(unique.size(), lines.size());
  for (const auto& line : lines) {
    const char fill = line.back();
    // A tail with mixed letters would mean that two threads' writes had run into each other.
    EXPECT_EQ(line.substr(line.size() - 100), std::string(100, fill));
  }
}
