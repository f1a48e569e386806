#pragma once
// A file written one page at a time (TIFF and PDF), so that a multi-page
// file never needs more than the page being added in memory.
#include <string>

#include <leptonica/allheaders.h>

#include "scankit/WriteOptions.h"

namespace scankit {

class PageWriter {
 public:
  virtual ~PageWriter() = default;
  virtual bool Open(const std::string& path) = 0;
  virtual bool AddPage(PIX* pix, const WriteOptions& options) = 0;
  // Finishes the file; false when anything failed since Open.
  virtual bool Close() = 0;
};

}  // namespace scankit
