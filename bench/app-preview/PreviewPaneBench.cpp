/*
 * Times the small steps that must keep up with the mouse in a scan preview: repainting a ruler
 * after its start moves, drawing a ruler with its track mark, and moving a selection while
 * formatting its size text. The ruler benchmarks call App() first, because a widget needs a living
 * QApplication.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "widgets/TVXGraphicRuler.h"
#include "core/scanning/ScanArea.h"

namespace {

QApplication& App()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "app_preview_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// The main window's rulers at a fitted A4 preview: inches, 25 pixels between numbers.
void SetUp(TVXGraphicRuler& ruler, TRulerKind kind, QSize size)
{
    ruler.SetKind(kind);
    ruler.resize(size);
    ruler.SetMeasure(rmInch);
    ruler.SetMinPixelsPerBigStep(25);
    ruler.SetScaleFactor(2.9);
}

void BM_RulerLogicalPaint(benchmark::State& state)
{
    App();
    TVXGraphicRuler ruler;
    const bool vertical = state.range(0) != 0;
    SetUp(ruler, vertical ? rkLeft : rkTop, vertical ? QSize(21, 496) : QSize(322, 21));
    double start = 0;
    for (auto _ : state) {
        ruler.SetStartPos(start);  // one logical paint, as a scroll step makes
        start += 0.01;
    }
}
BENCHMARK(BM_RulerLogicalPaint)->Arg(0)->Arg(1);

void BM_TrackMarkRepaint(benchmark::State& state)
{
    App();
    TVXGraphicRuler ruler;
    SetUp(ruler, rkTop, QSize(322, 21));
    QImage screen(ruler.size(), QImage::Format_RGB32);
    int position = 0;
    for (auto _ : state) {
        // Runs from 0 to 299 and starts over, below the ruler's width of 322.
        ruler.Track.Position = position++ % 300;
        ruler.render(&screen);  // the copy of the bitmap and the mark only
    }
}
BENCHMARK(BM_TrackMarkRepaint);

void BM_DragStep(benchmark::State& state)
{
    const quillow::ScanRect old{100, 100, 700, 1000};
    float dx = 0;
    for (auto _ : state) {
        quillow::ScanRect next{old.Left + dx, old.Top, old.Right + dx, old.Bottom};
        next = quillow::ClampSelectionRect(old, next, quillow::DragState::Move, 850, 1169);
        benchmark::DoNotOptimize(quillow::ScanAreaSizeText(next, 100, 1));
        // dx climbs by 7 to 504, then jumps to -500. Left thus goes as low as -400 and Right as
        // high as 1204, so the clamp meets moves beyond 0 and beyond 850 as well as plain ones.
        dx = dx > 500 ? -500 : dx + 7;
    }
}
BENCHMARK(BM_DragStep);

}  // namespace

BENCHMARK_MAIN();
