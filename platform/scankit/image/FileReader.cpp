#include "ImageErrorState.h"
#include "KitImage.h"
#include "PdfPages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"

namespace scankit {
namespace {

thread_local int selectedPage = 0;

PIX* ReadPage(const std::string& path, int page) {
  const int format = GetFileFormat(path);
  switch (format) {
    case FormatTiff: return pixReadTiff(path.c_str(), page);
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
