// Reads each file of the hostile corpus (made at run time, see
// tests/scankit/image/HostileFiles.h) in a process of its own and prints
// what happened, the time taken and the peak memory of that process and of
// the PDF page helper it ran. The target: every file refused or read within
// 5 s and 1 GB.
//
//   scankit_hostile_corpus [folder]    (a fresh temporary folder by default)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "HostileFiles.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"

namespace {

// In the child: reads the first page and writes one line to `out`.
void ReadFirstPage(const std::string& path, int out) {
  scankit::DibHandle image = scankit::OpenImageFile(path);
  std::string line = image ? "read " + std::to_string(scankit::ImageWidth(image)) + " x " +
                                 std::to_string(scankit::ImageHeight(image)) + " x " +
                                 std::to_string(scankit::ImageBitsPerPixel(image))
                           : "refused: " + scankit::LastImageError();
  scankit::FreeImage(image);
  rusage helper{};
  getrusage(RUSAGE_CHILDREN, &helper);
  line = std::to_string(helper.ru_maxrss) + " " + line;
  (void)!write(out, line.data(), line.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::temp_directory_path() / ("quillow-hostile-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto files = WriteHostileFiles(folder.string(), true);
  std::printf("%-28s %10s %8s %9s %9s  %s\n", "file", "size", "seconds", "peak MB", "helper MB", "result");
  bool allWithin = true;
  for (const auto& file : files) {
    const std::string path = (folder / file.name).string();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      ReadFirstPage(path, pipeEnds[1]);
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const size_t space = report.find(' ');
    const double helperMb = space == std::string::npos ? 0 : std::stod(report.substr(0, space)) / 1024;
    const double peakMb = usage.ru_maxrss / 1024.0;
    const std::string result = space == std::string::npos ? "crashed (status " + std::to_string(status) + ")"
                                                          : report.substr(space + 1);
    allWithin = allWithin && space != std::string::npos && seconds < 5 && peakMb < 1024 && helperMb < 1024;
    std::printf("%-28s %10ju %8.2f %9.1f %9.1f  %s\n", file.name.c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(path)), seconds, peakMb, helperMb, result.c_str());
  }
  if (argc <= 1) std::filesystem::remove_all(folder);
  std::printf("%s\n", allWithin ? "every file refused or read within 5 s and 1 GB"
                                 : "SOME FILE TOOK LONGER THAN 5 S OR MORE THAN 1 GB");
  return allWithin ? 0 : 1;
}
