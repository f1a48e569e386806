#include "glyphkit/LanguageModel.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace glyphkit {
namespace {

// The code names a file, so it is nothing but letters.
bool IsLanguageCode(const std::string& language)
{
    return language.size() == 3 &&
           std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A model is some megabytes; anything far beyond is no model of ours.
constexpr std::uintmax_t kModelSizeLimit = 200u * 1024 * 1024;

}  // namespace

std::vector<std::string> SystemModelFolders()
{
    // The engine's own variable names the one folder to use instead.
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix && *prefix)
        return {prefix};
    return {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tesseract-ocr/4.00/tessdata"};
}

std::string FindModel(const std::string& modelFolder, const std::string& language,
                      const std::vector<std::string>& systemFolders)
{
    if (!IsLanguageCode(language))
        return {};
    if (!modelFolder.empty()) {
        const auto own = std::filesystem::path(modelFolder) / (language + ".tdat");
        if (IsFile(own))
            return own.string();
    }
    for (const std::string& folder : systemFolders) {
        const auto system = std::filesystem::path(folder) / (language + ".traineddata");
        if (IsFile(system))
            return system.string();
    }
    return {};
}

std::vector<char> ReadModel(const std::string& modelFolder, const std::string& language)
{
    const std::string path = FindModel(modelFolder, language);
    std::error_code error;
    const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    if (path.empty() || size > kModelSizeLimit || error)
        return {};
    // In one read: character by character, a model took a tenth of a second.
    std::vector<char> model(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(model.data(), std::streamsize(model.size())))
        return {};
    return model;
}

std::string ModelPackage(const std::string& language)
{
    return "tesseract-ocr-" + language;
}

}  // namespace glyphkit
