#include "core/MultipageMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Multipage.h>

#include <sys/resource.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kWidth = 2480;  // A4 at 300 dpi
constexpr int kHeight = 3508;

// `count` working copies of one colour page with soft gradients, as a scan
// of a photo page would be.
QStringList WriteWorkingCopies(const QTemporaryDir& dir, int count)
{
    scankit::DibHandle page = scankit::NewImage(kWidth, kHeight, 24);
    std::vector<std::uint8_t> row(std::size_t(kWidth) * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            row[std::size_t(x) * 3] = std::uint8_t(x / 10);
            row[std::size_t(x) * 3 + 1] = std::uint8_t(y / 14);
            row[std::size_t(x) * 3 + 2] = std::uint8_t((x + y) / 24);
        }
        scankit::SetImageRow(page, y, row.data());
    }
    scankit::SetImageResolution(page, 300, 300);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths.append(dir.filePath(QStringLiteral("page%1.bmp").arg(i)));
        scankit::WriteBmpFile(page, QFile::encodeName(paths.last()).toStdString());
    }
    scankit::FreeImage(page);
    return paths;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void Merge(benchmark::State& state, int kind, const char* name)
{
    QTemporaryDir dir;
    const int pages = int(state.range(0));
    const QStringList workingCopies = WriteWorkingCopies(dir, pages);
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const quillow::MergeOutcome outcome = quillow::WriteMultipageFile(dir.filePath(name), kind, workingCopies);
        if (outcome.status != quillow::MergeStatus::Written)
            state.SkipWithError(outcome.error.toUtf8().constData());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["ms_per_page"] = elapsed.count() / double(pages * state.iterations());
    state.counters["peak_MB_before"] = before;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["file_MB"] = double(QFile(dir.filePath(name)).size()) / 1e6;
}

void Pdf(benchmark::State& state)
{
    scankit::SetJpegQuality(75);
    Merge(state, scankit::MultipagePdf, "merged.pdf");
}

void Tiff(benchmark::State& state)
{
    Merge(state, scankit::MultipageTiff, "merged.tif");
}

BENCHMARK(Pdf)->Arg(5)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Tiff)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
