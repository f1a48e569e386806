// Peak memory of Tesseract's layout analysis on one page file, one thread
// (see PagePeak.h). Without a language Tesseract loads no model, as
// InitForAnalysePage allows; with one it starts as the benchmark does.
//
//   ocr_tesseract_layout_peak PAGE DPI [LANGUAGE]
#include <memory>

#include <tesseract/baseapi.h>

#include "PagePeak.h"

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: ocr_tesseract_layout_peak PAGE DPI [LANGUAGE]\n", stderr);
        return 2;
    }
    ::setenv("OMP_THREAD_LIMIT", "1", 0);
    PIX *grey = page_peak::read_grey(argv[1]);
    const char *language = argc == 4 ? argv[3] : nullptr;
    tesseract::TessBaseAPI api;
    if (!language)
        api.InitForAnalysePage();
    else if (api.Init(nullptr, language) != 0)
        return 1;
    api.SetPageSegMode(tesseract::PSM_AUTO);
    const double before = page_peak::start_measuring();
    api.SetImage(grey);
    api.SetSourceResolution(std::atoi(argv[2]));
    int lines = 0;
    std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    if (it) {
        do
            lines++;
        while (it->Next(tesseract::RIL_TEXTLINE));
    }
    page_peak::report(language ? "tesseract+model" : "tesseract", lines, before);
    pixDestroy(&grey);
    return 0;
}
