// Labelling and page statistics on a generated 300 dpi A4 page of two columns.
// Peak memory: run one benchmark per process (--benchmark_filter) and compare its
// peak_rss_MB with the baseline printed first (Qt, fonts and the generated page).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <cstdio>

#include "imgbase/components.h"
#include "layout/char_stats.h"
#include "page_generator.h"

namespace {

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
// freed, so a second benchmark in the same process reports at least the peak of the first.
double peak_rss_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The page is generated on the first call and kept for the whole run. main makes that call before
// the baseline, which keeps the generator out of the timings.
const arrays::bytearray &page()
{
    static const arrays::bytearray grey = [] {
        pagegen::PageRecipe recipe;
        recipe.columns = 2;
        recipe.rulings = true;
        return pagegen::generate_page(recipe).to_bytearray();
    }();
    return grey;
}

arrays::intarray ink_of(const arrays::bytearray &grey)
{
    arrays::intarray ink;
    arrays::resize_like(ink, grey);
    // Dark pixels become 1 and the rest 0: grey 127 is ink, 128 is paper.
    for (int64_t i = 0; i < grey.length(); i++)
        ink.data[i] = grey.data[i] < 128;
    return ink;
}

void report_memory(benchmark::State &state)
{
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_LabelComponents(benchmark::State &state)
{
    // label_components overwrites the array it is given, so the ink is kept apart and copied back
    // before each round. The copy is part of the measured time.
    const arrays::intarray ink = ink_of(page());
    arrays::intarray labels;
    for (auto _ : state) {
        // Refilled in place: the time of fresh pages is PageToStatistics's.
        arrays::narray_assign(labels, ink);
        benchmark::DoNotOptimize(imgbase::label_components(labels));
    }
    report_memory(state);
}

void BM_BoundingBoxes(benchmark::State &state)
{
    // Labelling is done once, outside the timing. The boxes are new in each round, so their
    // allocation is timed too.
    arrays::intarray labels = ink_of(page());
    imgbase::label_components(labels);
    for (auto _ : state) {
        arrays::rectarray boxes;
        imgbase::label_bounding_boxes(boxes, labels);
        benchmark::DoNotOptimize(boxes.data);
    }
    report_memory(state);
}

void BM_CharStats(benchmark::State &state)
{
    arrays::intarray labels = ink_of(page());
    imgbase::label_components(labels);
    arrays::rectarray boxes;
    imgbase::label_bounding_boxes(boxes, labels);
    for (auto _ : state) {
        // A fresh object per round keeps one round's classification out of the next. The
        // components are classified before the spacing is computed, the same order as in
        // BM_PageToStatistics.
        layout::CharStats stats;
        stats.classify_components(boxes);
        stats.compute_spacing();
        benchmark::DoNotOptimize(stats.xheight);
    }
    state.counters["boxes"] = double(boxes.length());
    report_memory(state);
}

// From the grey page to the statistics, as the segmenter's first steps do it.
void BM_PageToStatistics(benchmark::State &state)
{
    for (auto _ : state) {
        // Thresholding and all arrays are inside the loop, so every round also pays for allocating
        // and freeing them.
        arrays::intarray labels = ink_of(page());
        imgbase::label_components(labels);
        arrays::rectarray boxes;
        imgbase::label_bounding_boxes(boxes, labels);
        layout::CharStats stats;
        stats.classify_components(boxes);
        stats.compute_spacing();
        benchmark::DoNotOptimize(stats.xheight);
    }
    report_memory(state);
}

} // namespace

BENCHMARK(BM_PageToStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundingBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharStats)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set before that. A value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    page();
    std::fprintf(stderr, "baseline_rss_MB %.1f\n", peak_rss_mb());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
