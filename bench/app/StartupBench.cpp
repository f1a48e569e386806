// Start-up of the program up to the main window shown with the scanners
// listed and "Ready": windows created, kit started, SANE test backend listed,
// settings loaded. Run with the project's SANE test configuration.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void StartToReady(benchmark::State& state)
{
    EnsureApplication();
    ResetSettings();
    for (auto _ : state) {
        CreateForms({});
        frm_Main->show();
        while (frm_Main->StatusText.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        if (frm_Main->cmb_Sources->count() == 0)
            state.SkipWithError("no scanner listed: is SANE_CONFIG_DIR the test configuration?");
        StopProgram();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToReady)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same on a fresh process: the first start pays for loading the scanner
// library and its backend.
void FirstStartToReady(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        EnsureApplication();
        ResetSettings();
        CreateForms({});
        frm_Main->show();
        while (frm_Main->StatusText.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        StopProgram();
    }
}
BENCHMARK(FirstStartToReady)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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
