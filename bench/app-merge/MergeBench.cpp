/*
 * Times the merge of scanned pages into one PDF or TIFF and records wall time, CPU time, peak
 * memory and file size. The page is drawn in code and written as BMP working copies before any
 * clock starts, so only quillow::WriteMultipageFile is timed. Peak memory is a high-water mark of
 * the whole process, so the order in which the benchmarks run affects what the counters show. With
 * --inputs the program writes its page for other tools and runs no benchmark.
 */
#include "core/pages/MultipageMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Multipage.h>
#include <scankit/WriteOptions.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 2480;  // A4 at 300 dpi
constexpr int kHeight = 3508;

// One colour page with soft gradients, as a scan of a photo page would be.
scankit::DibHandle MakePage()
{
    // The caller owns the returned image and must release it with scankit::FreeImage.
    scankit::DibHandle page = scankit::NewImage(kWidth, kHeight, 24);
    std::vector<std::uint8_t> row(std::size_t(kWidth) * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The divisors keep each channel within a byte, so the gradients never wrap: 2479 / 10
            // = 247, 3507 / 14 = 250 and (2479 + 3507) / 24 = 249.
            row[std::size_t(x) * 3] = std::uint8_t(x / 10);
            row[std::size_t(x) * 3 + 1] = std::uint8_t(y / 14);
            row[std::size_t(x) * 3 + 2] = std::uint8_t((x + y) / 24);
        }
        scankit::SetImageRow(page, y, row.data());
    }
    scankit::SetImageResolution(page, 300, 300);
    return page;
}

// `count` working copies of the page.
QStringList WriteWorkingCopies(const QTemporaryDir& dir, int count)
{
    scankit::DibHandle page = MakePage();
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths.append(dir.filePath(QStringLiteral("page%1.bmp").arg(i)));
        scankit::WriteBmpFile(page, QFile::encodeName(paths.last()).toStdString());
    }
    scankit::FreeImage(page);
    return paths;
}

rusage Usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double PeakMegabytes()
{
    // Linux gives ru_maxrss in kilobytes, and it never falls during the life of the process.
    return double(Usage().ru_maxrss) / 1024.0;
}

// User and system time: on a loaded machine, compare CPU time with CPU time.
double CpuMilliseconds()
{
    const rusage usage = Usage();
    // Seconds and microseconds are summed apart, so no carry is needed: 0.6 s user and 0.7 s
    // system time give 1300000 / 1e3 = 1300 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void Merge(benchmark::State& state, int kind, const char* name)
{
    QTemporaryDir dir;
    const int pages = int(state.range(0));
    const QStringList workingCopies = WriteWorkingCopies(dir, pages);
    // Read after the working copies are made, so their cost is part of the baseline and not of the
    // merge.
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMilliseconds();
    for (auto _ : state) {
        const quillow::MergeOutcome outcome = quillow::WriteMultipageFile(dir.filePath(name), kind, workingCopies);
        if (outcome.status != quillow::MergeStatus::Written)
            state.SkipWithError(outcome.error.toUtf8().constData());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["ms_per_page"] = elapsed.count() / double(pages * state.iterations());
    state.counters["cpu_ms_per_page"] = (CpuMilliseconds() - cpuStart) / double(pages * state.iterations());
    state.counters["peak_MB_before"] = before;
    state.counters["peak_MB"] = PeakMegabytes();
    // Must be read while dir exists, as its destructor deletes the file. This is in units of 1e6
    // bytes, whereas the peak counters divide by 1024 twice.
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

// The page counts rise because the peak can only grow: a run shows its own need only where peak_MB
// exceeds peak_MB_before. The TIFF runs start from the peak the PDF runs left.
BENCHMARK(Pdf)->Arg(5)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Tiff)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page as the codec tools take it: the working copy (BMP) and an
// uncompressed TIFF.
void WriteInputs(const std::string& folder)
{
    scankit::DibHandle page = MakePage();
    scankit::WriteBmpFile(page, folder + "/page.bmp");
    scankit::WriteOptions uncompressed;
    uncompressed.tiffCompression[scankit::PixelColor] = scankit::TiffNone;
    scankit::WriteImageFile(page, folder + "/page.tif", uncompressed);
    scankit::FreeImage(page);
}

}  // namespace

// With --inputs DIR it only writes the page for the codec tools to be timed on.
int main(int argc, char** argv)
{
    // Checked before benchmark::Initialize, so the library never sees this option.
    if (argc == 3 && std::strcmp(argv[1], "--inputs") == 0) {
        WriteInputs(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
