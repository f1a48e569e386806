// The recognition window opened on 200 listed pages (A4 at 300 dpi, grey):
// how soon the list is there and the first prepared thumbnail shows while
// the preparation runs, how long the whole preparation takes, and the memory
// the window holds per page (after preparation, and with 4000 characters of
// text on every page) next to one thumbnail and one page's text. Memory is
// counted twice: the heap blocks in use, and the resident pages, which also
// keep the gaps the workers' freed images leave in the heap.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "recognition/window/UnitRecognize.h"
#include "core/pages/Thumbnail.h"

#include <recognition/LanguageModels.h>
#include <recognition/RecognitionSession.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

constexpr int kPages = 200;
constexpr int kTextLines = 80;
constexpr int kLineLength = 50;  // 4000 characters a page

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// An A4 page at 300 dpi with rows of dark bars for words.
QString WriteWorkingCopy()
{
    QImage page(2480, 3508, QImage::Format_Grayscale8);
    page.fill(255);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    QPainter painter(&page);
    for (int y = 300; y < 3200; y += 60)
        for (int x = 250; x < 2200; x += 160)
            painter.fillRect(x, y, 40 + (x * 7 + y) % 100, 30, Qt::black);
    painter.end();
    const QString path = Folder().filePath(QStringLiteral("working.bmp"));
    page.save(path);
    return path;
}

void ListPages(int count)
{
    const QString working = WriteWorkingCopy();  // closing the main window deletes it
    const quillow::Thumbnail thumbnail = quillow::MakeThumbnail(working);
    for (int i = 0; i < count; ++i) {
        const QString caption = QStringLiteral("Scan_%1.jpg").arg(i, 3, 10, QChar(u'0'));
        frm_Main->NewImageItem(working, caption, Folder().filePath(caption), 1234.5, thumbnail);
    }
    QCoreApplication::processEvents();
}

void StartProgramWithModel()
{
    EnsureApplication();
    ResetSettings();
    CreateWindowsUnshown();
    const QDir models(recognition::DefaultModelFolder());
    models.mkpath(QStringLiteral("."));
    QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                models.filePath(QStringLiteral("eng.tdat")));
}

void OpenAndWaitForPreparation()
{
    frm_Recognize->show();
    const auto& session = frm_Recognize->Session();
    while (session.BatchRunning() || session.PreparedCount() < session.PageCount())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

long ResidentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Memory {
    double resident;  // pages of the process in memory
    double held;      // bytes of live heap blocks: what the program holds, without the heap's free gaps
};

Memory Measure()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {double(ResidentBytes()), double(heap.uordblks + heap.hblkhd)};
}

void OpenWindowOn200Pages(benchmark::State& state)
{
    StartProgramWithModel();
    // First use of the kit, the workers, the progress dialog and the list's painting.
    ListPages(2);
    OpenAndWaitForPreparation();
    frm_Recognize->reject();
    frm_Main->lv_Images->clear();
    ListPages(kPages);
    const Memory before = Measure();

    auto& session = frm_Recognize->Session();
    QElapsedTimer clock;
    double listedMs = -1, firstThumbnailMs = -1;
    int preparedWhenListed = -1;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (listedMs < 0 && frm_Recognize->lv_ImagesOCR->count() == kPages) {
            listedMs = double(clock.nsecsElapsed()) / 1e6;
            preparedWhenListed = session.PreparedCount();
        }
        if (firstThumbnailMs < 0 && session.PreparedCount() > 0)
            firstThumbnailMs = double(clock.nsecsElapsed()) / 1e6;
    });
    for (auto _ : state) {
        clock.start();
        sampler.start(5);
        OpenAndWaitForPreparation();
        sampler.stop();
    }
    const double preparedS = double(clock.nsecsElapsed()) / 1e9;
    const Memory prepared = Measure();

    for (int i = 0; i < kPages; ++i) {
        QStringList text;  // every line its own, nothing shared
        for (int k = 0; k < kTextLines; ++k)
            text.append(QStringLiteral("%1 %2 ").arg(i).arg(k).leftJustified(kLineLength, u'x'));
        session.SetText(i, text);
    }
    const Memory withText = Measure();

    const QImage thumbnail = session.Page(0).thumbnail;

    state.counters["listed_ms"] = listedMs;
    state.counters["prepared_when_listed"] = preparedWhenListed;
    state.counters["first_thumbnail_ms"] = firstThumbnailMs;
    state.counters["all_prepared_s"] = preparedS;
    state.counters["held_per_page"] = (prepared.held - before.held) / kPages;
    state.counters["resident_per_page"] = (prepared.resident - before.resident) / kPages;
    state.counters["thumbnail_bytes"] = double(thumbnail.sizeInBytes());
    state.counters["held_per_page_with_text"] = (withText.held - before.held) / kPages;
    state.counters["resident_per_page_with_text"] = (withText.resident - before.resident) / kPages;
    state.counters["text_bytes"] = double(kTextLines * kLineLength * sizeof(QChar));
    frm_Recognize->reject();
    StopProgram();
}
BENCHMARK(OpenWindowOn200Pages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SANE_CONFIG_DIR", QUILLOW_BENCH_SANE_CONFIG_DIR, 0);
    setenv("OMP_THREAD_LIMIT", "1", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
