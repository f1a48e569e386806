/*
 * Tells a file's format from its first bytes, whatever its extension says, and counts its pages on
 * that basis. GetFilePageCount switches on the result of GetFileFormat, then asks the TIFF or PDF
 * code for the count. A count of 0 stands for failure.
 */
#include <cstdio>
#include <cstring>
#include <memory>

#include "ImageErrorState.h"
#include "KitImage.h"
#include "PdfPages.h"
#include "TiffFiles.h"
#include "scankit/Files.h"

namespace scankit {
namespace {

bool StartsWith(const unsigned char* head, size_t size, const char* magic, size_t magicSize) {
  return size >= magicSize && std::memcmp(head, magic, magicSize) == 0;
}

}  // namespace

int GetFileFormat(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    SetImageError("Cannot open " + path);
    return FormatUnknown;
  }
  unsigned char head[8] = {};
  // A file shorter than eight bytes is no error here: n limits which signatures StartsWith may
  // compare.
  const size_t n = std::fread(head, 1, sizeof head, file.get());
  struct Magic {
    const char* bytes;
    size_t size;
    int format;
  };
  // The sizes are given because the TIFF signatures contain a zero byte, where strlen would stop.
  static const Magic magics[] = {
      {"II*\0", 4, FormatTiff},      {"MM\0*", 4, FormatTiff},        {"BM", 2, FormatBmp},
      {"\xFF\xD8\xFF", 3, FormatJpeg}, {"\x89PNG\r\n\x1A\n", 8, FormatPng}, {"\xB1\x68\xDE\x3A", 4, FormatDcx},
      {"GIF87a", 6, FormatGif},      {"GIF89a", 6, FormatGif},        {"%PDF-", 5, FormatPdf},
  };
  for (const auto& m : magics)
    if (StartsWith(head, n, m.bytes, m.size)) return m.format;
  SetImageError(n == 0 ? "The file " + path + " is empty" : "The file " + path + " is not an image the kit knows");
  return FormatUnknown;
}

int GetFilePageCount(const std::string& path) {
  QuietLeptonica();
  switch (GetFileFormat(path)) {
    case FormatTiff:
      if (const int pages = TiffPageCount(path); pages > 0) return pages;
      SetImageError("Cannot read the TIFF file " + path);
      return 0;
    case FormatPdf:
      return PdfPageCount(path);
    case FormatBmp:
    case FormatJpeg:
    case FormatPng:
    case FormatGif:
      // A GIF counts as one page however many frames it has.
      return 1;
    case FormatDcx:
      SetImageError("DCX files cannot be read");
      return 0;
    default:
      // GetFileFormat has already set the error for an unknown format.
      return 0;
  }
}

}  // namespace scankit
