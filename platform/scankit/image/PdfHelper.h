#pragma once
// Runs the PDF page helper (quillow-pdf-page) and reads the page it draws.
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// How long one page may take to draw before the helper is killed, and then
// to send its pixels.
constexpr int kPdfRenderSeconds = 4;
constexpr int kPdfSendSeconds = 10;

// The page as an 8-bit grey PIX when it has no colour, else 32-bit; nullptr with the thread's error set when the
// helper failed, sent a page larger than the budget, or ran out of time.
PIX* RenderInHelper(const std::string& path, int page, double dpi);

}  // namespace scankit
