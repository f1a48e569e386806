// quillow-pdf-page <file> <page from 0> <dpi> <processor seconds>
// Draws one PDF page and writes its width, height and bytes per pixel (three
// 32-bit numbers) to stdout, then its rows: one grey byte per pixel for a
// page without colour, else 0xAARRGGBB. The program runs it as a
// separate process, so a page that never finishes or wants gigabytes is
// killed there: by SIGXCPU after the given processor time (so that a busy
// machine does not count against the page), or when memory runs out. Exit 0
// when the page was written whole.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A page within the program's budget needs far less; more is a file meant to harm.
constexpr rlim_t kMaxAddressSpace = rlim_t(1536) << 20;

bool WriteAll(const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, at, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void Silence(const std::string&, void*) {}

const std::uint32_t* Row(const poppler::image& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.const_data() + static_cast<std::size_t>(y) * image.bytes_per_row());
}

// A page without colour is sent as grey: a quarter of the bytes, and what a
// scanned document page is.
bool IsColourless(const poppler::image& image) {
  for (int y = 0; y < image.height(); ++y) {
    const std::uint32_t* row = Row(image, y);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = row[x];
      if (((p >> 16) & 0xff) != (p & 0xff) || ((p >> 8) & 0xff) != (p & 0xff)) return false;
    }
  }
  return true;
}

bool RenderPage(const std::string& path, int page, double dpi) {
  poppler::set_debug_error_function(Silence, nullptr);
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path));
  if (!doc || doc->is_locked() || page < 0 || page >= doc->pages()) return false;
  std::unique_ptr<poppler::page> p(doc->create_page(page));
  if (!p) return false;
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
  renderer.set_paper_color(0xffffffff);
  renderer.set_image_format(poppler::image::format_argb32);
  const poppler::image image = renderer.render_page(p.get(), dpi, dpi);
  if (!image.is_valid() || image.width() <= 0 || image.height() <= 0) return false;
  const bool grey = IsColourless(image);
  const std::uint32_t header[3] = {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
                                   grey ? 1u : 4u};
  if (!WriteAll(header, sizeof header)) return false;
  std::vector<std::uint8_t> greyRow(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = Row(image, y);
    if (grey) {
      for (int x = 0; x < image.width(); ++x) greyRow[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x]);
      if (!WriteAll(greyRow.data(), greyRow.size())) return false;
    } else if (!WriteAll(row, static_cast<std::size_t>(image.width()) * 4)) {
      return false;
    }
  }
  return true;
}

void Limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  setrlimit(resource, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const double dpi = std::strtod(argv[3], nullptr);
  const long seconds = std::strtol(argv[4], nullptr, 10);
  if (!(dpi > 0 && dpi <= 1200) || seconds <= 0) return 2;
  // The sanitizers reserve terabytes of address space up front.
  if (!kSanitized) Limit(RLIMIT_AS, kMaxAddressSpace, kMaxAddressSpace);
  Limit(RLIMIT_CPU, rlim_t(seconds), rlim_t(seconds) + 1);
  Limit(RLIMIT_CORE, 0, 0);
  return RenderPage(argv[1], std::atoi(argv[2]), dpi) ? 0 : 1;
}
