#include "JpegFiles.h"

#include <csetjmp>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "ImageErrorState.h"
#include "KitImage.h"

namespace scankit {
namespace {

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr, int) {}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct PixDeleter {
  void operator()(PIX* pix) const { pixDestroy(&pix); }
};

// libjpeg leaves through longjmp on an error, so nothing here has a
// destructor; `row` holds one packed row of a grey page (colour rows go to
// libjpeg as they lie in the page: Leptonica's words are X,B,G,R bytes in
// memory). `destination` installs libjpeg's output. Empty when written,
// else why not.
std::string Compress(PIX* pix, const std::function<void(j_compress_ptr)>& destination, int quality, std::uint8_t* row) {
  jpeg_compress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.emit_message = IgnoreJpegMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return errors.message;
  }
  jpeg_create_compress(&info);
  destination(&info);
  info.image_width = JDIMENSION(pixGetWidth(pix));
  info.image_height = JDIMENSION(pixGetHeight(pix));
  const bool colour = pixGetDepth(pix) == 32;
  info.input_components = colour ? 4 : 1;
  info.in_color_space = colour ? JCS_EXT_XBGR : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (pixGetXRes(pix) > 0 && pixGetYRes(pix) > 0) {
    info.density_unit = 1;  // dots per inch
    info.X_density = UINT16(pixGetXRes(pix));
    info.Y_density = UINT16(pixGetYRes(pix));
  }
  jpeg_start_compress(&info, TRUE);
  const l_uint32* data = pixGetData(pix);
  const size_t wpl = size_t(pixGetWpl(pix));
  JSAMPROW rows[1] = {row};
  while (info.next_scanline < info.image_height) {
    if (colour)
      rows[0] = reinterpret_cast<JSAMPROW>(const_cast<l_uint32*>(data + info.next_scanline * wpl));
    else
      PackRow(pix, int(info.next_scanline), row);
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return {};
}

// One-bit pages are compressed as grey; `grey` keeps the converted page.
PIX* CompressiblePage(PIX* pix, std::unique_ptr<PIX, PixDeleter>& grey) {
  if (pixGetDepth(pix) != 1) return pix;
  grey.reset(pixConvert1To8(nullptr, pix, 255, 0));
  return grey.get();
}

}  // namespace

bool WriteJpeg(PIX* pix, const std::string& path, int quality) {
  std::unique_ptr<PIX, PixDeleter> grey;
  pix = CompressiblePage(pix, grey);
  if (!pix) {
    SetImageError("Cannot write the JPEG file " + path + ": out of memory");
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    SetImageError("Cannot write the JPEG file " + path);
    return false;
  }
  std::vector<std::uint8_t> row(size_t(PackedRowBytes(pix)));
  std::string error = Compress(pix, [&file](j_compress_ptr info) { jpeg_stdio_dest(info, file.get()); }, quality, row.data());
  if (error.empty() && std::fflush(file.get()) != 0) error = "the disk refused the data";
  if (!error.empty()) SetImageError("Cannot write the JPEG file " + path + ": " + error);
  return error.empty();
}

bool CompressJpeg(PIX* pix, int quality, std::vector<std::uint8_t>& out) {
  std::unique_ptr<PIX, PixDeleter> grey;
  pix = CompressiblePage(pix, grey);
  if (!pix) {
    SetImageError("Cannot compress a page: out of memory");
    return false;
  }
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<std::uint8_t> row(size_t(PackedRowBytes(pix)));
  const std::string error =
      Compress(pix, [&](j_compress_ptr info) { jpeg_mem_dest(info, &buffer, &size); }, quality, row.data());
  // libjpeg owns the buffer it grew; it is freed whatever happened.
  if (error.empty()) out.assign(buffer, buffer + size);
  std::free(buffer);
  if (!error.empty()) SetImageError("Cannot compress a page: " + error);
  return error.empty();
}

}  // namespace scankit
