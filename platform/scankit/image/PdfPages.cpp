#include "PdfPages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include "ImageBudget.h"
#include "ImageErrorState.h"
#include "PdfHelper.h"

namespace scankit {
namespace {

constexpr double kRenderDpi = 300.0;
// A3 at 300 dpi. A larger page is drawn at a lower resolution, which keeps
// its pixels within the memory budget and its drawing within its time.
constexpr double kMaxPagePixels = 17.5e6;

std::mutex& PopplerLock() {
  static std::mutex lock;
  return lock;
}

void Silence(const std::string&, void*) {}

std::unique_ptr<poppler::document> LoadPdf(const std::string& path) {
  static std::once_flag once;
  std::call_once(once, [] { poppler::set_debug_error_function(Silence, nullptr); });
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path));
  if (!doc) {
    SetImageError("Cannot read the PDF file " + path);
    return nullptr;
  }
  if (doc->is_locked()) {
    SetImageError("The PDF file " + path + " is protected by a password");
    return nullptr;
  }
  return doc;
}

// The page box in inches, checked in this process: loading the document is
// quick whatever it holds; drawing the page is not.
bool PageSizeInches(const std::string& path, int page, double& width, double& height) {
  std::lock_guard guard(PopplerLock());
  auto doc = LoadPdf(path);
  if (!doc) return false;
  if (page < 0 || page >= doc->pages()) {
    SetImageError("The PDF file has no page " + std::to_string(page));
    return false;
  }
  std::unique_ptr<poppler::page> p(doc->create_page(page));
  if (!p) {
    SetImageError("Cannot read page " + std::to_string(page) + " of the PDF file");
    return false;
  }
  const poppler::rectf box = p->page_rect(poppler::media_box);
  width = box.width() / 72.0;
  height = box.height() / 72.0;
  return true;
}

// 300 dpi, or less for a page larger than kMaxPagePixels.
double RenderDpi(double widthInches, double heightInches) {
  const double maxPixels = kMaxPagePixels;
  const double pixelsAt300 = widthInches * heightInches * kRenderDpi * kRenderDpi;
  return pixelsAt300 > maxPixels ? kRenderDpi * std::sqrt(maxPixels / pixelsAt300) : kRenderDpi;
}

}  // namespace

int PdfPageCount(const std::string& path) {
  std::lock_guard guard(PopplerLock());
  auto doc = LoadPdf(path);
  return doc ? doc->pages() : 0;
}

PIX* RenderPdfPage(const std::string& path, int page) {
  double widthInches = 0, heightInches = 0;
  if (!PageSizeInches(path, page, widthInches, heightInches)) return nullptr;
  const double dpi = RenderDpi(widthInches, heightInches);
  const long long width = std::llround(widthInches * dpi), height = std::llround(heightInches * dpi);
  if (!FitsBudget(path, {width, height, 32})) return nullptr;
  PIX* pix = RenderInHelper(path, page, dpi);
  if (!pix) return nullptr;
  pixSetResolution(pix, static_cast<int>(dpi + 0.5), static_cast<int>(dpi + 0.5));
  return pix;
}

}  // namespace scankit
