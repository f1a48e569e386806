/*
 * Writes generated pages in the kit's formats, reads them back and compares the pixels, with
 * command-line tools as independent witnesses of what is in the files. Other tests turn this
 * round: ImageMagick makes the file and the kit has to read it. Most work is driven by tables
 * whose rows hold the input and the expected result. Each test keeps its files in its own
 * temporary folder and frees the handles it was given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"

using namespace scankit;

namespace {

// One row of the table below: how a page is written, what the outside tool must say about it, and
// what the kit must read back.
struct RoundTrip {
  const char* file;
  int bitsPerPixel;
  // 0 leaves the writer's default in place.
  int tiffCompression;  // for .tif only
  int format;
  // Can differ from bitsPerPixel: a 1-bit page in a PDF is rendered on reading and comes back with
  // 8 bits.
  int readBackBits;
  // The JPEG rows allow a mean difference of 6 or 8. A negative value marks PDF, where the
  // rendered page has another size and only its width and height are checked.
  double maxDifference;  // 0 for lossless formats
  const char* tool;      // run on the file; its output must contain `expect`
  const char* expect;
};

// Several rows share a file name, so depth and compression are needed to tell them apart in a
// failure.
std::string Describe(const RoundTrip& c) {
  return std::string(c.file) + " " + std::to_string(c.bitsPerPixel) + " bit, compression " + std::to_string(c.tiffCompression);
}

}  // namespace

TEST(KitFileRoundTrip, EveryFormatAndCompressionIsReadBackAndAcceptedByOutsideTools) {
  const RoundTrip cases[] = {
      {"page.bmp", 1, 0, FormatBmp, 1, 0, "identify -format '%m %wx%h %[bit-depth]'", "BMP3 61x47 1"},
      {"page.bmp", 8, 0, FormatBmp, 8, 0, "identify -format '%m %wx%h %[bit-depth]'", "BMP3 61x47 8"},
      {"page.BMP", 24, 0, FormatBmp, 24, 0, "identify -format '%m %wx%h %[bit-depth]'", "BMP3 61x47 8"},
      {"page.png", 1, 0, FormatPng, 1, 0, "identify -format '%m %wx%h %[bit-depth]'", "PNG 61x47 1"},
      {"page.png", 8, 0, FormatPng, 8, 0, "identify -format '%m %wx%h %[bit-depth]'", "PNG 61x47 8"},
      {"page.png", 24, 0, FormatPng, 24, 0, "identify -format '%m %wx%h %[channels]'", "PNG 61x47 srgb"},
      {"page.jpg", 8, 0, FormatJpeg, 8, 6, "identify -format '%m %wx%h %[colorspace] %Q %x'", "JPEG 61x47 Gray 75 150"},
      {"page.JPEG", 24, 0, FormatJpeg, 24, 8, "identify -format '%m %wx%h %[colorspace] %Q'", "JPEG 61x47 sRGB 75"},
      {"page.tif", 1, 1, FormatTiff, 1, 0, "tiffinfo -D", "Compression Scheme: None"},
      {"page.tif", 1, 3, FormatTiff, 1, 0, "tiffinfo -D", "Compression Scheme: CCITT Group 3"},
      {"page.tif", 1, 4, FormatTiff, 1, 0, "tiffinfo -D", "Compression Scheme: CCITT Group 4"},
      {"page.tiff", 1, 5, FormatTiff, 1, 0, "tiffinfo -D", "Compression Scheme: LZW"},
      {"page.tif", 8, 1, FormatTiff, 8, 0, "tiffinfo -D", "Compression Scheme: None"},
      {"page.tif", 8, 5, FormatTiff, 8, 0, "tiffinfo -D", "Compression Scheme: LZW"},
      {"page.tif", 8, 7, FormatTiff, 8, 6, "tiffinfo -D", "Compression Scheme: JPEG"},
      {"page.tif", 24, 1, FormatTiff, 24, 0, "tiffinfo -D", "Compression Scheme: None"},
      {"page.TIF", 24, 5, FormatTiff, 24, 0, "tiffinfo -D", "Compression Scheme: LZW"},
      {"page.tif", 24, 7, FormatTiff, 24, 8, "tiffinfo -D", "Compression Scheme: JPEG"},
      {"page.pdf", 1, 0, FormatPdf, 8, -1, "pdfimages -list", "image      61    47  gray    1   1  ccitt"},
      {"page.pdf", 8, 0, FormatPdf, 8, -1, "pdfimages -list", "image      61    47  gray    1   8  jpeg"},
      {"page.pdf", 24, 0, FormatPdf, 24, -1, "pdfimages -list", "image      61    47  rgb     3   8  jpeg"},
  };
  // One folder serves all rows, and rows of the same name replace each other's file. The names
  // differ in case too (page.bmp, page.BMP), which makes the nine files counted at the end and
  // needs a file system that tells case apart.
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c));
    const std::string path = dir.File(c.file);
    // A 61 pixel row does not fill whole bytes at 1 bit, and at 24 bits its 183 bytes are no
    // multiple of four, so errors in row padding show up.
    DibHandle page = MakePage(61, 47, c.bitsPerPixel);
    WriteOptions options;
    options.jpegQuality = 75;
    // The compression is set per pixel type, so the index has to come from the page being written.
    if (c.tiffCompression) options.tiffCompression[ImagePixelType(page)] = c.tiffCompression;
    ASSERT_TRUE(WriteImageFile(page, path, options)) << LastImageError();

    const ToolResult tool = RunTool(std::string(c.tool) + " " + path);
    EXPECT_EQ(tool.status, 0) << tool.output;
    EXPECT_NE(tool.output.find(c.expect), std::string::npos) << tool.output;
    EXPECT_EQ(GetFileFormat(path), c.format);
    EXPECT_EQ(GetFilePageCount(path), 1);

    DibHandle back = OpenImageFile(path);
    ASSERT_NE(back, nullptr) << LastImageError();
    EXPECT_EQ(ImageBitsPerPixel(back), c.readBackBits);
    if (c.maxDifference >= 0) {
      EXPECT_LE(MeanDifference(page, back), c.maxDifference);
      // The resolution has to survive the file as well; MakePage is called without one here, and
      // 150 is what the page is expected to carry.
      EXPECT_EQ(ImageResolutionX(back), 150);
    } else {
      // PDF pages come back rendered at 300 dpi from a 150 dpi page.
      EXPECT_EQ(ImageWidth(back), 122);
      EXPECT_EQ(ImageHeight(back), 94);
    }
    FreeImage(back);
    FreeImage(page);
  }
  // Nothing but the written files is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 9);
}

// The box lies off centre, so a turned or mirrored page is noticed: flipped, it would cover 40 to
// 60 of the 80 pixels. The probe at 30 * 300 / 72 = 125 is page pixel 30, the middle of the box
// when it is in place.
TEST(KitFileRoundTrip, APdfPageShowsTheImageTheRightWayRound) {
  TempDir dir;
  for (int bits : {1, 8, 24}) {
    SCOPED_TRACE(bits);
    // At 72 dpi a pixel is one PDF point, hence the 80 x 80 pts expected from pdfinfo.
    DibHandle page = MakePage(80, 80, bits, 72);
    const std::string path = dir.File("page" + std::to_string(bits) + ".pdf");
    ASSERT_TRUE(WriteImageFile(page, path));
    ToolResult info = RunTool("pdfinfo " + path);
    EXPECT_NE(info.output.find("Page size:       80 x 80 pts"), std::string::npos) << info.output;
    DibHandle back = OpenImageFile(path);
    ASSERT_NE(back, nullptr);
    // Rendered at 300 dpi: the black box (x, y from 20 to 40 at 72 dpi) and
    // the white margin must be where they were, black not turned white.
    EXPECT_LT(PixelGrey(back, 30 * 300 / 72, 30 * 300 / 72), 60);  // the colour box is dark blue
    // The limits of 60 and 215 leave room for JPEG, which the 8 and 24-bit pages are stored as.
    EXPECT_GT(PixelGrey(back, 2, 2), 215);
    // Pages without colour come back grey.
    EXPECT_EQ(ImageBitsPerPixel(back), bits == 24 ? 24 : 8);
    FreeImage(back);
    FreeImage(page);
  }
}

TEST(KitFileRoundTrip, TheFormatFollowsTheContentNotTheName) {
  TempDir dir;
  DibHandle page = MakePage(20, 20, 8);
  ASSERT_TRUE(WriteImageFile(page, dir.File("real.png")));
  std::filesystem::rename(dir.File("real.png"), dir.File("named.jpg"));
  EXPECT_EQ(GetFileFormat(dir.File("named.jpg")), FormatPng);
  DibHandle back = OpenImageFile(dir.File("named.jpg"));
  // PNG is lossless, so the difference must be exactly 0 once the right reader is chosen.
  EXPECT_EQ(MeanDifference(page, back), 0);
  FreeImage(back);
  FreeImage(page);
}

TEST(KitFileRoundTrip, AReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  TempDir dir;
  DibHandle page = MakePage(8, 8, 8);
  ASSERT_TRUE(WriteImageFile(page, dir.File("new.png")));
  EXPECT_EQ(fs::status(dir.File("new.png")).permissions(), fs::perms(0644));
  // 0600 is not what a new file gets, so a replacement that came with fresh permissions would be
  // noticed.
  fs::permissions(dir.File("new.png"), fs::perms(0600));
  ASSERT_TRUE(WriteImageFile(page, dir.File("new.png")));
  EXPECT_EQ(fs::status(dir.File("new.png")).permissions(), fs::perms(0600));
  FreeImage(page);
}

TEST(KitFileRoundTrip, WriteBmpFileIgnoresTheExtension) {
  TempDir dir;
  DibHandle page = MakePage(20, 20, 24);
  // WriteImageFile goes by the extension and refuses one it does not know; this call has its
  // format fixed.
  ASSERT_TRUE(WriteBmpFile(page, dir.File("working.tmp")));
  EXPECT_EQ(GetFileFormat(dir.File("working.tmp")), FormatBmp);
  FreeImage(page);
}

TEST(KitFileRoundTrip, TiffPagesAreSelectedOneReadAtATime) {
  TempDir dir;
  const std::string tiff = dir.File("three.tif");
  // The widths 10, 20 and 30 tell which page was read.
  ASSERT_EQ(RunTool("convert -size 10x10 xc:white -size 20x10 xc:gray -size 30x10 xc:black " + tiff).status, 0);
  ASSERT_EQ(GetFilePageCount(tiff), 3);
  // Pages count from 0, so 2 is the third.
  SelectFilePage(2);
  DibHandle third = OpenImageFile(tiff);
  EXPECT_EQ(ImageWidth(third), 30);
  // The selection served one read: the next one reads the first page again.
  DibHandle first = OpenImageFile(tiff);
  EXPECT_EQ(ImageWidth(first), 10);
  // One past the last page: the read must fail, not fall back to a page that exists.
  SelectFilePage(3);
  EXPECT_EQ(OpenImageFile(tiff), nullptr);
  EXPECT_FALSE(LastImageError().empty());
  SelectFilePage(1);
  EXPECT_EQ(OpenImageFile(dir.File("missing.png")), nullptr);
  FreeImage(first);
  FreeImage(third);
}

TEST(KitFileRoundTrip, ForeignFilesAreReadIntoKitDepths) {
  // Palette, 4-bit, 16-bit and RGBA files all come back as 1, 8 or 24 bits.
  struct Foreign {
    const char* command;
    const char* file;
    int bits;
    const char* prefix;  // forces ImageMagick's output kind
  };
  const Foreign cases[] = {
      {"convert -size 16x16 xc:red", "palette.png", 24, "PNG8:"},
      {"convert -size 16x16 pattern:checkerboard -monochrome", "bilevel.gif", 1, ""},
      {"convert -size 16x16 gradient: -depth 4", "shallow.png", 8, ""},
      {"convert -size 16x16 gradient: -depth 16", "deep.png", 8, ""},
      {"convert -size 16x16 xc:none -alpha on", "clear.png", 24, ""},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.File(c.file);
    // The prefix is joined to the path without a space, giving PNG8: and then the file name.
    ASSERT_EQ(RunTool(std::string(c.command) + " " + c.prefix + path).status, 0);
    DibHandle image = OpenImageFile(path);
    ASSERT_NE(image, nullptr) << LastImageError();
    EXPECT_EQ(ImageBitsPerPixel(image), c.bits);
    EXPECT_EQ(ImageWidth(image), 16);
    FreeImage(image);
  }
}

namespace {

// The file's rows in the other order with the height negated: the same
// picture stored top row first.
void MakeTopDown(const std::string& path, int rowBytes, int rows) {
  // Opened for update, which keeps the content, unlike a mode that truncates.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_NE(file, nullptr);
  std::vector<unsigned char> bytes(std::filesystem::file_size(path));
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
  // The offset of the pixel data, low byte first. The top byte is widened before the shift, as 24
  // places could reach the sign bit of an int.
  const std::uint32_t offset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | std::uint32_t(bytes[13]) << 24;
  const std::int32_t negated = -rows;
  // The height field is at byte 22. The copy uses the host's byte order, so this relies on a
  // little-endian machine: -47 is stored as d1 ff ff ff.
  std::memcpy(&bytes[22], &negated, 4);
  // Works from the outside in: 47 rows take 23 swaps, and the middle one stays where it is.
  for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(bytes.begin() + offset + top * rowBytes, bytes.begin() + offset + (top + 1) * rowBytes,
                     bytes.begin() + offset + bottom * rowBytes);
  // A stream must be repositioned between reading and writing; this also makes the write cover the
  // file from its first byte.
  std::rewind(file);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
}

}  // namespace

TEST(KitFileRoundTrip, BmpLayoutsOfOtherProgramsReadAsOutsideToolsSeeThem) {
  // Each BMP is compared with the PNG ImageMagick makes of it.
  struct Layout {
    int bits;           // of the kit page the BMP is made from
    const char* bmp;    // ImageMagick's output options
    int readBackBits;
    bool topDown;
  };
  const Layout cases[] = {
      {24, "BMP3:", 24, false},
      {24, "-alpha set BMP3:", 24, false},  // 32 bits with an unused fourth byte
      {8, "-type Palette BMP3:", 8, false},  // grey levels in a short palette
      {8, "-type Grayscale BMP3:", 8, false},
      {1, "-type Bilevel BMP3:", 1, false},
      {8, "BMP3:", 8, true},
      {24, "BMP3:", 24, true},
  };
  TempDir dir;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bmp) + (c.topDown ? " top-down" : ""));
    const std::string source = dir.File("source" + std::to_string(n) + ".png");
    const std::string bmp = dir.File("page" + std::to_string(n) + ".bmp");
    // The counter is raised here, after its last use in the round, so the three names share a
    // number.
    const std::string twin = dir.File("twin" + std::to_string(n++) + ".png");
    DibHandle page = MakePage(61, 47, c.bits);
    ASSERT_TRUE(WriteImageFile(page, source));
    FreeImage(page);
    // Without compression each row has a fixed length, which MakeTopDown depends on. The options
    // end in BMP3:, so the path follows directly.
    const ToolResult made = RunTool("convert " + source + " -compress none " + c.bmp + bmp);
    ASSERT_EQ(made.status, 0) << made.output;
    // Rows are padded to four bytes: 61 * 3 = 183 becomes 184 at 24 bits, and 61 becomes 64 at 8.
    // The formula gives 0 for 1 bit, so a top-down row of the table needs at least 8 bits.
    if (c.topDown) MakeTopDown(bmp, (61 * (c.bits / 8) + 3) / 4 * 4, 47);
    // Made after the rows are turned, so that ImageMagick judges the same bytes the kit reads.
    const ToolResult seen = RunTool("convert " + bmp + " " + twin);
    ASSERT_EQ(seen.status, 0) << seen.output;
    DibHandle expected = OpenImageFile(twin);
    DibHandle back = OpenImageFile(bmp);
    EXPECT_NE(back, nullptr) << LastImageError();
    EXPECT_EQ(ImageBitsPerPixel(back), c.readBackBits);
    EXPECT_EQ(MeanDifference(expected, back), 0);
    FreeImage(expected);
    FreeImage(back);
  }
}
