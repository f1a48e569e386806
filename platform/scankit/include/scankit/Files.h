#pragma once
// Reading and writing image files.
#include <string>

#include "scankit/DibHandle.h"
#include "scankit/WriteOptions.h"

namespace scankit {

// File format codes, found from a file's content.
enum FileFormat : int {
  FormatUnknown = -1,
  FormatTiff = 0,
  FormatBmp = 2,
  FormatJpeg = 4,
  FormatPng = 7,
  FormatDcx = 97,
  FormatGif = 98,
  FormatPdf = 99,
};

// The format of the file's content whatever its name; FormatUnknown for an
// unreadable, empty or unrecognised file.
int GetFileFormat(const std::string& path);
// Pages in a TIFF or PDF file, 1 for the other readable formats, 0 when the
// file cannot be read.
int GetFilePageCount(const std::string& path);

// Chooses the page (from 0) the calling thread's next OpenImageFile reads;
// that call then goes back to page 0.
void SelectFilePage(int page);
// Reads a BMP, JPEG, GIF or PNG file, a TIFF page or a PDF page (rendered at
// 300 dpi, grey when the page has no colour). Returns nullptr, with
// LastImageError set, when it cannot.
DibHandle OpenImageFile(const std::string& path);

// Writes the image in the format its extension names (.bmp, .jpg, .jpeg,
// .tif, .tiff, .png, .pdf, any case). The file is replaced only once the new
// one is complete. False, with LastImageError set, on failure.
bool WriteImageFile(DibHandle image, const std::string& path, const WriteOptions& options);
// The same with the calling thread's options.
bool WriteImageFile(DibHandle image, const std::string& path);
// Writes an uncompressed BMP whatever the extension.
bool WriteBmpFile(DibHandle image, const std::string& path);
// Writes a page's working copy whatever the extension: a TIFF compressed
// without loss by Zstandard at its fastest level (see TiffZstd), which holds
// a scanned text page in a fraction of a BMP's space and is quick to write
// and read.
bool WriteWorkingCopy(DibHandle image, const std::string& path);
// Writes a copy of the image by extension; the image itself is not changed
// by any write, so this is WriteImageFile under the name callers use for it.
bool WriteImageCopy(DibHandle image, const std::string& path);

}  // namespace scankit
