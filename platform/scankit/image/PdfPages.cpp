#include "PdfPages.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include "ImageErrorState.h"

namespace scankit {
namespace {

constexpr double kRenderDpi = 300.0;
// Keeps a huge page box from asking for gigabytes of pixels.
constexpr double kMaxRenderedSide = 12000.0;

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

// A page without colour becomes grey: a third of the memory, and what a
// scanned document page is.
PIX* GreyWhenColourless(PIX* pix) {
  const int w = pixGetWidth(pix), h = pixGetHeight(pix), wpl = pixGetWpl(pix);
  const l_uint32* data = pixGetData(pix);
  for (int y = 0; y < h; ++y) {
    const l_uint32* line = data + static_cast<size_t>(y) * wpl;
    for (int x = 0; x < w; ++x) {
      const l_uint32 p = line[x] >> 8;
      if ((p >> 16) != (p & 0xff) || ((p >> 8) & 0xff) != (p & 0xff)) return pix;
    }
  }
  PIX* grey = pixConvertRGBToLuminance(pix);
  if (!grey) return pix;
  pixDestroy(&pix);
  return grey;
}

PIX* PixFromArgb(const poppler::image& image) {
  const int w = image.width(), h = image.height();
  PIX* pix = pixCreate(w, h, 32);
  if (!pix) return nullptr;
  pixSetSpp(pix, 3);
  const int wpl = pixGetWpl(pix);
  l_uint32* data = pixGetData(pix);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(image.const_data() + static_cast<size_t>(y) * image.bytes_per_row());
    l_uint32* line = data + static_cast<size_t>(y) * wpl;
    // 0xAARRGGBB in, 0xRRGGBB00 out; the page is rendered on white paper.
    for (int x = 0; x < w; ++x) line[x] = src[x] << 8;
  }
  return pix;
}

}  // namespace

int PdfPageCount(const std::string& path) {
  std::lock_guard guard(PopplerLock());
  auto doc = LoadPdf(path);
  return doc ? doc->pages() : 0;
}

PIX* RenderPdfPage(const std::string& path, int page) {
  std::lock_guard guard(PopplerLock());
  auto doc = LoadPdf(path);
  if (!doc) return nullptr;
  if (page < 0 || page >= doc->pages()) {
    SetImageError("The PDF file has no page " + std::to_string(page));
    return nullptr;
  }
  std::unique_ptr<poppler::page> p(doc->create_page(page));
  if (!p) {
    SetImageError("Cannot read page " + std::to_string(page) + " of the PDF file");
    return nullptr;
  }
  const poppler::rectf box = p->page_rect(poppler::media_box);
  const double longest = std::max(box.width(), box.height()) / 72.0;
  const double dpi = longest > 0 ? std::min(kRenderDpi, kMaxRenderedSide / longest) : kRenderDpi;
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
  renderer.set_paper_color(0xffffffff);
  renderer.set_image_format(poppler::image::format_argb32);
  const poppler::image image = renderer.render_page(p.get(), dpi, dpi);
  if (!image.is_valid() || image.width() <= 0 || image.height() <= 0) {
    SetImageError("Cannot render page " + std::to_string(page) + " of the PDF file");
    return nullptr;
  }
  PIX* pix = PixFromArgb(image);
  if (!pix) return nullptr;
  pixSetResolution(pix, static_cast<int>(dpi + 0.5), static_cast<int>(dpi + 0.5));
  return GreyWhenColourless(pix);
}

}  // namespace scankit
