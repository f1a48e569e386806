/*
 * Builds small picture and PDF files in memory and writes them to a folder, most of them claiming
 * far more pixels than their data holds. WriteHostileFiles calls a builder for each format and
 * pairs the file's name with the outcome expected of a reader. The builders join bytes by hand
 * through the little- and big-endian helpers; zlib deflates the PNG and PDF picture data, and
 * libjpeg makes the JPEG that is then edited. The builders share no state, so files can be added
 * in any order.
 */
#include "HostileFiles.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The braces make a string of exactly two characters, so zero bytes are kept. 16000 is 0x3E80 and
// comes out as 80 3E; bits above the sixteenth are dropped.
std::string Le16(unsigned v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Le32(unsigned v) { return Le16(v & 0xffff) + Le16(v >> 16); }
std::string Be16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string Be32(unsigned v) { return Be16(v >> 16) + Be16(v & 0xffff); }

// Binary mode keeps newline bytes as they are, which the PDF offsets depend on. The temporary
// stream closes at the end of the statement, so the file is on disk on return.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// `rows` rows of `rowBytes` zero bytes, each led by a zero filter byte when
// `filterBytes`, deflated.
std::string DeflatedZeros(std::uint64_t rows, std::uint64_t rowBytes, bool filterBytes) {
  // Zeroed allocator fields make zlib use its own default allocator.
  z_stream z{};
  deflateInit(&z, 9);
  // One row is fed again and again, so 16000 rows of 16000 bytes never need 256 MB of memory here.
  const std::vector<unsigned char> row(rowBytes + (filterBytes ? 1 : 0), 0);
  std::string out;
  std::vector<unsigned char> buffer(1 << 16);
  // Runs one pass more than there are rows: the extra pass gives no input and finishes the stream,
  // so even zero rows yield a complete one.
  for (std::uint64_t r = 0; r <= rows; ++r) {
    const bool last = r == rows;
    z.next_in = const_cast<unsigned char*>(row.data());
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // A full output buffer may mean that deflate holds more, so it is called again until some room
    // is left over.
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

std::string PngChunk(const std::string& type, const std::string& data) {
  // The checksum covers the type and the data, while the length in front counts the data alone.
  const std::string body = type + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return Be32(static_cast<unsigned>(data.size())) + body + Be32(static_cast<unsigned>(crc));
}

// colourType 0: grey, 2: RGB. `dataRows` rows of real (blank) data follow.
std::string Png(unsigned width, unsigned height, int colourType, unsigned dataRows) {
  // IHDR is 13 bytes: two 4-byte sizes, then depth 8, the colour type and three zeros for
  // compression, filter and interlace.
  const std::string ihdr = Be32(width) + Be32(height) + std::string{8, static_cast<char>(colourType), 0, 0, 0};
  const unsigned channels = colourType == 2 ? 3 : 1;
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) +
         PngChunk("IDAT", DeflatedZeros(dataRows, std::uint64_t(width) * channels, true)) + PngChunk("IEND", "");
}

// An uncompressed TIFF that claims width x height pixels but holds none.
std::string Tiff(unsigned width, unsigned height, unsigned samples) {
  struct Entry {
    unsigned tag, type, value;
  };
  // TIFF wants the tags in ascending order. The strip is said to start at byte 200, but the file
  // ends at 186: 8 of header, 2 of count, 9 x 12 of entries, 4 of next-directory offset and 64 of
  // zeros.
  const Entry entries[] = {{256, 4, width},   {257, 4, height},     {258, 3, 8},      {259, 3, 1},
                           {262, 3, samples == 3 ? 2u : 1u},       {273, 4, 200},    {277, 3, samples},
                           {278, 4, height},  {279, 4, 0x7fffffff}};
  // The explicit length keeps the zero byte of the signature. The 9 must match the number of
  // entries below.
  std::string tiff = std::string("II*\0", 4) + Le32(8) + Le16(9);
  // A short value can be written as four bytes because little-endian order puts its low half
  // first, where readers look for it.
  for (const auto& e : entries) tiff += Le16(e.tag) + Le16(e.type) + Le32(1) + Le32(e.value);
  return tiff + Le32(0) + std::string(64, '\0');
}

// A small JPEG whose frame header then claims width x height.
std::string Jpeg(unsigned width, unsigned height, bool progressive, int components) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // With a null pointer libjpeg allocates the buffer itself, and the caller has to free it. `data`
  // and `size` are final only after jpeg_finish_compress, so the copy is made after that call.
  jpeg_mem_dest(&c, &data, &size);
  c.image_width = 16;
  c.image_height = 16;
  c.input_components = components;
  c.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  // Must follow jpeg_set_defaults, which would otherwise undo it. It turns the frame marker from
  // SOF0 into SOF2, hence the two markers searched for below.
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(16 * components, 128);
  for (int y = 0; y < 16; ++y) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  std::string jpeg(reinterpret_cast<char*>(data), size);
  jpeg_destroy_compress(&c);
  std::free(data);
  // The frame header (SOF0 or SOF2): marker, length, precision, height, width.
  for (size_t i = 0; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == '\xff' && (jpeg[i + 1] == '\xc0' || jpeg[i + 1] == '\xc2')) {
      // Counting from the 0xFF, two bytes of marker, two of length and one of precision put the
      // height at i + 5 and the width at i + 7.
      jpeg.replace(i + 5, 4, Be16(height) + Be16(width));
      break;
    }
  return jpeg;
}

// A GIF screen of the given size with `frames` frames of frameW x frameH,
// each holding only a clear code and the end code.
std::string Gif(unsigned screenW, unsigned screenH, int frames, unsigned frameW, unsigned frameH) {
  // 0x80 announces a global colour table of two entries, which are the six zero bytes. The lengths
  // are spelt out because a plain literal would stop at its first zero.
  std::string gif = "GIF89a" + Le16(screenW) + Le16(screenH) + std::string("\x80\0\0", 3) + std::string(6, '\0');
  for (int f = 0; f < frames; ++f)
    gif += "," + Le16(0) + Le16(0) + Le16(frameW) + Le16(frameH) + std::string("\0\x02\x02\x4c\x01\0", 6);
  return gif + ";";
}

std::string Bmp(unsigned width, unsigned height) {
  // Pixel data starts at 54, after headers of 14 and 40 bytes. At 30000 x 30000 and 24 bits the
  // claim is 2.7 billion bytes, more than a signed 32-bit integer holds.
  return "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(24) +
         Le32(0) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0) + std::string(64, '\0');
}

