#pragma once
// Runs the PDF page helper (quillow-pdf-page) and reads the page it draws.
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// The processor time one page may take to draw before the helper is killed.
// Counted by the helper's own clock, so a busy machine does not cut short a
// page that would finish; the wall-clock wait is only a last resort.
constexpr int kPdfRenderSeconds = 4;
constexpr int kPdfWaitSeconds = 60;

// The page as an 8-bit grey PIX when it has no colour, else 32-bit; nullptr with the thread's error set when the
// helper failed, sent a page larger than the budget, or ran out of time.
PIX* RenderInHelper(const std::string& path, int page, double dpi);

}  // namespace scankit
