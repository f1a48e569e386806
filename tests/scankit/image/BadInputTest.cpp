/*
 * Gives the image readers files that are cut, damaged or lie about their size, and checks that
 * they are refused with a reason or read within set bounds. Byte builders make headers with huge
 * claims, while valid files serve as seeds to be halved or altered. Damaged files then go through
 * one helper that asks for the format and the page count and opens page after page. The last error
 * and the selected page live on between calls, so a selection comes before its read and the error
 * is looked at after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "HostileFiles.h"
#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/Multipage.h"

using namespace scankit;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A valid file of every readable kind, written by the kit (and ImageMagick
// for GIF), as the seeds of the broken ones.
std::vector<std::string> ValidFiles(const TempDir& dir) {
  std::vector<std::string> files;
  DibHandle colour = MakePage(64, 48, 24), bw = MakePage(64, 48, 1);
  for (const char* name : {"ok.bmp", "ok.jpg", "ok.png", "ok.pdf"}) {
    WriteImageFile(colour, dir.File(name));
    files.push_back(dir.File(name));
  }
  BeginMultipageFile(dir.File("ok.tif"));
  // The large page first, so that half a file holds no whole page.
  AddMultipagePage(colour);
  AddMultipagePage(bw);
  EndMultipageFile();
  files.push_back(dir.File("ok.tif"));
  RunTool("convert -size 64x48 gradient: " + dir.File("ok.gif"));
  files.push_back(dir.File("ok.gif"));
  FreeImage(colour);
  FreeImage(bw);
  return files;
}

// Every page the file claims, and one more, is read or refused cleanly.
void ReadEveryPage(const std::string& path) {
  GetFileFormat(path);
  const int pages = GetFilePageCount(path);
  // The bound is inclusive to ask for one page too many: a one-page file is read at 0 and 1, and a
  // count of 0 still gives one read. The cap of 4 keeps a damaged count from driving the loop, so
  // there are at most five.
  for (int page = 0; page <= std::min(pages, 4); ++page) {
    // A selection serves a single open, so it is set anew in each round.
    SelectFilePage(page);
    DibHandle image = OpenImageFile(path);
    if (!image) {
      EXPECT_FALSE(LastImageError().empty()) << path << " page " << page;
    }
    FreeImage(image);
  }
}

// The casts keep the lowest eight bits, low byte first: 40000 is 0x9c40 and becomes 40 9c.
std::string Le16(unsigned v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Le32(unsigned v) { return Le16(v & 0xffff) + Le16(v >> 16); }
// PNG stores its numbers high byte first, so 40000 becomes 00 00 9c 40.
std::string Be32(unsigned v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// An uncompressed grey TIFF that claims width x height pixels but holds none.
std::string TiffClaiming(unsigned width, unsigned height) {
  struct Entry {
    unsigned tag, type, value;
  };
  // The strip is said to start at 200 and to hold 0x7fffffff bytes, though the whole file is 8 + 2
  // + 8 * 12 + 4 + 64 = 174 bytes long.
  const Entry entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8},      {259, 3, 1},
                           {262, 3, 1},     {273, 4, 200},    {278, 4, height}, {279, 4, 0x7fffffff}};
  // The explicit length keeps the NUL of the signature. The directory follows at offset 8, and its
  // count of 8 must match the entries above.
  std::string tiff = std::string("II*\0", 4) + Le32(8) + Le16(8);
  for (const auto& e : entries) tiff += Le16(e.tag) + Le16(e.type) + Le32(1) + Le32(e.value);
  return tiff + Le32(0) + std::string(64, '\0');
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffff;
  for (unsigned char b : bytes) {
    crc ^= b;
    // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A PNG whose header claims width x height grey pixels, with no image data.
std::string PngClaiming(unsigned width, unsigned height) {
  // The chunk type is part of the string because the CRC covers it, while the length of 13 (4 + 4
  // + 5) written in front leaves it out.
  const std::string ihdr = "IHDR" + Be32(width) + Be32(height) + std::string("\x08\0\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr)) + Be32(0) + "IEND" + Be32(Crc32("IEND"));
}

}  // namespace

TEST(KitBadInput, FilesClaimingHugeImagesAreRefusedBeforeReading) {
  TempDir dir;
  // 100000 x 10 is only a million pixels, fewer than the page box PDF in the next test is read at,
  // so this row needs a limit on the side and not just on the area.
  const std::pair<const char*, std::string> files[] = {
      {"huge.png", PngClaiming(40000, 40000)},
      {"wide.png", PngClaiming(100000, 10)},
      {"huge.tif", TiffClaiming(40000, 40000)},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    WriteAll(dir.File(name), bytes);
    EXPECT_EQ(OpenImageFile(dir.File(name)), nullptr);
    EXPECT_NE(LastImageError().find("too large"), std::string::npos) << LastImageError();
  }
}

// Files that hung or swamped the readers: each is refused from its header,
// given up after the time limit, or read within the memory budget.
TEST(KitBadInput, HostileFilesAreRefusedOrReadWithinTheBudget) {
  TempDir dir;
  for (const auto& file : WriteHostileFiles(dir.Path().string(), false)) {
    SCOPED_TRACE(file.name);
    const std::string path = dir.File(file.name);
    DibHandle image = OpenImageFile(path);
    const std::string error = LastImageError();
    switch (file.outcome) {
      case HostileFile::TooLarge:
        EXPECT_EQ(image, nullptr);
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        break;
      case HostileFile::GivenUp:
        EXPECT_EQ(image, nullptr);
        EXPECT_NE(error.find("took longer"), std::string::npos) << error;
        break;
      case HostileFile::ReadOrRefused:
        if (image) {
          // Multiplied as double, since the product of large sides overflows an int. The budget is
          // in bytes: 10000 x 10000 at 24 bits is exactly 300e6 and still passes.
          EXPECT_LE(double(ImageWidth(image)) * ImageHeight(image) * ImageBitsPerPixel(image) / 8, 300e6);
        } else {
          EXPECT_FALSE(error.empty());
        }
        break;
    }
    FreeImage(image);
  }
  // A page box of 200 inches is drawn at less than 300 dpi, not refused.
  DibHandle page = OpenImageFile(dir.File("huge-box.pdf"));
  ASSERT_NE(page, nullptr) << LastImageError();
  EXPECT_EQ(ImageWidth(page), ImageHeight(page));
  // At 300 dpi the side would be 60000 pixels; more than 3000 means that the page keeps over 15
  // dpi.
  EXPECT_GT(ImageWidth(page), 3000);
  FreeImage(page);
}

TEST(KitBadInput, BrokenFilesAreRefusedWithAReason) {
  TempDir dir;
  const auto valid = ValidFiles(dir);
  ASSERT_EQ(valid.size(), 6u);
  struct Broken {
    std::string name;
    std::string bytes;
  };
  // Strings with NULs inside carry their length, or they would end at the first one. In huge.bmp
  // the 2 + 16 leading bytes put width and height at offsets 18 and 22, both 0x7fffffff.
  std::vector<Broken> corpus = {
      {"empty.png", ""},
      {"text.jpg", "this is not a picture\n"},
      {"magic-only.tif", std::string("II*\0", 4)},
      {"huge.bmp", std::string("BM") + std::string(16, '\0') + std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\x00\x18\x00", 12) + std::string(40, '\0')},
      {"header-only.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n"},
      {"fax.dcx", std::string("\xB1\x68\xDE\x3A", 4) + std::string(64, '\0')},
      {"gif-header.gif", "GIF89a"},
  };
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(20261216);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  corpus.push_back({"noise.png", noise});
  for (const auto& file : valid) {
    const std::string bytes = ReadAll(file);
    const std::string name = std::filesystem::path(file).filename().string();
    corpus.push_back({"half-" + name, bytes.substr(0, bytes.size() / 2)});
    // For the PNG, 20 bytes are the signature, the chunk's length and type, and the width: the cut
    // falls inside the header.
    corpus.push_back({"head-" + name, bytes.substr(0, 20)});
  }
  for (const auto& broken : corpus) {
    SCOPED_TRACE(broken.name);
    const std::string path = dir.File(broken.name);
    WriteAll(path, broken.bytes);
    DibHandle image = OpenImageFile(path);
    // The message is evaluated only when the check fails, so the size is not asked of a null
    // handle.
    EXPECT_EQ(image, nullptr) << ImageWidth(image) << "x" << ImageHeight(image);
    EXPECT_FALSE(LastImageError().empty());
    FreeImage(image);
    ReadEveryPage(path);
  }
  EXPECT_EQ(GetFileFormat(dir.File("empty.png")), FormatUnknown);
  EXPECT_EQ(GetFilePageCount(dir.File("empty.png")), 0);
  EXPECT_EQ(GetFileFormat(dir.Path().string()), FormatUnknown);
  EXPECT_EQ(OpenImageFile(dir.Path().string()), nullptr);
}

TEST(KitBadInput, WritingToImpossiblePlacesFails) {
  TempDir dir;
  DibHandle page = MakePage(8, 8, 8);
  WriteAll(dir.File("plain-file"), "x");
  // An unknown extension, none at all, a folder that does not exist, a plain file used as a
  // folder, and a folder as the target.
  for (const std::string& path : {dir.File("page.xyz"), dir.File("page"), dir.File("missing/page.png"),
                                  dir.File("plain-file/page.tif"), dir.Path().string() + "/"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(WriteImageFile(page, path));
    EXPECT_FALSE(LastImageError().empty());
  }
  EXPECT_FALSE(WriteImageFile(nullptr, dir.File("none.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.png")));
  FreeImage(page);
}

// A short fuzz run: valid files with random bytes changed must never crash a
// reader (this runs under the address and undefined-behaviour sanitizers).
TEST(KitBadInput, ReadersSurviveRandomlyDamagedFiles) {
  TempDir dir;
  std::mt19937 random(7);
  // Counts on across the seeds, so that two seeds with the same extension do not share file names.
  int round = 0;
  std::vector<std::pair<std::string, int>> seeds;
  for (const auto& file : ValidFiles(dir)) seeds.emplace_back(file, 40);
  // Damaged hostile headers too; not the slow page, which only ever ends by the time limit.
  for (const auto& file : WriteHostileFiles(dir.Path().string(), false))
    if (file.outcome != HostileFile::GivenUp) seeds.emplace_back(dir.File(file.name), 10);
  for (const auto& [file, rounds] : seeds) {
    const std::string bytes = ReadAll(file);
    const std::string extension = std::filesystem::path(file).extension().string();
    for (int i = 0; i < rounds; ++i) {
      std::string damaged = bytes;
      const int changes = 1 + random() % 8;
      // The seed must not be empty, as its size is the divisor. A position can be drawn twice, so
      // up to eight bytes differ.
      for (int c = 0; c < changes; ++c) damaged[random() % damaged.size()] = static_cast<char>(random());
      const std::string path = dir.File("fuzz" + std::to_string(round++) + extension);
      WriteAll(path, damaged);
      ReadEveryPage(path);
    }
  }
}
