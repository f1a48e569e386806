/*
 * Builds a PDF by hand with stdio: Open writes the header and catalog, AddPage compresses a bitmap
 * and appends three objects for it, and Close appends the page tree, cross-reference table and
 * trailer. An object's number is its position in offsets_, which BeginObject extends with the
 * current file position, so it must be called just before the object's bytes are written. Nothing
 * here clears failed_: once it is set, AddPage refuses further pages and Close skips the closing
 * tables, yet still closes the file and returns false.
 */
#include "PdfWriter.h"

#include <memory>

#include "ImageErrorState.h"
#include "JpegFiles.h"

namespace scankit {
namespace {

// Objects 1 and 2 are the catalog and the page tree; pages follow from 3.
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;

struct CompressedDataDeleter {
  void operator()(L_COMP_DATA* cid) const { l_CIDataDestroy(&cid); }
};

// Output is cut at 511 characters, so this suits only short dictionaries and content streams.
std::string Format(const char* format, auto... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// One page's image stream: G4 for black and white (through Leptonica),
// JPEG for grey and colour (straight from the page's rows).
struct PageImage {
  int width = 0, height = 0, bitsPerComponent = 8, components = 1;
  bool g4 = false, blackIs1 = false;
  std::vector<std::uint8_t> data;
};

bool CompressPage(PIX* pix, int jpegQuality, PageImage& image) {
  if (pixGetDepth(pix) != 1) {
    // A depth of 32 becomes three components, and every other depth reaching this line becomes
    // one.
    image = {pixGetWidth(pix), pixGetHeight(pix), 8, pixGetDepth(pix) == 32 ? 3 : 1, false, false, {}};
    return CompressJpeg(pix, jpegQuality, image.data);
  }
  L_COMP_DATA* raw = nullptr;
  // The zeros are the JPEG quality, which G4 does not use, and the ASCII85 flag, so the data stays
  // binary.
  if (pixGenerateCIData(pix, L_G4_ENCODE, 0, 0, &raw) != 0 || !raw) return false;
  std::unique_ptr<L_COMP_DATA, CompressedDataDeleter> cid(raw);
  image = {cid->w, cid->h, cid->bps, cid->spp, true, cid->minisblack != 0, {}};
  // Copied because cid frees its buffer when this function returns.
  image.data.assign(cid->datacomp, cid->datacomp + cid->nbytescomp);
  return true;
}

std::string ImageDictionary(const PageImage& image) {
  std::string d = Format("<< /Type /XObject /Subtype /Image /Width %d /Height %d /BitsPerComponent %d /ColorSpace /%s",
                         image.width, image.height, image.bitsPerComponent, image.components == 3 ? "DeviceRGB" : "DeviceGray");
  // K -1 selects pure two-dimensional Group 4 coding. The decoder needs Columns because its
  // default is 1728, not the image's width.
  if (image.g4)
    d += Format(" /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns %d /Rows %d%s >>", image.width, image.height,
                image.blackIs1 ? " /BlackIs1 true" : "");
  else
    d += " /Filter /DCTDecode";
  return d + Format(" /Length %zu >>", image.data.size());
}

}  // namespace

// Without a Close the file is left with no page tree or cross-reference table.
PdfWriter::~PdfWriter() {
  if (file_) std::fclose(file_);
}

bool PdfWriter::Fail(const std::string& text) {
  failed_ = true;
  SetImageError(text);
  return false;
}

int PdfWriter::BeginObject() {
  offsets_.push_back(std::ftell(file_));
  // Counted after the push, so the catalog gets 1. Open then pushes an empty slot for 2, and the
  // first page uses 3 for its image, 4 for its contents and 5 for the page itself.
  const int number = static_cast<int>(offsets_.size());
  std::fprintf(file_, "%d 0 obj\n", number);
  return number;
}

// The dictionary's Length must equal size; the newline before endstream is not part of it. Callers
// may ignore the result, since stdio's error flag stays set and AddPage tests it at the end.
bool PdfWriter::WriteStream(const std::string& dictionary, const void* data, size_t size) {
  std::fprintf(file_, "%s\nstream\n", dictionary.c_str());
  std::fwrite(data, 1, size, file_);
  std::fputs("\nendstream\nendobj\n", file_);
  return !std::ferror(file_);
}

bool PdfWriter::Open(const std::string& path) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return Fail("Cannot create the PDF file " + path);
  // The four bytes above 127 mark the file as binary for tools that would otherwise treat it as
  // text.
  std::fputs("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", file_);
  BeginObject();
  std::fprintf(file_, "<< /Type /Catalog /Pages %d 0 R >>\nendobj\n", kPageTree);
  // The page tree is written at Close; its slot is kept here.
  offsets_.push_back(0);
  return !std::ferror(file_) || Fail("Cannot write the PDF file " + path);
}

bool PdfWriter::AddPage(PIX* pix, const WriteOptions& options) {
  if (!file_ || failed_) return Fail("The PDF file " + path_ + " is not open");
  PageImage compressed;
  if (!CompressPage(pix, options.jpegQuality, compressed)) return Fail("Cannot compress a page for " + path_);
  const double xres = pixGetXRes(pix) > 0 ? pixGetXRes(pix) : 300.0;
  const double yres = pixGetYRes(pix) > 0 ? pixGetYRes(pix) : 300.0;
  // PDF units are 1/72 inch: 2480 pixels at 300 dpi give 595.2.
  const double width = compressed.width * 72.0 / xres, height = compressed.height * 72.0 / yres;

  const int image = BeginObject();
  WriteStream(ImageDictionary(compressed), compressed.data.data(), compressed.data.size());
  // An image is drawn into a unit square, so the matrix scales it to cover the whole MediaBox.
  const std::string content = Format("q %.4f 0 0 %.4f 0 0 cm /Im0 Do Q", width, height);
  const int contents = BeginObject();
  WriteStream(Format("<< /Length %zu >>", content.size()), content.data(), content.size());
  const int page = BeginObject();
  std::fprintf(file_,
               "<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %.4f %.4f] /Contents %d 0 R "
               "/Resources << /XObject << /Im0 %d 0 R >> >> >>\nendobj\n",
               kPageTree, width, height, contents, image);
  pages_.push_back(page);
  return !std::ferror(file_) || Fail("Cannot write the PDF file " + path_);
}

bool PdfWriter::Close() {
  if (!file_) return false;
  if (!failed_ && pages_.empty()) Fail("A PDF file needs at least one page");
  if (!failed_) {
    // Fills the slot reserved in Open, so the page tree can stand last in the file and still be
    // object 2.
    offsets_[kPageTree - 1] = std::ftell(file_);
    std::fprintf(file_, "%d 0 obj\n<< /Type /Pages /Count %zu /Kids [", kPageTree, pages_.size());
    for (int page : pages_) std::fprintf(file_, " %d 0 R", page);
    std::fputs(" ] >>\nendobj\n", file_);
    const long xref = std::ftell(file_);
    // The extra entry is object 0, the head of the free list. Each entry must be exactly 20 bytes,
    // hence the space before the newline.
    std::fprintf(file_, "xref\n0 %zu\n0000000000 65535 f \n", offsets_.size() + 1);
    for (long offset : offsets_) std::fprintf(file_, "%010ld 00000 n \n", offset);
    std::fprintf(file_, "trailer\n<< /Size %zu /Root %d 0 R >>\nstartxref\n%ld\n%%%%EOF\n", offsets_.size() + 1, kCatalog, xref);
  }
  // Flushed before the test because buffered bytes may fail only now, for example on a full disk.
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  std::fclose(file_);
  file_ = nullptr;
  if (!written && !failed_) Fail("Cannot write the PDF file " + path_);
  return !failed_;
}

}  // namespace scankit
