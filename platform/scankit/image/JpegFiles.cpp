#include "JpegFiles.h"

#include <csetjmp>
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
// destructor; `row` holds one packed row of the page. Empty when written,
// else why not.
std::string Compress(PIX* pix, std::FILE* file, int quality, std::uint8_t* row) {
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
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(pixGetWidth(pix));
  info.image_height = JDIMENSION(pixGetHeight(pix));
  const bool colour = pixGetDepth(pix) == 32;
  info.input_components = colour ? 3 : 1;
  info.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (pixGetXRes(pix) > 0 && pixGetYRes(pix) > 0) {
    info.density_unit = 1;  // dots per inch
    info.X_density = UINT16(pixGetXRes(pix));
    info.Y_density = UINT16(pixGetYRes(pix));
  }
  jpeg_start_compress(&info, TRUE);
  JSAMPROW rows[1] = {row};
  while (info.next_scanline < info.image_height) {
    PackRow(pix, int(info.next_scanline), row);
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return {};
}

}  // namespace

bool WriteJpeg(PIX* pix, const std::string& path, int quality) {
  std::unique_ptr<PIX, PixDeleter> grey;
  if (pixGetDepth(pix) == 1) {
    grey.reset(pixConvert1To8(nullptr, pix, 255, 0));
    if (!grey) {
      SetImageError("Cannot write the JPEG file " + path + ": out of memory");
      return false;
    }
    pix = grey.get();
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    SetImageError("Cannot write the JPEG file " + path);
    return false;
  }
  std::vector<std::uint8_t> row(size_t(PackedRowBytes(pix)));
  std::string error = Compress(pix, file.get(), quality, row.data());
  if (error.empty() && std::fflush(file.get()) != 0) error = "the disk refused the data";
  if (!error.empty()) SetImageError("Cannot write the JPEG file " + path + ": " + error);
  return error.empty();
}

}  // namespace scankit
