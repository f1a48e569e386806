// 2480 x 3508 colour pages (A4 at 300 dpi): deskewing one page with a JPEG
// final file, and importing one page from PNG, JPEG and PDF files, each
// writing a working copy, a final file and a thumbnail.
#include "TestPages.h"
#include "core/pages/ImageImport.h"
#include "core/pages/PageRewrite.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 2480;
constexpr int kHeight = 3508;
const quillow::PageSaveSettings kSettings{75, 2};

// Created on first use and deleted with its contents at program exit, so the benchmarks share one
// folder and need distinct file names in it.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Deskew(benchmark::State& state)
{
    const QString working = Folder().filePath("deskew.bmp");
    const QString final = Folder().filePath("deskew.jpg");
    // Written once, outside the timing. Later iterations therefore start from the files the
    // iteration before them left.
    pageops_test::WritePage(working, kWidth, kHeight, 24, 300);
    for (auto _ : state) {
        const QString error = quillow::DeskewPageFiles(working, final, kSettings);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(Deskew)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three captures differ only in sourceName, whose suffix goes with the format of the page that
// is imported.
void Import(benchmark::State& state, const char* sourceName)
{
    const QString source = Folder().filePath(sourceName);
    pageops_test::WritePage(source, kWidth, kHeight, 24, 300);
    QTemporaryDir destination;
    QTemporaryDir temp;
    // Counts on across iterations, so each request gets a new name: working1.bmp, then
    // working2.bmp. The copies stay in temp until the benchmark returns.
    int named = 0;
    const quillow::ImportSettings settings{destination.path(), false, {}, kSettings};
    // The first callback holds temp and named by reference, so both must outlive the import calls.
    // DoNotOptimize keeps the use of the thumbnail from being optimised away.
    const quillow::ImportCallbacks callbacks{
        [&] { return temp.filePath(QString("working%1.bmp").arg(++named)); },
        [](int, int) { return true; },
        [](const quillow::ImportedPage& page) { benchmark::DoNotOptimize(page.thumbnail.image.constBits()); }};
    for (auto _ : state) {
        const QStringList problems = quillow::ImportImageFiles({source}, settings, callbacks);
        if (!problems.isEmpty())
            state.SkipWithError(problems.first().toStdString().c_str());
    }
}
BENCHMARK_CAPTURE(Import, Png, "page.png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Import, Jpeg, "page.jpg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Import, Pdf, "page.pdf")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
