#pragma once
// Where the engine finds the model of a language: the program's own model
// folder first, then the models the system's packages installed.
#include <string>
#include <vector>

namespace glyphkit {

// The folders Debian's tesseract-ocr-<language> packages install into, or
// the one folder TESSDATA_PREFIX names when it is set.
std::vector<std::string> SystemModelFolders();

// The model file for `language` (three lower-case letters): the program's
// <modelFolder>/<language>.tdat, else <folder>/<language>.traineddata of the
// first system folder that has it; empty when there is none or the code is
// not three letters.
std::string FindModel(const std::string& modelFolder, const std::string& language,
                      const std::vector<std::string>& systemFolders = SystemModelFolders());

// The found model's bytes; empty when there is none.
std::vector<char> ReadModel(const std::string& modelFolder, const std::string& language);

// The Debian package that provides the model, such as "tesseract-ocr-deu".
std::string ModelPackage(const std::string& language);

}  // namespace glyphkit
