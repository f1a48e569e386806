// Whole-page layout analysis of generated A4 pages: the engine's segmenter
// (one new segmenter and label image per page, as the recognition worker makes
// them) next to Tesseract's AnalyseLayout on the same pages, one thread each.
// The argument picks the page (see recipe_of): 1 to 3 ragged or justified
// columns with paragraphs, one with a picture, at 300 dpi, and two pages at
// 600 dpi. The two run page by page, one after the other, so that a change in
// the machine's load falls on both alike.
// Memory: the peak resident size is reset before each benchmark, so peak_rss_MB
// is that benchmark's peak; added_MB is what it adds to rss_before_MB (Qt,
// fonts, the pages and, for Tesseract, its loaded model). The peak of one page
// in a process of its own comes from ocr_segmenter_peak and
// ocr_tesseract_layout_peak on the pages --write-pages DIR writes (run.sh).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tesseract/baseapi.h>

#include "PagePeak.h"
#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"
#include "page_generator.h"

namespace {

using page_peak::status_mb;

// From here on the peak counts this benchmark alone.
void reset_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void report_memory(benchmark::State &state, double before)
{
    state.counters["rss_before_MB"] = before;
    state.counters["peak_rss_MB"] = status_mb("VmHWM");
    state.counters["added_MB"] = status_mb("VmHWM") - before;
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
    reset_peak();
    const double before = status_mb("VmRSS");
    int lines = 0;
    for (auto _ : state) {
        arrays::intarray labels;
        arrays::autodel<layout::ISegmentPage> segmenter(layout::create_rast_segmenter());
        segmenter->label_page(labels, grey);
        benchmark::DoNotOptimize(labels.data);
        state.PauseTiming();
        lines = text_lines_in(labels);
        state.ResumeTiming();
    }
    report_memory(state, before);
    state.counters["lines"] = lines;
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
    reset_peak();
    const double before = status_mb("VmRSS");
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
    report_memory(state, before);
    state.counters["lines"] = lines;
}

constexpr int page_count = 8;

// The pages as grey PNG files, named by index and resolution.
int write_pages(const QString &folder)
{
    for (int i = 0; i < page_count; i++) {
        const QString name = QString("%1/page-%2-%3dpi.png").arg(folder).arg(i).arg(recipe_of(i).dpi);
        if (!page(i).generated.image.save(name))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // One thread for Tesseract, as the application runs it beside other workers.
    ::setenv("OMP_THREAD_LIMIT", "1", 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--write-pages")
        return write_pages(QString::fromLocal8Bit(argv[2]));
    for (int i = 0; i < page_count; i++) {
        benchmark::RegisterBenchmark("BM_Segmenter", BM_Segmenter)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark("BM_TesseractAnalyseLayout", BM_TesseractAnalyseLayout)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
