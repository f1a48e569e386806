// The main window's scan loop at full size. Run: app_scan_bench (figures in
// the issue note).
// - Ten 300 dpi A4 grey feeder pages saved as JPEG (with working copy, page
//   list item and thumbnail) next to scanimage --batch --format=jpeg on the
//   same device and settings, with the working copies' temporary space.
// - 500 feeder pages from the scripted device: resident memory sampled
//   during the scan, set against what the thumbnails hold.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "ScanTestSupport.h"
#include "main/UnitMain.h"
#include "core/pages/PageBuffers.h"
#include "core/pages/UnfinishedWrites.h"
#include "paths/TemporaryFolder.h"
#include "core/scanning/PaperSizes.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include "widgets/SpinEdit64.h"

#include <cstdlib>
#include <string>

namespace {

// The position in the paper table is used directly as the index in cmb_Size, so both must list the
// sizes in the same order. Without an A4 entry the result is -1, which leaves a combo box with
// nothing selected.
int A4Index()
{
    for (int i = 0; i < quillow::kPaperSizeCount; ++i)
        if (QString::fromLatin1(quillow::PaperSizes()[i].text).trimmed() == QLatin1String("A4"))
            return i;
    return -1;
}

void SetUpA4FeederScan(const QString& destination, const char* source, const char* resolution)
{
    // Comes first, as frm_Main is read only after the program has been started.
    StartScanProgram(destination, QString::fromLatin1(source));
    Tfrm_Main* w = frm_Main;
    w->cmb_Resolution->setCurrentIndex(w->cmb_Resolution->findText(QString::fromLatin1(resolution)));
    w->cmb_Size->setCurrentIndex(A4Index());
    w->cb_ADF->setChecked(true);
}

// Picks the number from a line such as "VmRSS: 204800 kB", which gives 204800 / 1024 = 200.
// Returns 0 if the file can't be opened or has no such line.
double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void ProgramTenA4FeederPages(benchmark::State& state)
{
    QTemporaryDir destination;
    SetUpA4FeederScan(destination.path(), "Noname frontend-tester", "300");
    int pages = 0;
    for (auto _ : state) {
        // The list keeps the pages of earlier iterations, so each scan is counted by difference.
        // The check after the loop sees the last scan's count.
        const int before = frm_Main->lv_Images->count();
        frm_Main->Scan1Click();
        pages = frm_Main->lv_Images->count() - before;
    }
    if (pages != 10)
        state.SkipWithError(("pages: " + std::to_string(pages)).c_str());
    // An inverted rate is seconds per page: 3 iterations of 10 pages in 15 s give 15 / 30 = 0.5 s.
    state.counters["time_per_page"] =
        benchmark::Counter(double(state.iterations()) * 10, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    double workingBytes = 0;
    const int count = frm_Main->lv_Images->count();
    // Covers the pages of all iterations. Each size is read before its file is removed, and all of
    // it before StopScanProgram, while the list items still exist.
    for (int i = 0; i < count; ++i) {
        workingBytes += double(QFileInfo(WorkingCopyOf(frm_Main->lv_Images->item(i))).size());
        QFile::remove(WorkingCopyOf(frm_Main->lv_Images->item(i)));
    }
    // The temporary space a page takes until the window closes.
    state.counters["working_copy_KB_per_page"] = count > 0 ? workingBytes / 1024 / count : 0;
    StopScanProgram();
}

void ScanimageTenA4FeederPagesAsJpeg(benchmark::State& state)
{
    QTemporaryDir destination;
    const std::string command =
        "scanimage -d test:0 --source 'Automatic Document Feeder' --mode Gray --depth 8"
        " --resolution 300 -l 0 -t 0 -x 210 -y 297 --format=jpeg --batch='" +
        destination.filePath(QStringLiteral("page%d.jpg")).toStdString() + "' 2>/dev/null";
    for (auto _ : state) {
        // std::system returns -1 only when no child process could be started. A scanimage that
        // starts and then fails is caught by the file count below.
        if (std::system(command.c_str()) == -1)
            state.SkipWithError("scanimage did not run");
    }
    // Each batch numbers its files from the start again and overwrites the previous ones, so ten
    // files remain however many iterations ran.
    if (QDir(destination.path()).entryList(QDir::Files).size() != 10)
        state.SkipWithError("scanimage did not write ten pages");
    state.counters["time_per_page"] =
        benchmark::Counter(double(state.iterations()) * 10, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ProgramFiveHundredPagesMemory(benchmark::State& state)
{
    QTemporaryDir destination;
    SetUpA4FeederScan(destination.path(), "Quillow Scripted scanner", "75");
    // A local object that the window only points to, so it must stay alive until the last scan has
    // ended.
    ScriptedKitDevice feeder({{"feeder-sheets", "500"}});
    frm_Main->ScanDeviceOverride = &feeder;
    // Sampled as each page joins the list.
    double after50 = 0, peak = 0;
    // rowsInserted comes after the row is in the list, so count() already includes the new page.
    // The lambda refers to locals of this function, hence the explicit disconnect once the scan is
    // over.
    const QMetaObject::Connection sample =
        QObject::connect(frm_Main->lv_Images->model(), &QAbstractItemModel::rowsInserted, [&] {
            const double rss = ResidentMegabytes();
            peak = std::max(peak, rss);
            if (frm_Main->lv_Images->count() == 50)
                after50 = rss;
        });
    const double start = ResidentMegabytes();
    for (auto _ : state)
        frm_Main->Scan1Click();
    QObject::disconnect(sample);
    const int pages = frm_Main->lv_Images->count();
    const double end = ResidentMegabytes();
    state.counters["pages"] = pages;
    state.counters["rss_start_MB"] = start;
    state.counters["rss_at_50_MB"] = after50;
    state.counters["rss_end_MB"] = end;
    state.counters["rss_peak_MB"] = peak;
    // Leaves out the first 50 pages, so that one-time allocations don't blur the growth per page.
    // With 500 pages, a growth of 18 MB gives 18 * 1024 / 450 = 41 KB, to be compared with the 39
    // KB of thumbnail_KB.
    state.counters["KB_per_page_after_50"] = pages > 50 ? (end - after50) * 1024 / (pages - 50) : 0;
    // A 100 x 100 thumbnail at 32 bits.
    state.counters["thumbnail_KB"] = 100 * 100 * 4 / 1024.0;
    for (int i = 0; i < pages; ++i)
        QFile::remove(WorkingCopyOf(frm_Main->lv_Images->item(i)));
    StopScanProgram();
}

BENCHMARK(ProgramTenA4FeederPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ScanimageTenA4FeederPagesAsJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ProgramFiveHundredPagesMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Never the system's configuration: it starts network discovery.
    setenv("SANE_CONFIG_DIR", QUILLOW_BENCH_SANE_CONFIG_DIR, 1);
    // The scanimage child process inherits this and SANE_CONFIG_DIR, so both sides of the
    // comparison run with the same settings.
    setenv("LD_LIBRARY_PATH", QUILLOW_BENCH_BACKEND_DIR, 1);
    // Must precede EnsureApplication, as Qt chooses its platform when the application object is
    // made. The 0 lets a value already set by the caller win, unlike the two forced settings
    // above.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // As the program's entry does.
    quillow::KeepPageBuffersForReuse();
    quillow::RecordUnfinishedWrites(paths::PrivateTempFolder());
    EnsureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
