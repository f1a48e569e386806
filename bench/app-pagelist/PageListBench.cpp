// The page list as a long feeder run fills it: adding a page (thumbnail from
// an 850 x 1100 colour working copy, item, layout and paint of the list) with
// 1 and with 200 pages already listed, and the memory the list holds per page
// after 200 pages next to the size of one thumbnail.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "core/pages/Thumbnail.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <scankit/Files.h>
#include <scankit/Images.h>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kPageWidth = 850;
constexpr int kPageHeight = 1100;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

const QString& WorkingCopy()
{
    static const QString path = Folder().filePath("working.bmp");
    return path;
}

// One working copy, read again for every page as the scan loop would read
// each new one. Written anew for every window: closing the window deletes
// the working copies of its pages.
void WriteWorkingCopy()
{
    scankit::DibHandle image = scankit::NewImage(kPageWidth, kPageHeight, 24);
    std::vector<std::uint8_t> row(std::size_t(kPageWidth) * 3);
    for (int y = 0; y < kPageHeight; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = std::uint8_t((i + std::size_t(y)) * 7);
        scankit::SetImageRow(image, y, row.data());
    }
    scankit::WriteBmpFile(image, QFile::encodeName(WorkingCopy()).toStdString());
    scankit::FreeImage(image);
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void AddPage(int number)
{
    const QString caption = QStringLiteral("Scan_%1.jpg").arg(number, 3, 10, QChar(u'0'));
    frm_Main->NewImageItem(WorkingCopy(), caption, Folder().filePath(caption), 345.67, quillow::MakeThumbnail(WorkingCopy()));
    Settle();
}

void OpenWindow()
{
    EnsureApplication();
    ResetSettings();
    CreateForms({});
    frm_Main->show();
    Settle();
    WriteWorkingCopy();
}

long ResidentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void AddPageToList(benchmark::State& state)
{
    OpenWindow();
    const int listed = int(state.range(0));
    for (int i = 0; i < listed; ++i)
        AddPage(i);
    for (auto _ : state) {
        AddPage(listed);
        state.PauseTiming();
        delete frm_Main->lv_Images->takeItem(listed);
        Settle();
        state.ResumeTiming();
    }
    StopProgram();
}
BENCHMARK(AddPageToList)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(50);

void MemoryPerPage(benchmark::State& state)
{
    OpenWindow();
    AddPage(0);  // first use of the kit, the list and its painting
    constexpr int kPages = 200;
    malloc_trim(0);
    const long before = ResidentBytes();
    for (auto _ : state) {
        for (int i = 1; i <= kPages; ++i)
            AddPage(i);
    }
    malloc_trim(0);
    const long after = ResidentBytes();
    const QImage thumbnail = frm_Main->il_Files.first().toImage();
    if (thumbnail.isNull())
        state.SkipWithError("no thumbnail made");
    state.counters["bytes_per_page"] = double(after - before) / kPages;
    state.counters["thumbnail_bytes"] = double(thumbnail.sizeInBytes());
    StopProgram();
}
BENCHMARK(MemoryPerPage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SANE_CONFIG_DIR", QUILLOW_BENCH_SANE_CONFIG_DIR, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
