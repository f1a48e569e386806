// Ten feeder pages at 300 dpi, A4, grey from SANE's test backend: through the
// kit (scanner thread, look-ahead, kit images) and through scanimage --batch
// on the same device and settings. Then 500 such pages, from the project's
// scripted device and from the test backend, with the resident memory of the
// program and of the scanner helper sampled as the pages come. Run: scankit_device_bench (the
// figures are compared in the issue note).
#include "scankit/Acquisition.h"
#include "scankit/DeviceOptions.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double kA4WidthMm = 210, kA4HeightMm = 297;
const std::string kDevice = "Noname frontend-tester";

// 300 dpi A4 grey from the feeder, every sheet, no dialogs.
void SetUpA4GreyFeeder() {
  scankit::SetHideDeviceUI(true);
  scankit::SetIndicators(false);
  scankit::SetResolution(300);
  scankit::SetPixelType(1);
  scankit::SetRegion(0, 0, kA4WidthMm / 25.4, kA4HeightMm / 25.4);
  scankit::UseFeeder(true);
  scankit::SetTransferCount(-1);
}

void KitTenFeederPages(benchmark::State& state) {
  for (auto _ : state) {
    if (!scankit::OpenSource(kDevice)) {
      state.SkipWithError(scankit::LastErrorText().c_str());
      return;
    }
    SetUpA4GreyFeeder();
    int pages = 0;
    for (;;) {
      scankit::DibHandle page = scankit::AcquireImage(nullptr);
      if (!page) break;
      ++pages;
      scankit::FreeImage(page);
      if (scankit::NoMoreImages()) break;
    }
    scankit::CloseSource();
    if (pages != 10) state.SkipWithError(("pages: " + std::to_string(pages)).c_str());
  }
}

// VmRSS of a process in megabytes; 0 when it cannot be read.
double ResidentMegabytes(const std::string& pid) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The scanner helper this process started.
std::string HelperPid() {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state, parent;
    if (stat >> pid >> name >> state >> parent && name.find("quillow-scan") != std::string::npos &&
        parent == std::to_string(::getpid()))
      return pid;
  }
  return {};
}

// 500 pages in feeder batches from `device`, resident memory of the program
// and of the scanner helper sampled after each page.
void FiveHundredPagesMemory(benchmark::State& state, const std::string& device, int batches) {
  double helperAt50 = 0, helperEnd = 0, programAt50 = 0, programEnd = 0;
  int pages = 0;
  for (auto _ : state) {
    for (int batch = 0; batch < batches; ++batch) {
      if (!scankit::OpenSource(device)) {
        state.SkipWithError(scankit::LastErrorText().c_str());
        return;
      }
      scankit::SetDeviceOption("feeder-sheets", std::to_string(500 / batches));
      SetUpA4GreyFeeder();
      const std::string helper = HelperPid();
      for (;;) {
        scankit::DibHandle page = scankit::AcquireImage(nullptr);
        if (!page) break;
        scankit::FreeImage(page);
        if (++pages == 50) {
          helperAt50 = ResidentMegabytes(helper);
          programAt50 = ResidentMegabytes("self");
        }
        helperEnd = ResidentMegabytes(helper);
        programEnd = ResidentMegabytes("self");
        if (scankit::NoMoreImages()) break;
      }
      scankit::CloseSource();
    }
  }
  if (pages != 500) state.SkipWithError(("pages: " + std::to_string(pages)).c_str());
  state.counters["helper_MB_at_50"] = helperAt50;
  state.counters["helper_MB_at_500"] = helperEnd;
  state.counters["helper_KB_per_page"] = (helperEnd - helperAt50) * 1024 / 450;
  state.counters["program_MB_at_50"] = programAt50;
  state.counters["program_MB_at_500"] = programEnd;
  state.counters["program_KB_per_page"] = (programEnd - programAt50) * 1024 / 450;
}

void ScanimageBatchTenPages(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("scankit-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string command =
      "scanimage -d test:0 --source 'Automatic Document Feeder' --mode Gray --depth 8"
      " --resolution 300 -l 0 -t 0 -x 210 -y 297 --format=pnm --batch='" +
      (folder / "page%d.pnm").string() + "' 2>/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) == -1) state.SkipWithError("scanimage did not run");
  }
  std::filesystem::remove_all(folder);
}

BENCHMARK(KitTenFeederPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ScanimageBatchTenPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// The scripted device's feeder holds all 500 sheets; the test backend's holds
// ten (it has no sheet count), so it scans 50 batches.
BENCHMARK_CAPTURE(FiveHundredPagesMemory, scripted_one_batch, "Quillow Scripted scanner", 1)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(FiveHundredPagesMemory, test_backend_fifty_batches, kDevice, 50)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Never the system's configuration: it starts network discovery.
  setenv("SANE_CONFIG_DIR", QUILLOW_BENCH_SANE_CONFIG_DIR, 1);
  setenv("LD_LIBRARY_PATH", QUILLOW_BENCH_BACKEND_DIR, 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  scankit::ShutdownKit();
  return 0;
}
