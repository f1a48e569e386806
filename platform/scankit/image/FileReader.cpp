#include "BmpFiles.h"
#include "ImageErrorState.h"
#include "KitImage.h"
#include "PdfPages.h"
#include "TiffFiles.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"

namespace scankit {
namespace {

thread_local int selectedPage = 0;

// A 600 dpi A3 colour scan has 70 million pixels; a file claiming far more
// is refused before anything is allocated for it.
constexpr double kMaxPixels = 256e6;

bool SizeIsReadable(const std::string& path, int format, int page) {
  l_int32 w = 0, h = 0, bps = 0, spp = 0, cmap = 0, leptFormat = 0;
  // Leptonica decodes a whole BMP file to read its header.
  const auto bmp = format == FormatBmp ? ReadPlainBmpLayout(path) : std::nullopt;
  if (bmp) w = bmp->width, h = bmp->height;
  const bool read = bmp || (format == FormatTiff ? TiffPageSize(path, page, w, h)
                                                 : pixReadHeader(path.c_str(), &leptFormat, &w, &h, &bps, &spp, &cmap) == 0);
  if (!read) {
    SetImageError("Cannot read page " + std::to_string(page) + " of " + path);
    return false;
  }
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide || static_cast<double>(w) * h > kMaxPixels) {
    SetImageError("The image in " + path + " is too large (" + std::to_string(w) + " x " + std::to_string(h) + ")");
    return false;
  }
  return true;
}

PIX* ReadPage(const std::string& path, int page) {
  const int format = GetFileFormat(path);
  switch (format) {
    case FormatTiff: return SizeIsReadable(path, format, page) ? pixReadTiff(path.c_str(), page) : nullptr;
    case FormatPdf: return RenderPdfPage(path, page);
    case FormatDcx:
      SetImageError("DCX files cannot be read");
      return nullptr;
    case FormatUnknown: return nullptr;
    default:
      if (page != 0) {
        SetImageError("The file " + path + " has only one page");
        return nullptr;
      }
      if (!SizeIsReadable(path, format, page)) return nullptr;
      if (format == FormatBmp)
        if (const auto layout = ReadPlainBmpLayout(path)) return ReadPlainBmp(path, *layout);
      // Leptonica refuses damaged JPEG data rather than returning a part page.
      return pixRead(path.c_str());
  }
}

}  // namespace

void SelectFilePage(int page) { selectedPage = page; }

DibHandle OpenImageFile(const std::string& path) {
  QuietLeptonica();
  const int page = selectedPage;
  selectedPage = 0;
  SetImageError("");
  PIX* pix = NormalizeToKitDepth(ReadPage(path, page));
  if (!pix) {
    if (LastImageError().empty()) SetImageError("Cannot read page " + std::to_string(page) + " of " + path);
    return nullptr;
  }
  return WrapPix(pix);
}

}  // namespace scankit
