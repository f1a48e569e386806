#include "glyphkit/RecognizeToPDF.h"

#include "glyphkit/EngineThreads.h"
#include "glyphkit/LanguageModel.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/renderer.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace glyphkit {
namespace {

bool IsReadableImage(const std::string& input)
{
    l_int32 format = IFF_UNKNOWN;
    return findFileFormat(input.c_str(), &format) == 0 && format != IFF_UNKNOWN;
}

// The font the PDF's text layer is set in: the program's own, else the one
// Debian ships with the engine.
std::string FontFolder(const std::string& modelFolder)
{
    std::vector<std::string> folders{modelFolder};
    for (const std::string& folder : SystemModelFolders())
        folders.push_back(folder);
    std::error_code error;
    for (const std::string& folder : folders)
        if (std::filesystem::exists(std::filesystem::path(folder) / "pdf.ttf", error))
            return folder;
    return modelFolder;
}

// An empty hidden file beside `output`, "." + its name + ".XXXXXX.pdf", for
// the renderer to fill; its name without ".pdf" is the renderer's base name.
std::string CreateSiblingPdf(const std::string& output)
{
    const std::filesystem::path path(output);
    std::string name = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX.pdf")).string();
    const int fd = mkstemps(name.data(), 4);
    if (fd < 0)
        return {};
    close(fd);
    return name;
}

// mkstemps made the file private: a replaced file keeps its permissions, a
// new one is as readable as any other.
bool MoveOverOutput(const std::string& sibling, const std::string& output)
{
    std::error_code error;
    const auto existing = std::filesystem::status(output, error);
    const auto perms = !error && std::filesystem::is_regular_file(existing) ? existing.permissions()
                                                                            : std::filesystem::perms(0644);
    std::filesystem::permissions(sibling, perms, error);
    std::filesystem::rename(sibling, output, error);
    return !error;
}

struct EngineEnd {
    void operator()(tesseract::TessBaseAPI* api) const
    {
        api->End();
        delete api;
    }
};

struct PixFree {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixFree>;

// The pages of a multi-page TIFF, or the one page of any other image, read
// one at a time so that a long document never sits in memory whole.
class PageReader {
public:
    explicit PageReader(const std::string& input) : input_(input)
    {
        FILE* file = fopenReadStream(input.c_str());
        if (!file)
            return;
        tiff_ = fileFormatIsTiff(file) != 0;
        l_int32 count = 0;
        count_ = !tiff_ ? 1 : tiffGetCount(file, &count) == 0 ? count : 0;
        fclose(file);
    }
    int Count() const { return count_; }
    // The next page; null after the last or when it cannot be read.
    PixPtr Next()
    {
        if (read_ >= count_)
            return nullptr;
        read_++;
        PixPtr page(tiff_ ? pixReadFromMultipageTiff(input_.c_str(), &offset_) : pixRead(input_.c_str()));
        if (page && pixGetYRes(page.get()) <= 0)
            pixSetResolution(page.get(), 300, 300);  // the merge's pages are scans of about that
        return page;
    }

private:
    std::string input_;
    bool tiff_ = false;
    int count_ = 0;
    int read_ = 0;
    size_t offset_ = 0;
};

bool Cancelled(const PdfRunObserver& observer)
{
    return observer.cancel && observer.cancel->load();
}

// Every page into the renderer; a RecognizeToPdfResult, PdfWritten when all went in.
int RenderPages(tesseract::TessBaseAPI& api, PageReader& pages, tesseract::TessPDFRenderer& renderer,
                const PdfRunObserver& observer)
{
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = [](void* flag, int) { return static_cast<const std::atomic<bool>*>(flag)->load(); };
    monitor.cancel_this = const_cast<std::atomic<bool>*>(observer.cancel);
    if (!observer.cancel)
        monitor.cancel = nullptr;
    if (observer.pageDone)
        observer.pageDone(0, pages.Count());
    if (!renderer.BeginDocument(""))
        return OutputNotCreated;
    for (int done = 1; done <= pages.Count(); ++done) {
        if (Cancelled(observer))
            return PdfCancelled;
        const PixPtr page = pages.Next();
        if (!page)
            return InputUnreadable;
        api.SetImage(page.get());
        const bool recognised = api.Recognize(&monitor) == 0;
        if (Cancelled(observer))
            return PdfCancelled;
        if (!recognised)
            return OcrProcessingFailed;
        if (!renderer.AddImage(&api))
            return OutputNotCreated;
        api.Clear();
        if (observer.pageDone)
            observer.pageDone(done, pages.Count());
    }
    return renderer.EndDocument() ? PdfWritten : OutputNotCreated;
}

}  // namespace

int RecognizeToPDF(const std::string& modelFolder, const std::string& language, const std::string& input,
                   const std::string& output, const PdfRunObserver& observer)
{
    const std::vector<char> model = ReadModel(modelFolder, language);
    if (model.empty())
        return OcrInitFailed;
    // The cheap checks before the model is loaded.
    if (!IsReadableImage(input))
        return InputUnreadable;
    PageReader pages(input);
    if (pages.Count() <= 0)
        return InputUnreadable;
    const std::string sibling = CreateSiblingPdf(output);
    if (sibling.empty())
        return OutputNotCreated;
    UseOneEngineThread();
    std::unique_ptr<tesseract::TessBaseAPI, EngineEnd> api(new tesseract::TessBaseAPI);
    if (api->Init(model.data(), int(model.size()), language.c_str(), tesseract::OEM_DEFAULT, nullptr, 0, nullptr,
                  nullptr, false, nullptr) != 0) {
        std::remove(sibling.c_str());
        return OcrInitFailed;
    }
    // The library's own default reads a page as one block, which runs the
    // lines of side-by-side columns into each other.
    api->SetPageSegMode(tesseract::PSM_AUTO);
    int result = OutputNotCreated;
    {
        tesseract::TessPDFRenderer renderer(sibling.substr(0, sibling.size() - 4).c_str(),
                                            FontFolder(modelFolder).c_str(), false);
        result = RenderPages(*api, pages, renderer, observer);
        if (!renderer.happy())
            result = OutputNotCreated;
    }  // the renderer finishes its file here
    if (result == PdfWritten && !MoveOverOutput(sibling, output))
        result = OutputNotCreated;
    if (result != PdfWritten)
        std::remove(sibling.c_str());
    return result;
}

}  // namespace glyphkit
