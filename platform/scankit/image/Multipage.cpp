/*
 * Builds a TIFF or PDF page by page in a working file and puts it in place of the target only when
 * the whole file succeeded. Calls go Begin, then Add for each page, then End, all on one thread,
 * since the open file and the default kind are kept per thread. One failed page spoils the file,
 * but this shows only in the result of End.
 */
#include "scankit/Multipage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "ImageErrorState.h"
#include "KitImage.h"
#include "PdfWriter.h"
#include "scankit/SiblingFile.h"
#include "TiffWriter.h"

namespace scankit {
namespace {

struct MultipageFile {
  std::unique_ptr<PageWriter> writer;
  std::string target;
  std::string sibling;
  int pages = 0;
  bool failed = false;
};

thread_local int kind = MultipageTiff;
thread_local MultipageFile current;

int KindFor(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".pdf") return MultipagePdf;
  if (ext == ".tif" || ext == ".tiff") return MultipageTiff;
  // The kind set by SetMultipageKind counts only for names whose extension decides nothing;
  // "scan.PDF" is a PDF whatever was set.
  return kind;
}

}  // namespace

void SetMultipageKind(int newKind) {
  if (newKind == MultipageTiff || newKind == MultipagePdf) kind = newKind;
}

int BeginMultipageFile(const std::string& path) {
  QuietLeptonica();
  if (current.writer) {
    SetImageError("A multi-page file is already being written: " + current.target);
    return MultipageAlreadyOpen;
  }
  MultipageFile file;
  file.target = path;
  file.sibling = CreateSiblingFile(path);
  if (file.sibling.empty()) return MultipageCannotCreate;
  if (KindFor(path) == MultipagePdf)
    file.writer = std::make_unique<PdfWriter>();
  else
    file.writer = std::make_unique<TiffWriter>();
  if (!file.writer->Open(file.sibling)) {
    file.writer.reset();
    DiscardSiblingFile(file.sibling);
    return MultipageCannotCreate;
  }
  // Stored only once the writer is open, so a failed begin leaves the thread free to try again.
  current = std::move(file);
  return MultipageOk;
}

bool AddMultipagePage(DibHandle image) {
  if (!current.writer) {
    SetImageError("No multi-page file has been begun");
    return false;
  }
  PIX* pix = PixOf(image);
  const bool added = pix && current.writer->AddPage(pix, CurrentWriteOptions());
  if (added) ++current.pages;
  // The mark stays once set, and a null image sets it as well.
  current.failed = current.failed || !added;
  return added;
}

bool EndMultipageFile() {
  if (!current.writer) {
    SetImageError("No multi-page file has been begun");
    return false;
  }
  // The thread's state is emptied before closing, so a new file can be begun whatever the outcome
  // here.
  MultipageFile file = std::move(current);
  current = MultipageFile{};
  const bool closed = file.writer->Close();
  if (file.pages == 0) SetImageError("The multi-page file " + file.target + " has no page");
  if (!closed || file.failed || file.pages == 0) {
    DiscardSiblingFile(file.sibling);
    return false;
  }
  return MoveOverTarget(file.sibling, file.target);
}

}  // namespace scankit
