/*
 * Draws a PDF page in a separate process and reads the pixels from a pipe, so a page that crashes
 * or hangs the drawing does not take the program with it. The helper sends three 32-bit numbers
 * (width, height, bytes per pixel) and then the rows from top to bottom without padding. ReadPage
 * turns that into a PIX; when it fails, RenderInHelper asks End why. The Helper object owns the
 * process and the pipe and gives up both in its destructor.
 */
#include "PdfHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ImageBudget.h"
#include "ImageErrorState.h"
#include "scankit/ImageError.h"

extern char** environ;

namespace scankit {
namespace {

using Clock = std::chrono::steady_clock;

// Beside the running program when installed, else where the build put it.
std::string HelperPath() {
  // The error code keeps a failed lookup from throwing; the build's path is used instead.
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "quillow-pdf-page";
  if (!error && std::filesystem::exists(beside, error)) return beside.string();
  return QUILLOW_PDF_PAGE_HELPER;
}

class Helper {
 public:
  Helper(const std::string& path, int page, double dpi) {
    int ends[2];
    // Close-on-exec keeps both pipe ends out of the helper and of other programs started
    // meanwhile; the copy made on standard output loses that flag and stays open. If the pipe
    // fails, pid_ remains -1 and started() is false.
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Poppler's complaints about a damaged file are not the user's business.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = HelperPath(), pageText = std::to_string(page), dpiText = std::to_string(dpi),
                      secondsText = std::to_string(kPdfRenderSeconds);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                    const_cast<char*>(pageText.c_str()), const_cast<char*>(dpiText.c_str()),
                    const_cast<char*>(secondsText.c_str()), nullptr};
    // A failed spawn leaves the pid unspecified, so it is set back to -1.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // With this process's write end closed, the helper's exit reaches Read as end of file instead
    // of a wait until the deadline.
    output_ = ends[0];
  }

  // Also runs after a page was read in full: the helper is killed if still there and reaped, so no
  // zombie stays behind. After an earlier End it does nothing.
  ~Helper() { End(false); }

  bool started() const { return pid_ > 0; }

  // Ends the helper (killing it unless `wait`) and tells whether it ran out of time.
  bool End(bool wait) {
    // Closed before waiting: a helper blocked on a full pipe then fails its write and can exit,
    // where otherwise both sides would wait for each other.
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    if (pid_ <= 0) return timedOut_;
    if (!wait || timedOut_) ::kill(pid_, SIGKILL);
    int status = 0;
    // A signal to this process can interrupt the wait, which then starts again.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // SIGXCPU is the system's signal for used-up processor time, so a helper it ended counts as
    // out of time though timedOut_ is false.
    return timedOut_ || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU);
  }

  // Reads exactly `size` bytes unless the helper ends, fails or runs out of time.
  bool Read(void* buffer, size_t size) {
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
      // All reads share one deadline, so a helper sending a few bytes at a time cannot stretch it.
      // Once nothing is left, poll is skipped and the 0 is handled as a timeout.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
      pollfd ready{output_, POLLIN, 0};
      const int polled = left > 0 ? ::poll(&ready, 1, static_cast<int>(left)) : 0;
      if (polled < 0 && errno == EINTR) continue;
      if (polled == 0) {
        timedOut_ = true;
        return false;
      }
      const ssize_t got = ::read(output_, at, size);
      if (got < 0 && errno == EINTR) continue;
      // End of file before the full size is a failure but not a timeout.
      if (got <= 0) return false;
      at += got;
      size -= static_cast<size_t>(got);
    }
    return true;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  bool timedOut_ = false;
  // Set before the constructor's body runs, so starting the process counts towards the wait.
  const Clock::time_point deadline_ = Clock::now() + std::chrono::seconds(kPdfWaitSeconds);
};

// A grey page of 2480 x 3508 arrives as 12 header bytes and 8,699,840 pixel bytes. The size is
// checked against the budget before any pixel memory is taken.
PIX* ReadPage(Helper& helper, const std::string& path) {
  std::uint32_t header[3] = {};
  if (!helper.Read(header, sizeof header)) return nullptr;
  const std::uint32_t width = header[0], height = header[1], bytesPerPixel = header[2];
  // The helper is trusted no more than the file it read.
  if ((bytesPerPixel != 1 && bytesPerPixel != 4) || !FitsBudget(path, {width, height, int(bytesPerPixel) * 8}))
    return nullptr;
  PIX* pix = pixCreate(static_cast<int>(width), static_cast<int>(height), static_cast<int>(bytesPerPixel) * 8);
  if (!pix) return nullptr;
  if (bytesPerPixel == 4) pixSetSpp(pix, 3);
  const int wpl = pixGetWpl(pix);
  std::vector<std::uint8_t> row(static_cast<size_t>(width) * bytesPerPixel);
  for (std::uint32_t y = 0; y < height; ++y) {
    // A page that stops part way is thrown away rather than returned half drawn.
    if (!helper.Read(row.data(), row.size())) {
      pixDestroy(&pix);
      return nullptr;
    }
    l_uint32* line = pixGetData(pix) + static_cast<size_t>(y) * wpl;
    if (bytesPerPixel == 1) {
      for (std::uint32_t x = 0; x < width; ++x) SET_DATA_BYTE(line, x, row[x]);
    } else {
      // 0xAARRGGBB in, 0xRRGGBB00 out; the page is drawn on white paper.
      const auto* argb = reinterpret_cast<const std::uint32_t*>(row.data());
      for (std::uint32_t x = 0; x < width; ++x) line[x] = argb[x] << 8;
    }
  }
  return pix;
}

}  // namespace

PIX* RenderInHelper(const std::string& path, int page, double dpi) {
  Helper helper(path, page, dpi);
  if (!helper.started()) {
    SetImageError("Cannot start the PDF page reader for " + path);
    return nullptr;
  }
  PIX* pix = ReadPage(helper, path);
  if (pix) return pix;
  // Waiting for the exit status is needed here: to Read, a helper stopped for its processor time
  // looks like any other early end of file.
  if (helper.End(true))
    SetImageError("Page " + std::to_string(page + 1) + " of " + path + " took longer than " +
                  std::to_string(kPdfRenderSeconds) + " seconds to draw and was given up");
  else if (LastImageError().empty())
    SetImageError("Cannot render page " + std::to_string(page) + " of the PDF file " + path);
  return nullptr;
}

}  // namespace scankit