// A PDF of the given objects (numbered from 1; object 1 the catalog), with
// a correct cross-reference table.
std::string Pdf(const std::vector<std::string>& objects) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it points at the object's number; the first is 9,
    // the length of the version line.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char line[24];
    // A cross-reference entry must be exactly 20 bytes, line end included, since readers find
    // entries by multiplication.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    pdf += line;
  }
  return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
}

std::string Stream(const std::string& dictionary, const std::string& data) {
  return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// One page with the given box, resources and content.
std::string PdfPage(const std::string& box, const std::string& resources, const std::string& content,
                    const std::vector<std::string>& more = {}) {
  // Objects 1 to 4 are fixed here, so the first of `more` is object 5, the number that callers use
  // in their resources.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Resources " + resources +
                                          " /Contents 4 0 R >>",
                                      Stream("", content)};
  objects.insert(objects.end(), more.begin(), more.end());
  return Pdf(objects);
}

}  // namespace

std::vector<HostileFile> WriteHostileFiles(const std::string& folder, bool large) {
  std::vector<HostileFile> files;
  // The name is recorded without the folder, so callers join the two again. The folder must exist,
  // as the stream does not create it.
  const auto add = [&](const std::string& name, const std::string& bytes, HostileFile::Outcome outcome) {
    Write(folder + "/" + name, bytes);
    files.push_back({name, outcome});
  };
  add("colour-16000.png", Png(16000, 16000, 2, 16), HostileFile::TooLarge);
  add("colour-16000.tif", Tiff(16000, 16000, 3), HostileFile::TooLarge);
  add("frame-edited-16000.jpg", Jpeg(16000, 16000, false, 3), HostileFile::TooLarge);
  add("progressive-16000.jpg", Jpeg(16000, 16000, true, 3), HostileFile::TooLarge);
  add("frame-edited-8000-grey.jpg", Jpeg(8000, 8000, false, 1), HostileFile::ReadOrRefused);
  add("screen-20000.gif", Gif(20000, 20000, 1, 1, 1), HostileFile::TooLarge);
  // The screen is only 100 x 100, but the frames add up to 40 x 16 million = 640 million pixels,
  // so checking the screen size alone would miss it.
  add("frames-40x4000.gif", Gif(100, 100, 40, 4000, 4000), HostileFile::TooLarge);
  add("colour-30000.bmp", Bmp(30000, 30000), HostileFile::TooLarge);
  // 14400 points are 200 inches a side, or 60000 pixels at 300 dpi.
  add("huge-box.pdf", PdfPage("[0 0 14400 14400]", "<< >>", "0 0 1 rg 0 0 100 100 re f"), HostileFile::ReadOrRefused);
  // A page filled with a pattern of 0.01-point tiles: millions of tiles to draw.
  add("tiling-pattern.pdf",
      PdfPage("[0 0 612 792]", "<< /Pattern << /P0 5 0 R >> >>", "/Pattern cs /P0 scn 0 0 612 792 re f",
              {Stream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 0.01 0.01] "
                      "/XStep 0.01 /YStep 0.01 /Resources << >>",
                      "0 0 0.005 0.005 re f")}),
      HostileFile::GivenUp);
  if (large) {
    // Unlike the 16-row PNG above, this one has all its rows: 16000 x 16001 bytes once inflated,
    // filter bytes included.
    add("grey-16000.png", Png(16000, 16000, 0, 16000), HostileFile::TooLarge);
    // A letter page holding a 16000 x 16000 grey picture.
    add("flate-image.pdf",
        PdfPage("[0 0 612 792]", "<< /XObject << /Im0 5 0 R >> >>", "q 612 0 0 792 0 0 cm /Im0 Do Q",
                {Stream("/Type /XObject /Subtype /Image /Width 16000 /Height 16000 /ColorSpace /DeviceGray "
                        "/BitsPerComponent 8 /Filter /FlateDecode",
                        DeflatedZeros(16000, 16000, false))}),
        HostileFile::ReadOrRefused);
  }
  return files;
}
