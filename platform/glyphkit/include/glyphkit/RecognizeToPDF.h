#pragma once
// Turning a multi-page image file into a PDF with a text layer.
#include <string>

namespace glyphkit {

enum RecognizeToPdfResult : int {
    PdfWritten = 1,
    OcrInitFailed = -1,     // no usable model for the language
    InputUnreadable = -2,
    OcrProcessingFailed = -3,
    OutputNotCreated = -4,
};

// Recognises every page of `input` (a TIFF, or any single image) with the
// model `<modelFolder>/<language>.tdat` (three lower-case letters, such as
// "eng") and writes `output`: each page's picture with the recognised text
// laid invisibly over it. A file already at `output` is replaced only when
// the new one is complete. Returns a RecognizeToPdfResult.
int RecognizeToPDF(const std::string& modelFolder, const std::string& language, const std::string& input,
                   const std::string& output);

}  // namespace glyphkit
