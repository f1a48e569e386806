/*
 * Appends lines to the log file while logging is enabled and a path is set; otherwise they are
 * dropped. One mutex guards both settings and the writing, so lines from several threads do not
 * mix.
 */
#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "scankit/Log.h"

namespace scankit {
namespace {

struct LogState {
  std::mutex mutex;
  std::string path;
  bool enabled = false;
};

LogState& State() {
  // Built on first use, so static initialisers elsewhere may log too.
  static LogState state;
  return state;
}

}  // namespace

void SetLogFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  State().path = path;
}

void EnableLog(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

void WriteLog(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::lock_guard lock(State().mutex);
  if (!State().enabled || State().path.empty()) return;
  // Opened per line so a log deleted or moved while the program runs is
  // simply started anew.
  const int fd = ::open(State().path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const char* p = text.data();
  size_t left = text.size();
  // write may take only part of the text; the loop resumes at the first unwritten byte.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace scankit
