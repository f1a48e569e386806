#pragma once
// The scanner helper as a child process: started with its end of a socket and
// the shared page buffer, stopped by closing the socket, killed when it does
// not leave, and always reaped, so no zombie stays behind.
#include <sys/types.h>

#include <chrono>
#include <string>

namespace scankit {

// The helper beside the running program; in the build tree, where the build
// put it. Empty when there is none.
std::string ScannerHelperPath();

class HelperProcess {
 public:
  HelperProcess() = default;
  ~HelperProcess() { Kill(); }
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // Starts the helper; false (with nothing left running) when it cannot.
  bool Start(const std::string& path, int sharedFd);
  bool Running() const { return pid_ > 0; }
  int Channel() const { return channel_; }
  // Closes the channel, which asks the helper to leave, and waits up to
  // limit for it before killing it.
  void Stop(std::chrono::milliseconds limit);
  // Kills the helper at once.
  void Kill();

 private:
  pid_t pid_ = -1;
  int channel_ = -1;
};

}  // namespace scankit
