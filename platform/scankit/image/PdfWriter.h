#pragma once
// Writes PDF files page by page: each page's image is compressed and written
// as it is added (CCITT G4 for black and white, JPEG for grey and colour);
// the page tree and cross-reference table follow at Close.
#include <cstdio>
#include <string>
#include <vector>

#include "PageWriter.h"

namespace scankit {

class PdfWriter final : public PageWriter {
 public:
  PdfWriter() = default;
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  bool Open(const std::string& path) override;
  bool AddPage(PIX* pix, const WriteOptions& options) override;
  // Writes the page tree, cross-references and trailer; false when anything
  // failed since Open or no page was added.
  bool Close() override;

 private:
  bool Fail(const std::string& text);
  int BeginObject();
  bool WriteStream(const std::string& dictionary, const void* data, size_t size);

  FILE* file_ = nullptr;
  std::string path_;
  std::vector<long> offsets_;  // of object i + 1
  std::vector<int> pages_;
  bool failed_ = false;
};

}  // namespace scankit
