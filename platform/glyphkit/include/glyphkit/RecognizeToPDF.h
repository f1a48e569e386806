#pragma once
// Turning a multi-page image file into a PDF with a text layer.
#include <atomic>
#include <functional>
#include <string>

namespace glyphkit {

enum RecognizeToPdfResult : int {
    PdfWritten = 1,
    OcrInitFailed = -1,     // no usable model for the language
    InputUnreadable = -2,
    OcrProcessingFailed = -3,
    OutputNotCreated = -4,
    PdfCancelled = -5,
};

// What a caller sees of a run from another thread.
struct PdfRunObserver {
    // Told the page count before the first page, then after every page.
    std::function<void(int pagesDone, int pageCount)> pageDone;
    // Polled between pages and while a page is recognised; true ends the run.
    const std::atomic<bool>* cancel = nullptr;
};

// Recognises every page of `input` (a TIFF, or any single image) with the
// model for `language` (three lower-case letters, such as "eng"; found by
// FindModel) and writes `output`: each page's picture with the recognised
// text laid invisibly over it, in the engine's automatic page layout so that
// columns read one after the other. An input without a page is unreadable. A
// file already at `output` is replaced only when the new one is complete.
// Returns a RecognizeToPdfResult.
int RecognizeToPDF(const std::string& modelFolder, const std::string& language, const std::string& input,
                   const std::string& output, const PdfRunObserver& observer = {});

}  // namespace glyphkit
