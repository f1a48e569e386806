/*
 * Writes each bitmap as one TIFF directory: AddPage picks the compression for the pixel type, sets
 * the tags, packs the rows into strips and ends the directory. libtiff's error text collects in
 * libraryError_ through the handler given at Open; Fail adds it to its message, and Close takes
 * any such text as a failure. Once failed_ is set, AddPage refuses further pages.
 */
#include "TiffWriter.h"

#include <algorithm>
#include <vector>

#include <tiffio.h>

#include "CompressionRules.h"
#include "ImageErrorState.h"
#include "KitImage.h"
#include "TiffFiles.h"

namespace scankit {
namespace {

// The result indexes options.tiffCompression: 0 for black and white, 1 for grey, 2 for colour.
int PixelTypeOf(PIX* pix) {
  switch (pixGetDepth(pix)) {
    case 1: return 0;
    case 8: return 1;
    default: return 2;
  }
}

// Zstandard compresses better and faster in strips of a megabyte than in
// libtiff's default of eight kilobytes; JPEG strips must be a multiple of the
// 16-row chroma block.
uint32_t RowsPerStrip(TIFF* tiff, int compression, int rowBytes) {
  // A row of 7650 bytes gives 137 rows per strip; a row longer than a megabyte still gets a strip
  // of its own.
  if (compression == COMPRESSION_ZSTD) return uint32_t(std::max(1, (1 << 20) / rowBytes));
  // The default is worked out from tags already set on the handle, so size, depth and compression
  // must be set before this call.
  const uint32_t rows = TIFFDefaultStripSize(tiff, 0);
  // Rounds up: 20 rows become 32, while 16 stay 16.
  return compression == COMPRESSION_JPEG ? (rows + 15) / 16 * 16 : rows;
}

}  // namespace

TiffWriter::~TiffWriter() {
  if (tiff_) TIFFClose(tiff_);
}

bool TiffWriter::Fail(const std::string& text) {
  failed_ = true;
  SetImageError(libraryError_.empty() ? text : text + " (" + libraryError_ + ")");
  return false;
}

bool TiffWriter::Open(const std::string& path) {
  path_ = path;
  tiff_ = OpenTiff(path, "w", &libraryError_);
  if (!tiff_) return Fail("Cannot create the TIFF file " + path);
  return true;
}

bool TiffWriter::AddPage(PIX* pix, const WriteOptions& options) {
  if (!tiff_ || failed_) return Fail("The TIFF file " + path_ + " is not open");
  const int depth = pixGetDepth(pix);
  const int compression = options.tiffCompression[PixelTypeOf(pix)];
  // libtiff would write CCITT codes for grey pages that no reader accepts.
  if (!CompressionSuitsPixelType(PixelTypeOf(pix), compression))
    return Fail("TIFF compression " + std::to_string(compression) + " does not suit a " + std::to_string(depth == 32 ? 24 : depth) + "-bit page");
  const int w = pixGetWidth(pix), h = pixGetHeight(pix);
  const bool colour = depth == 32;
  TIFFSetField(tiff_, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(tiff_, TIFFTAG_IMAGELENGTH, h);
  TIFFSetField(tiff_, TIFFTAG_BITSPERSAMPLE, depth == 1 ? 1 : 8);
  TIFFSetField(tiff_, TIFFTAG_SAMPLESPERPIXEL, colour ? 3 : 1);
  TIFFSetField(tiff_, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  // Must come before the JPEG quality, JPEG colour mode, Zstandard level and predictor below:
  // libtiff knows those tags only once their codec is chosen.
  TIFFSetField(tiff_, TIFFTAG_COMPRESSION, compression);
  TIFFSetField(tiff_, TIFFTAG_SUBFILETYPE, 0);
  // For one-bit pages a zero bit is white.
  int photometric = depth == 1 ? PHOTOMETRIC_MINISWHITE : colour ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
  if (compression == COMPRESSION_JPEG) {
    if (colour) photometric = PHOTOMETRIC_YCBCR;
    TIFFSetField(tiff_, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff_, TIFFTAG_JPEGQUALITY, options.jpegQuality);
    // The file stores YCbCr, but the strips are handed over as RGB; this makes libtiff convert
    // them.
    if (colour) TIFFSetField(tiff_, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  } else {
    TIFFSetField(tiff_, TIFFTAG_PHOTOMETRIC, photometric);
  }
  if (depth == 1) TIFFSetField(tiff_, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
  // With either resolution unknown, no resolution tags are written at all.
  if (pixGetXRes(pix) > 0 && pixGetYRes(pix) > 0) {
    TIFFSetField(tiff_, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff_, TIFFTAG_XRESOLUTION, static_cast<float>(pixGetXRes(pix)));
    TIFFSetField(tiff_, TIFFTAG_YRESOLUTION, static_cast<float>(pixGetYRes(pix)));
  }
  if (compression == COMPRESSION_ZSTD) {
    TIFFSetField(tiff_, TIFFTAG_ZSTD_LEVEL, 1);
    // Scanned paper is mostly runs of near-equal values: their differences
    // are runs of zeros. Bits have no differences to take.
    if (depth >= 8) TIFFSetField(tiff_, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  }
  const int rowBytes = PackedRowBytes(pix);
  const uint32_t rowsPerStrip = RowsPerStrip(tiff_, compression, rowBytes);
  TIFFSetField(tiff_, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  // One buffer serves every strip of the page.
  std::vector<std::uint8_t> strip(size_t(rowBytes) * rowsPerStrip);
  for (int top = 0, index = 0; top < h; top += int(rowsPerStrip), ++index) {
    // The last strip may be shorter: 300 rows at 137 per strip are written as 137, 137 and 26.
    const int rows = std::min(int(rowsPerStrip), h - top);
    for (int r = 0; r < rows; ++r) PackRow(pix, top + r, strip.data() + size_t(r) * size_t(rowBytes));
    if (TIFFWriteEncodedStrip(tiff_, uint32_t(index), strip.data(), tmsize_t(rows) * rowBytes) < 0)
      return Fail("Cannot write the TIFF file " + path_);
  }
  // Ends this page's directory; the tags set by the next AddPage start a new one.
  if (!TIFFWriteDirectory(tiff_)) return Fail("Cannot write the TIFF file " + path_);
  return true;
}

bool TiffWriter::Close() {
  // A repeated Close gives the first one's answer again.
  if (!tiff_) return !failed_;
  TIFFFlush(tiff_);
  // TIFFClose reports nothing, so a full disk shows only through the flush
  // error captured above.
  TIFFClose(tiff_);
  tiff_ = nullptr;
  if (!libraryError_.empty() && !failed_) return Fail("Cannot finish the TIFF file " + path_);
  return !failed_;
}

}  // namespace scankit
