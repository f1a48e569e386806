/*
 * Opens one page of an image file as a kit image. SelectFilePage stores a page number for the
 * calling thread, and the next OpenImageFile on that thread uses it up. ReadPage picks a decoder
 * by the file's content; except for PDF pages, the size in the header must fit the memory budget
 * before that decoder runs.
 */
#include "BmpFiles.h"
#include "BmpRle.h"
#include "ImageBudget.h"
#include "ImageErrorState.h"
#include "KitImage.h"
#include "PdfPages.h"
#include "TiffFiles.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"

namespace scankit {
namespace {

thread_local int selectedPage = 0;

// The picture's size and depth from the file's header, checked against the
// memory budget before any pixel is decoded.
bool SizeIsReadable(const std::string& path, int format, int page) {
  DecodedShape shape;
  bool read = false;
  if (format == FormatTiff) {
    TiffPageShape tiff;
    read = TiffPageShapeOf(path, page, tiff);
    shape = {tiff.width, tiff.height, DecodedBits(tiff.bitsPerSample, tiff.samplesPerPixel, tiff.palette)};
  } else if (format == FormatGif) {
    read = GifShape(path, shape);
  } else if (format == FormatBmp) {
    read = BmpShape(path, shape);
  } else {
    l_int32 w = 0, h = 0, bps = 0, spp = 0, cmap = 0, leptFormat = 0;
    // pixReadHeader returns 0 on success.
    read = pixReadHeader(path.c_str(), &leptFormat, &w, &h, &bps, &spp, &cmap) == 0;
    shape = {w, h, DecodedBits(bps, spp, cmap != 0)};
  }
  if (!read) {
    SetImageError("Cannot read page " + std::to_string(page) + " of " + path);
    return false;
  }
  return FitsBudget(path, shape);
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
      // Pages count from 0, so these single-page formats accept no other number.
      if (page != 0) {
        SetImageError("The file " + path + " has only one page");
        return nullptr;
      }
      if (!SizeIsReadable(path, format, page)) return nullptr;
      if (format == FormatBmp) {
        // The plain reader comes first, then the run-length one; a BMP that neither layout
        // function accepts falls through to Leptonica.
        if (const auto layout = ReadPlainBmpLayout(path)) return ReadPlainBmp(path, *layout);
        if (const auto layout = ReadRleBmpLayout(path)) return ReadRleBmp(path, *layout);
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
  // Reset before reading, so that a failed open does not leave its page number to the next file.
  selectedPage = 0;
  // Cleared so that an old message is not taken for this file's; the general message below is set
  // only when no reader left its own.
  SetImageError("");
  PIX* pix = NormalizeToKitDepth(ReadPage(path, page));
  if (!pix) {
    if (LastImageError().empty()) SetImageError("Cannot read page " + std::to_string(page) + " of " + path);
    return nullptr;
  }
  return WrapPix(pix);
}

}  // namespace scankit
