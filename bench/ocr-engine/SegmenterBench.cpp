// Whole-page layout analysis of generated A4 pages: the engine's segmenter
// (one new segmenter per page, as the recognition worker makes it) next to
// Tesseract's AnalyseLayout on the same pages, one thread each. The argument
// picks the page (see page_recipes): 1 to 3 ragged or justified columns with
// paragraphs, one with a picture, at 300 dpi, and two pages at 600 dpi.
// Peak memory: run one benchmark per process (--benchmark_filter) and compare
// peak_rss_MB with rss_before_MB (Qt, fonts, the page and, for Tesseract, its
// loaded model).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tesseract/baseapi.h>

#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"
#include "page_generator.h"

namespace {

double peak_rss_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Page {
    pagegen::GeneratedPage generated;
    arrays::bytearray grey;
};

pagegen::PageRecipe recipe_of(int index)
{
    struct Row {
        int columns;
        bool justified, picture;
        int dpi;
    };
    static const Row rows[] = {
        {1, false, false, 300}, {2, false, false, 300}, {3, false, false, 300}, {2, true, false, 300},
        {3, true, false, 300},  {1, false, true, 300},  {2, false, false, 600}, {3, true, false, 600},
    };
    const Row &row = rows[index];
    pagegen::PageRecipe recipe;
    recipe.columns = row.columns;
    recipe.justified = row.justified;
    recipe.picture = row.picture;
    recipe.dpi = row.dpi;
    recipe.paragraphs = true;
    recipe.seed = unsigned(index + 1);
    return recipe;
}

const Page &page(int index)
{
    static std::map<int, Page> pages;
    auto it = pages.find(index);
    if (it == pages.end()) {
        Page p;
        p.generated = pagegen::generate_page(recipe_of(index));
        p.grey = p.generated.to_bytearray();
        it = pages.emplace(index, std::move(p)).first;
    }
    return it->second;
}

void describe(benchmark::State &state, const Page &p, int index)
{
    const pagegen::PageRecipe recipe = recipe_of(index);
    state.SetLabel(std::to_string(recipe.columns) + (recipe.justified ? " justified" : " ragged") +
                   (recipe.picture ? " picture" : "") + " " + std::to_string(recipe.dpi) + "dpi");
    state.counters["truth_lines"] = double(p.generated.lines.size());
}

int text_lines_in(const arrays::intarray &labels)
{
    std::set<int> codes;
    for (int v : labels) {
        const int column = v >> 16, low = v & 0xffff;
        if (column >= 1 && column <= 31 && (low & 0xff00) < 0xfa00)
            codes.insert(v);
    }
    return int(codes.size());
}

void BM_Segmenter(benchmark::State &state)
{
    const Page &p = page(int(state.range(0)));
    describe(state, p, int(state.range(0)));
    arrays::bytearray grey = p.grey;
    const double before = peak_rss_mb();
    arrays::intarray labels;
    for (auto _ : state) {
        arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
        segmenter->label_page(labels, grey);
        benchmark::DoNotOptimize(labels.data);
    }
    state.counters["lines"] = text_lines_in(labels);
    state.counters["rss_before_MB"] = before;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_TesseractAnalyseLayout(benchmark::State &state)
{
    const Page &p = page(int(state.range(0)));
    describe(state, p, int(state.range(0)));
    const QImage &image = p.generated.image;
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, "eng") != 0) {
        state.SkipWithError("Tesseract has no English model");
        return;
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    const double before = peak_rss_mb();
    int lines = 0;
    for (auto _ : state) {
        api.SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
        api.SetSourceResolution(recipe_of(int(state.range(0))).dpi);
        std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
        lines = 0;
        if (it) {
            do
                lines++;
            while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    state.counters["lines"] = lines;
    state.counters["rss_before_MB"] = before;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

BENCHMARK(BM_Segmenter)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TesseractAnalyseLayout)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    // One thread for Tesseract, as the application runs it beside other workers.
    ::setenv("OMP_THREAD_LIMIT", "1", 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
