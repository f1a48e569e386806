// Two 2480 x 3508 colour pages (A4 at 300 dpi) with JPEG final files: the
// preview window paging from one to the other, and a crop and a quarter
// turn of one page, each rewriting its working copy and final file.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "PageImages.h"
#include "main/UnitMain.h"
#include "preview/UnitPreview.h"
#include "core/pages/PageRewrite.h"
#include "core/pages/Thumbnail.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 2480;
constexpr int kHeight = 3508;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Paging(benchmark::State& state)
{
    EnsureApplication();
    ResetSettings();
    CreateForms({});
    for (const char* name : {"one.jpg", "two.jpg"}) {
        const PagePaths page = MakePageFiles(Folder().path(), name, kWidth, kHeight);
        frm_Main->NewImageItem(page.working, name, page.final, 1.0, quillow::MakeThumbnail(page.working));
    }
    Tfrm_Preview* preview = frm_Preview;
    preview->PageIndex = 0;
    preview->show();
    preview->ShowListPage();
    for (auto _ : state) {
        preview->PageIndex = 1 - preview->PageIndex;
        preview->ShowListPage();
    }
    preview->reject();
    DestroyForms();
}
BENCHMARK(Paging)->Unit(benchmark::kMillisecond)->UseRealTime();

void Edit(benchmark::State& state, bool crop)
{
    EnsureApplication();
    const PagePaths page = MakePageFiles(Folder().path(), "edit.jpg", kWidth, kHeight);
    const quillow::PageSaveSettings settings{75, 2};
    int turns = 1;
    for (auto _ : state) {
        const QString error = crop ? quillow::CropPageFiles(page.working, page.final, {0, 0, kWidth, kHeight}, settings)
                                   : quillow::TurnPageFiles(page.working, page.final, turns = -turns, settings);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK_CAPTURE(Edit, Crop, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Edit, Turn, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
