/*
 * Finds the helper program, starts it on one end of a socket pair and ends it again. Start places
 * the socket and the shared buffer at the descriptor numbers the helper expects and keeps the
 * other end as the channel. Stop closes that channel and polls for the exit, falling back to Kill
 * when time runs out. A positive pid_ marks a child not yet reaped, so Start must not be called
 * while one is set.
 */
#include "HelperProcess.h"

#include "HelperChannel.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <thread>

extern char** environ;

namespace scankit {
namespace {

constexpr const char* kHelperName = "quillow-scanner-helper";

std::string RunningProgram() {
  char path[PATH_MAX];
  // readlink writes no terminator, so the string is built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, size_t(length)) : std::string();
}

bool IsExecutable(const std::string& path) { return !path.empty() && ::access(path.c_str(), X_OK) == 0; }

// A descriptor moved above the ones the helper expects, so placing it there
// cannot overwrite the other one.
int Above(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 10); }

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

std::string ScannerHelperPath() {
  const std::string program = RunningProgram();
  const std::string beside = program.substr(0, program.rfind('/') + 1) + kHelperName;
  if (IsExecutable(beside)) return beside;
  // Tests and benchmarks run from the build tree, away from the helper; an
  // installed program never looks there.
  const std::string buildTree = QUILLOW_BUILD_TREE "/";
  // The slash ending buildTree keeps a sibling such as build2 from matching build.
  if (program.compare(0, buildTree.size(), buildTree) == 0 && IsExecutable(QUILLOW_SCANNER_HELPER_IN_BUILD))
    return QUILLOW_SCANNER_HELPER_IN_BUILD;
  return {};
}

bool HelperProcess::Start(const std::string& path, int sharedFd) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  int ours = ends[0];
  int theirs = Above(ends[1]);
  int shared = Above(sharedFd);
  ::close(ends[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copy, so these two descriptors survive into the helper while
  // the originals do not.
  posix_spawn_file_actions_adddup2(&actions, theirs, helper::kChannelFd);
  posix_spawn_file_actions_adddup2(&actions, shared, helper::kSharedFd);
  posix_spawn_file_actions_addclosefrom_np(&actions, helper::kSharedFd + 1);
  const std::string parent = std::to_string(::getpid());
  char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(helper::kHelperMark),
                  const_cast<char*>(parent.c_str()), nullptr};
  pid_t pid = -1;
  const bool started = theirs >= 0 && shared >= 0 &&
                       posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept this copy, the helper's end would stay open after the helper died and reads
  // on the channel would not see it close.
  CloseFd(theirs);
  CloseFd(shared);
  if (!started) {
    CloseFd(ours);
    return false;
  }
  pid_ = pid;
  channel_ = ours;
  return true;
}

void HelperProcess::Stop(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return;
  CloseFd(channel_);
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    // ECHILD means there is no child left to wait for, so it counts as gone.
    if (done == pid_ || (done < 0 && errno == ECHILD)) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Kill();
}

void HelperProcess::Kill() {
  CloseFd(channel_);
  // Without this test a pid_ of -1 would make kill signal every process the user may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  // A signal can interrupt the wait, and giving up then would leave a zombie.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace scankit
