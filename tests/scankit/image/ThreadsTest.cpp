/*
 * Runs five threads that each convert, write and reread their own images, to show that settings,
 * errors and multi-page files of one thread do not leak into another. Each thread makes three
 * rounds with its own Worker and its own file names, and notes problems in that Worker. After all
 * threads are joined, the main thread reports the notes and inspects the files with outside tools.
 * Only the folder and the log are shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "TestImages.h"
#include "scankit/Files.h"
#include "scankit/ImageError.h"
#include "scankit/Images.h"
#include "scankit/Log.h"
#include "scankit/Multipage.h"
#include "scankit/Operations.h"
#include "scankit/PageContent.h"
#include "scankit/WriteOptions.h"

using namespace scankit;

namespace {

// Settings and results of one thread. No lock guards failures, because only the owning thread
// touches it until the join.
struct Worker {
  int bits;
  int jpegQuality;
  int tiffCompression;
  std::vector<std::string> failures;
};

// Must run on the thread that failed and right after the failing call, since it adds the last
// error text.
void Fail(Worker& w, const std::string& what) { w.failures.push_back(what + ": " + LastImageError()); }

// One worker's round: its own options, conversions, every writer, a
// multi-page file and reading it all back.
void Round(Worker& w, const TempDir& dir, const std::string& stem) {
  SetJpegQuality(w.jpegQuality);
  // The first argument picks the kind of page by depth: 0 for 1-bit, 1 for 8-bit and 2 for 24-bit.
  SetTiffCompression(w.bits == 1 ? 0 : w.bits == 8 ? 1 : 2, w.tiffCompression);
  DibHandle page = MakePage(120 + w.bits, 90, w.bits);
  DibHandle turned = RotateQuarterTurns(page, 1);
  DibHandle straight = DeskewImage(turned);
  DibHandle grey = ConvertToGray(straight);
  // The cut is 80 x 80, so fitting it into 40 x 40 must give a width of exactly 40, which the
  // check below relies on.
  DibHandle cut = CropOrPad(grey, -3, 5, 80, 80);
  DibHandle thumb = FitInto(cut, 40, 40);
  if (!thumb || ImageWidth(thumb) != 40) Fail(w, "conversions");
  IsBlankPage(page, 0.02);
  FindContentRect(page);
  RemoveSpecks(grey, 1, 1);
  for (const char* ext : {".tif", ".jpg", ".png", ".pdf", ".bmp"}) {
    const std::string path = dir.File(stem + ext);
    if (!WriteImageFile(straight, path)) Fail(w, path);
    DibHandle back = OpenImageFile(path);
    if (!back) Fail(w, "reading " + path);
    FreeImage(back);
  }
  const std::string merged = dir.File(stem + "-merged.pdf");
  // No handle is passed between these calls, so the open file is implied state, and five threads
  // have one open at a time. The pages go in between begin and end, and the count is read only
  // after the end.
  if (BeginMultipageFile(merged) != MultipageOk || !AddMultipagePage(page) || !AddMultipagePage(thumb) ||
      !EndMultipageFile() || GetFilePageCount(merged) != 2)
    Fail(w, merged);
  WriteLog(stem + " done");
  for (DibHandle image : {page, turned, straight, grey, cut, thumb}) FreeImage(image);
}

}  // namespace

TEST(KitThreads, FiveThreadsConvertAndWriteDifferentImagesAtOnce) {
  TempDir dir;
  SetLogFile(dir.File("scan.log"));
  EnableLog(true);
  // Workers of equal depth differ in quality and compression, so a setting taken from another
  // thread shows up in the files.
  std::vector<Worker> workers = {
      {1, 30, TiffCcittGroup4, {}}, {8, 90, TiffJpeg, {}}, {24, 50, TiffLzw, {}}, {1, 75, TiffCcittGroup3, {}}, {24, 20, TiffJpeg, {}},
  };
  std::vector<std::thread> threads;
  for (size_t i = 0; i < workers.size(); ++i) {
    // The index is captured by value, because the loop changes it while the threads run.
    threads.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) Round(workers[i], dir, "t" + std::to_string(i) + "-" + std::to_string(round));
    });
  }
  for (auto& thread : threads) thread.join();
  // Logging stops before the folder that holds the log is deleted.
  EnableLog(false);
  SetLogFile("");

  for (size_t i = 0; i < workers.size(); ++i) {
    SCOPED_TRACE(i);
    for (const auto& failure : workers[i].failures) ADD_FAILURE() << failure;
    // Each thread's files carry its own settings, not another thread's.
    const std::string stem = dir.File("t" + std::to_string(i) + "-2");
    // The tool's output must be the bare number, such as 30; as error output is captured too, a
    // warning would also fail the comparison.
    const ToolResult quality = RunTool("identify -format '%Q' " + stem + ".jpg");
    EXPECT_EQ(quality.output, std::to_string(workers[i].jpegQuality));
    const char* scheme = workers[i].tiffCompression == TiffCcittGroup4   ? "CCITT Group 4"
                         : workers[i].tiffCompression == TiffCcittGroup3 ? "CCITT Group 3"
                         : workers[i].tiffCompression == TiffJpeg        ? "JPEG"
                                                                         : "LZW";
    EXPECT_NE(RunTool("tiffinfo " + stem + ".tif").output.find(scheme), std::string::npos);
  }
}
