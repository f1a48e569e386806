#pragma once
// PDF pages through poppler-cpp. Poppler keeps process-wide state, so every
// call here holds one lock. A page is drawn in a helper process: a page that
// never finishes (a pattern of tiny steps) or takes gigabytes is abandoned
// there, and this process goes on.
#include <string>

#include <leptonica/allheaders.h>

namespace scankit {

// 0 when the file is no readable PDF.
int PdfPageCount(const std::string& path);
// The page rendered at up to 300 dpi (less for pages too large for the
// memory budget): 8-bit grey when it has no colour, else 32-bit. nullptr with
// the thread's error set when it cannot, or when the helper did not finish
// within its time.
PIX* RenderPdfPage(const std::string& path, int page);

}  // namespace scankit
