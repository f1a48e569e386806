/*
 * Writes a kit image to a file in the format its caller or the target's extension asks for.
 * WriterFor turns an extension into a function, and WriteReplacing runs that function on a sibling
 * file, which is moved over the target only after the writer reports success. A failed encoding
 * therefore never reaches the target's name.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "BmpFiles.h"
#include "ImageErrorState.h"
#include "JpegFiles.h"
#include "KitImage.h"
#include "PdfWriter.h"
#include "scankit/SiblingFile.h"
#include "TiffWriter.h"
#include "scankit/Files.h"

namespace scankit {
namespace {

using Writer = std::function<bool(PIX*, const std::string&)>;

// The dot stays in the result: "Page.TIF" gives ".tif". The lambda takes unsigned char because
// tolower is undefined for negative values other than EOF.
std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Leptonica's writers return nonzero on failure, which arrives here as `failed`.
bool WriteWithLeptonica(bool failed, const std::string& path, const char* format) {
  if (failed) SetImageError(std::string("Cannot write the ") + format + " file " + path);
  return !failed;
}

// Closes the writer even when a step failed, so no file stays open.
template <class Kind>
bool WriteOnePage(PIX* pix, const std::string& path, const WriteOptions& options) {
  Kind writer;
  const bool added = writer.Open(path) && writer.AddPage(pix, options);
  // Close stands first so that it runs whatever `added` holds; the other way round, && would skip
  // it after a failed step.
  return writer.Close() && added;
}

Writer WriterFor(const std::string& extension, const WriteOptions& options) {
  if (extension == ".bmp")
    return WriteBmp;
  if (extension == ".jpg" || extension == ".jpeg")
    return [quality = options.jpegQuality](PIX* pix, const std::string& path) { return WriteJpeg(pix, path, quality); };
  if (extension == ".png")
    return [](PIX* pix, const std::string& path) { return WriteWithLeptonica(pixWritePng(path.c_str(), pix, 0.0f), path, "PNG"); };
  if (extension == ".tif" || extension == ".tiff")
    return [options](PIX* pix, const std::string& path) { return WriteOnePage<TiffWriter>(pix, path, options); };
  if (extension == ".pdf")
    return [options](PIX* pix, const std::string& path) { return WriteOnePage<PdfWriter>(pix, path, options); };
  // Becomes an empty std::function, which the caller must test before calling it.
  return nullptr;
}

// The writer is chosen beforehand, so the sibling's own name has no say in the format.
bool WriteReplacing(PIX* pix, const std::string& path, const Writer& write) {
  const std::string sibling = CreateSiblingFile(path);
  if (sibling.empty()) return false;
  if (!write(pix, sibling)) {
    DiscardSiblingFile(sibling);
    return false;
  }
  return MoveOverTarget(sibling, path);
}

}  // namespace

bool WriteImageFile(DibHandle image, const std::string& path, const WriteOptions& options) {
  QuietLeptonica();
  PIX* pix = PixOf(image);
  if (!pix) return false;
  const Writer write = WriterFor(LowerExtension(path), options);
  if (!write) {
    SetImageError("No image format is known for the name " + path);
    return false;
  }
  return WriteReplacing(pix, path, write);
}

bool WriteImageFile(DibHandle image, const std::string& path) {
  return WriteImageFile(image, path, CurrentWriteOptions());
}

bool WriteBmpFile(DibHandle image, const std::string& path) {
  QuietLeptonica();
  PIX* pix = PixOf(image);
  // Always BMP, whatever extension the path has.
  return pix && WriteReplacing(pix, path, WriterFor(".bmp", {}));
}

bool WriteWorkingCopy(DibHandle image, const std::string& path) {
  QuietLeptonica();
  PIX* pix = PixOf(image);
  WriteOptions options;
  // All three entries get the same code, so the choice does not depend on the kind of page. The
  // file is a TIFF whatever the path's extension.
  options.tiffCompression[0] = options.tiffCompression[1] = options.tiffCompression[2] = TiffZstd;
  return pix && WriteReplacing(pix, path, WriterFor(".tif", options));
}

bool WriteImageCopy(DibHandle image, const std::string& path) { return WriteImageFile(image, path); }

}  // namespace scankit
