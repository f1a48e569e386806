/*
 * Gives each test a temporary home of its own and turns the files left by recorder programs into
 * argument lists that can be compared. The fixture sets the environment before the test body runs;
 * the store's location follows from it, and started programs inherit it. Recorders are copied to
 * paths the test chooses, each run leaves one file in the record folder, and the folder goes away
 * with the fixture.
 */
#include "WiaTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace wia::test {

TempDir::TempDir() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and the final
  // path is known only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "wia-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The overload with an error code does not throw on a failed removal, which would be fatal in a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// recordDir_ is built from temp_, so temp_ has to stay declared before it in the class.
UserFixture::UserFixture() : recordDir_(temp_.path() / "records") {
  std::filesystem::create_directories(recordDir_);
  setenv("HOME", (temp_.path() / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (temp_.path() / "config").c_str(), 1);
  setenv("WIA_TEST_RECORD_DIR", recordDir_.c_str(), 1);
}

// The location is worked out anew on each call and relies on the variables set in the constructor.
EventStore UserFixture::Store() const { return EventStore(*EventStore::DefaultFile()); }

std::string UserFixture::InstallRecorder(const std::string& relativePath) const {
  const std::filesystem::path target = temp_.path() / "programs" / relativePath;
  std::filesystem::create_directories(target.parent_path());
  // copy_file fails when the target exists, so a test has to give each recorder its own path. The
  // copy keeps the permission bits and thus stays executable.
  std::filesystem::copy_file(WIA_TEST_ARG_RECORDER, target);
  return target.string();
}

ArgumentLists UserFixture::Records() const {
  ArgumentLists records;
  for (const auto& entry : std::filesystem::directory_iterator(recordDir_)) {
    // Skips files still being written under a temporary name such as "12.args.tmp", whose
    // extension is ".tmp".
    if (entry.path().extension() != ".args") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::string> arguments;
    // Each argument ends with a zero byte, so empty arguments survive: "a", zero, zero reads as
    // "a" and "". Nothing is added after the last zero.
    for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
    records.push_back(std::move(arguments));
  }
  // Folder order is unspecified; sorting makes lists comparable.
  std::sort(records.begin(), records.end());
  return records;
}

ArgumentLists UserFixture::WaitForRecords(std::size_t count) const {
  // Generous: this only bounds a hang, it measures nothing.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto records = Records();
  // On timeout this returns fewer than `count` records, leaving the caller's comparison to fail.
  while (records.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    records = Records();
  }
  return records;
}

void UserFixture::ExpectExitsCleanly(pid_t pid) {
  int status = 0;
  // Also reaps the child, so a pid can be checked only once.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> AwkwardProgramPaths() {
  return {
      "plain/recorder",
      "Program Files/App/app with blanks",
      "quote\"in folder/re\"corder\"",
      "back\\slash/ends in backslashes\\\\",
      "back\\\"slash quote/\\\\\"x",
      "Ünïcødé ñame/récordeur Ω",
      "Latin-1 caf\xe9/not UTF-8 \xff\xfe",
      "inject\" -evil \"/x; $(touch pwned) `id` | cat &",
      "\ttab and\nnewline/prog",
  };
}

}  // namespace wia::test
