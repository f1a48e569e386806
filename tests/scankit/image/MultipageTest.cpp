/*
 * Tests writing several pages into one TIFF or PDF: begin a file, add pages, end it. Results are
 * checked with outside command-line tools as well as by reading pages back through the kit.
 * Compression, page selection and file kind are set by separate calls before the file is written
 * or opened, so tests that change the compression or kind set it again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/Multipage.h"
#include "scankit/WriteOptions.h"

using namespace scankit;

namespace {

size_t Count(const std::string& text, const std::string& word) {
  size_t n = 0;
  // Searching on from at + 1 also counts overlapping matches: "aa" occurs twice in "aaa".
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Writes pages of 1, 8 and 24 bits, each of its own size.
bool WriteMixedPages(const std::string& path) {
  if (BeginMultipageFile(path) != MultipageOk) return false;
  bool added = true;
  for (int bits : {1, 8, 24}) {
    // The sizes come out as 41 x 31, 48 x 38 and 64 x 54, so a page can be told by its size in the
    // checks below.
    DibHandle page = MakePage(40 + bits, 30 + bits, bits, 100);
    // The call stands before the && so that later pages are still added after one fails.
    added = AddMultipagePage(page) && added;
    FreeImage(page);
  }
  // Ending comes first in the condition, so the file is closed even when a page failed; otherwise
  // the next begin would find it still open.
  return EndMultipageFile() && added;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

TEST(KitMultipage, ThreeTiffPagesOfMixedDepthsEachKeepTheirCompression) {
  TempDir dir;
  const std::string path = dir.File("merged.tif");
  // The first argument is the kind of page: 0 for 1-bit, 1 for 8-bit and 2 for 24-bit, as the tool
  // output below confirms.
  SetTiffCompression(0, TiffCcittGroup4);
  SetTiffCompression(1, TiffLzw);
  SetTiffCompression(2, TiffJpeg);
  ASSERT_TRUE(WriteMixedPages(path)) << LastImageError();

  const ToolResult info = RunTool("tiffinfo -D " + path);
  ASSERT_EQ(info.status, 0) << info.output;
  EXPECT_EQ(Count(info.output, "TIFF Directory"), 3u);
  EXPECT_EQ(Count(info.output, "Compression Scheme: CCITT Group 4"), 1u);
  EXPECT_EQ(Count(info.output, "Compression Scheme: LZW"), 1u);
  EXPECT_EQ(Count(info.output, "Compression Scheme: JPEG"), 1u);
  // identify counts pages from 0, so [2] is the third page, the 24-bit one.
  EXPECT_EQ(RunTool("identify " + path).output.find("merged.tif[2] TIFF 64x54") != std::string::npos, true);

  ASSERT_EQ(GetFilePageCount(path), 3);
  int page = 0;
  for (int bits : {1, 8, 24}) {
    // Pages are chosen from 0, and the choice must be made before the file is opened.
    SelectFilePage(page++);
    DibHandle back = OpenImageFile(path);
    ASSERT_NE(back, nullptr) << LastImageError();
    EXPECT_EQ(ImageBitsPerPixel(back), bits);
    EXPECT_EQ(ImageWidth(back), 40 + bits);
    EXPECT_EQ(ImageResolutionX(back), 100);
    FreeImage(back);
  }
  // The setting outlives the file, so colour pages are taken off JPEG before other tests run.
  SetTiffCompression(2, TiffLzw);
}

TEST(KitMultipage, ThreePdfPagesOfMixedDepths) {
  TempDir dir;
  const std::string path = dir.File("merged.pdf");
  ASSERT_TRUE(WriteMixedPages(path)) << LastImageError();
  const ToolResult info = RunTool("pdfinfo " + path);
  ASSERT_EQ(info.status, 0) << info.output;
  EXPECT_NE(info.output.find("Pages:           3"), std::string::npos) << info.output;
  const ToolResult images = RunTool("pdfimages -list " + path);
  // These matches depend on the exact column spacing that pdfimages prints.
  EXPECT_NE(images.output.find("1     0 image      41    31  gray    1   1  ccitt"), std::string::npos) << images.output;
  EXPECT_NE(images.output.find("2     1 image      48    38  gray    1   8  jpeg"), std::string::npos) << images.output;
  EXPECT_NE(images.output.find("3     2 image      64    54  rgb     3   8  jpeg"), std::string::npos) << images.output;
  ASSERT_EQ(GetFilePageCount(path), 3);
  SelectFilePage(2);
  DibHandle last = OpenImageFile(path);
  ASSERT_NE(last, nullptr) << LastImageError();
  EXPECT_EQ(ImageWidth(last), 64 * 3);  // 100 dpi page rendered at 300 dpi
  FreeImage(last);
}

TEST(KitMultipage, TheKindFollowsTheNameWhereTheNameSaysIt) {
  struct Case {
    int kind;
    const char* name;
    int format;
  };
  // A TIFF or PDF extension, in either case, wins over the kind that was set. With "d.merge" and
  // "e" the name says nothing, so the kind decides.
  const Case cases[] = {
      {MultipagePdf, "a.tif", FormatTiff},   {MultipagePdf, "b.TIFF", FormatTiff}, {MultipageTiff, "c.Pdf", FormatPdf},
      {MultipagePdf, "d.merge", FormatPdf},  {MultipageTiff, "e", FormatTiff},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMultipageKind(c.kind);
    ASSERT_TRUE(WriteMixedPages(dir.File(c.name))) << LastImageError();
    EXPECT_EQ(GetFileFormat(dir.File(c.name)), c.format);
  }
  SetMultipageKind(MultipageTiff);
}

TEST(KitMultipage, MisuseAndFailuresLeaveNoBrokenFile) {
  TempDir dir;
  const std::string path = dir.File("kept.pdf");
  {
    std::ofstream(path) << "the earlier file";
  }
  // With no file begun, both adding and ending must fail.
  EXPECT_FALSE(AddMultipagePage(nullptr));
  EXPECT_FALSE(EndMultipageFile());

  // No page at all.
  ASSERT_EQ(BeginMultipageFile(path), MultipageOk);
  // The refused second begin leaves the first file open, so the end below still belongs to `path`.
  EXPECT_EQ(BeginMultipageFile(dir.File("other.pdf")), MultipageAlreadyOpen);
  EXPECT_FALSE(EndMultipageFile());
  // The old content survives, so a failed file must not have replaced or truncated it.
  EXPECT_EQ(ReadAll(path), "the earlier file");

  // A page that could not be added spoils the file rather than vanish from it.
  for (const char* name : {"kept.pdf", "kept.tif"}) {
    // Beginning succeeds here although the last end returned false: a failed end still closes the
    // file. One name exists beforehand and the other does not, which covers both keeping an old
    // file and leaving none.
    ASSERT_EQ(BeginMultipageFile(dir.File(name)), MultipageOk);
    DibHandle page = MakePage(10, 10, 8);
    EXPECT_TRUE(AddMultipagePage(page));
    // One failed add makes the end fail too, even though a good page went in before it.
    EXPECT_FALSE(AddMultipagePage(nullptr));
    EXPECT_FALSE(EndMultipageFile());
    FreeImage(page);
  }
  EXPECT_EQ(ReadAll(path), "the earlier file");
  EXPECT_FALSE(std::filesystem::exists(dir.File("kept.tif")));

  EXPECT_EQ(BeginMultipageFile(dir.File("no-such-folder/x.tif")), MultipageCannotCreate);
  EXPECT_FALSE(LastImageError().empty());
  // Only the file written before is left: no temporary files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}
