#pragma once
// Multi-page TIFF and PDF files, written one page at a time: only the page
// being added is ever in memory. Each thread has its own file under way.
#include <string>

#include "scankit/DibHandle.h"

namespace scankit {

enum MultipageKind : int { MultipageTiff = 0, MultipagePdf = 1 };

// Results of BeginMultipageFile.
enum MultipageError : int {
  MultipageOk = 0,
  MultipageAlreadyOpen = 1,  // the thread has not ended its last file
  MultipageCannotCreate = 2,
};

// The kind used for names that end in neither .pdf nor .tif/.tiff.
void SetMultipageKind(int kind);
// Starts a file; its kind follows a .pdf, .tif or .tiff name (any case),
// otherwise the kind set last. The named file is replaced only when
// EndMultipageFile succeeds.
int BeginMultipageFile(const std::string& path);
// Writes the page with the calling thread's write options (TIFF
// compression per pixel type, JPEG quality for PDF pages).
bool AddMultipagePage(DibHandle image);
// Finishes the file; false (and no file) when it has no page or any step
// failed.
bool EndMultipageFile();

}  // namespace scankit
