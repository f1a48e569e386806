#include "glyphkit/RecognizeToPDF.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/renderer.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace glyphkit {
namespace {

// The font the PDF's text layer is set in; Debian ships it with the engine.
constexpr char kSystemFontFolder[] = "/usr/share/tesseract-ocr/5/tessdata";

// The code names a file in the model folder, so it is nothing but letters.
bool IsLanguageCode(const std::string& language)
{
    return language.size() == 3 &&
           std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<char> ReadModel(const std::string& modelFolder, const std::string& language)
{
    std::ifstream in(std::filesystem::path(modelFolder) / (language + ".tdat"), std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsReadableImage(const std::string& input)
{
    l_int32 format = IFF_UNKNOWN;
    return findFileFormat(input.c_str(), &format) == 0 && format != IFF_UNKNOWN;
}

std::string FontFolder(const std::string& modelFolder)
{
    return std::filesystem::exists(std::filesystem::path(modelFolder) / "pdf.ttf") ? modelFolder : kSystemFontFolder;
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

}  // namespace

int RecognizeToPDF(const std::string& modelFolder, const std::string& language, const std::string& input,
                   const std::string& output)
{
    if (!IsLanguageCode(language))
        return OcrInitFailed;
    const std::vector<char> model = ReadModel(modelFolder, language);
    if (model.empty())
        return OcrInitFailed;
    // The cheap checks before the model is loaded.
    if (!IsReadableImage(input))
        return InputUnreadable;
    const std::string sibling = CreateSiblingPdf(output);
    if (sibling.empty())
        return OutputNotCreated;
    std::unique_ptr<tesseract::TessBaseAPI, EngineEnd> api(new tesseract::TessBaseAPI);
    if (api->Init(model.data(), int(model.size()), language.c_str(), tesseract::OEM_DEFAULT, nullptr, 0, nullptr,
                  nullptr, false, nullptr) != 0) {
        std::remove(sibling.c_str());
        return OcrInitFailed;
    }
    bool processed = false;
    bool happy = false;
    {
        tesseract::TessPDFRenderer renderer(sibling.substr(0, sibling.size() - 4).c_str(),
                                            FontFolder(modelFolder).c_str(), false);
        processed = api->ProcessPages(input.c_str(), nullptr, 0, &renderer);
        happy = renderer.happy();
    }  // the renderer finishes its file here
    if (!processed || !happy) {
        std::remove(sibling.c_str());
        return happy ? OcrProcessingFailed : OutputNotCreated;
    }
    if (!MoveOverOutput(sibling, output)) {
        std::remove(sibling.c_str());
        return OutputNotCreated;
    }
    return PdfWritten;
}

}  // namespace glyphkit
