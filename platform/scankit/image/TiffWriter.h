#pragma once
// Writes TIFF files page by page with libtiff: each page goes to the file as
// it is added, so a multi-page file never holds more than one page in memory.
#include <string>

#include "PageWriter.h"


typedef struct tiff TIFF;

namespace scankit {

class TiffWriter final : public PageWriter {
 public:
  TiffWriter() = default;
  ~TiffWriter();
  TiffWriter(const TiffWriter&) = delete;
  TiffWriter& operator=(const TiffWriter&) = delete;

  bool Open(const std::string& path) override;
  // Compresses with the options' code for the page's pixel type.
  bool AddPage(PIX* pix, const WriteOptions& options) override;
  // Flushes and closes; false when anything failed since Open.
  bool Close() override;

 private:
  bool Fail(const std::string& text);

  TIFF* tiff_ = nullptr;
  std::string path_;
  std::string libraryError_;
  bool failed_ = false;
};

}  // namespace scankit
