// Ten feeder pages at 300 dpi, A4, grey from SANE's test backend: through the
// kit (scanner thread, look-ahead, kit images) and through scanimage --batch
// on the same device and settings. Run: scankit_device_bench (the figures of
// the two runs are compared in the issue note).
#include "scankit/Acquisition.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double kA4WidthMm = 210, kA4HeightMm = 297;
const std::string kDevice = "Noname frontend-tester";

void KitTenFeederPages(benchmark::State& state) {
  for (auto _ : state) {
    if (!scankit::OpenSource(kDevice)) {
      state.SkipWithError(scankit::LastErrorText().c_str());
      return;
    }
    scankit::SetHideDeviceUI(true);
    scankit::SetIndicators(false);
    scankit::SetResolution(300);
    scankit::SetPixelType(1);
    scankit::SetRegion(0, 0, kA4WidthMm / 25.4, kA4HeightMm / 25.4);
    scankit::UseFeeder(true);
    scankit::SetTransferCount(-1);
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

}  // namespace

int main(int argc, char** argv) {
  // Never the system's configuration: it starts network discovery.
  setenv("SANE_CONFIG_DIR", QUILLOW_BENCH_SANE_CONFIG_DIR, 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  scankit::ShutdownKit();
  return 0;
}
