// Times the kit's writers on a 300 dpi A4 page (grey, colour, black and
// white), and the working copies' writing and reading next to the plain BMP
// they replaced, on that page and on one with clean white paper. With
// --inputs DIR it only writes the same pages uncompressed (PGM, PPM, TIFF)
// for the codec tools to be timed on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "scankit/Files.h"
#include "scankit/Images.h"
#include "scankit/WriteOptions.h"

using namespace scankit;

namespace {

// A4 is 210 x 297 mm: 210 / 25.4 * 300 is about 2480 and 297 / 25.4 * 300 about 3508.
constexpr int kWidth = 2480, kHeight = 3508;

// A document-like page: lines of word-shaped strokes with some paper noise
// (or white paper), and a photo-like block of smooth colour.
DibHandle MakeA4Page(int bits, bool paperNoise = true) {
  // The fixed seed gives the same page in every run, so times and file sizes can be compared. The
  // depth does not change how many numbers are drawn, so the three depths show the same picture.
  // Without paper noise fewer are drawn, and the words fall elsewhere.
  std::mt19937 random(42);
  DibHandle page = NewImage(kWidth, kHeight, bits);
  const int bytesPerPixel = bits == 24 ? 3 : 1;
  std::vector<std::uint8_t> grey(kWidth);
  // Rows are packed without padding: 310 bytes at 1 bit, 2480 at 8 and 7440 at 24.
  std::vector<std::uint8_t> row(bits == 1 ? (kWidth + 7) / 8 : kWidth * bytesPerPixel);
  std::vector<int> wordEnds;
  for (int y = 0; y < kHeight; ++y) {
    const int line = (y - 300) / 60, inLine = (y - 300) % 60;
    const bool textRow = y >= 300 && y < 2000 && inLine >= 15 && inLine < 45;
    const bool photoRow = y >= 2100 && y < 3200;
    // New word limits are drawn at the top of each line, before its first ink row, and then stay
    // fixed so that the words keep straight sides.
    if (inLine == 0) {
      wordEnds.clear();
      for (int x = 250; x < 2230; x += 40 + random() % 160) wordEnds.push_back(x);
    }
    for (int x = 0; x < kWidth; ++x) {
      int v = paperNoise ? 245 + static_cast<int>(random() % 8) : 255;
      if (textRow && x >= 250 && x < 2230 && ((x / 7 + line) % 3 != 0)) {
        bool inWord = false;
        // Limits are taken in pairs, start and end, and the stretch between two pairs is the gap.
        // A last start without an end makes no word.
        for (size_t i = 0; i + 1 < wordEnds.size(); i += 2) inWord |= x >= wordEnds[i] && x < wordEnds[i + 1];
        if (inWord) v = 30 + random() % 20;
      }
      // The block runs from about 60 at its left edge to 154 at its right, including the noise of
      // 0 to 5. At 1 bit its left part therefore turns black and its right part white.
      if (photoRow && x >= 250 && x < 2230) v = 60 + ((x - 250) * 150) / 1980 + static_cast<int>(random() % 6);
      grey[x] = static_cast<std::uint8_t>(std::min(v, 255));
    }
    // The 1-bit branch only sets bits, so the row must be cleared or ink from the row above would
    // stay.
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < kWidth; ++x) {
      if (bits == 1) {
        // The leftmost pixel is the highest bit and a set bit is dark: x = 10 sets 0x20 in byte 1.
        if (grey[x] < 128) row[x / 8] |= 0x80 >> (x % 8);
      } else if (bits == 8) {
        row[x] = grey[x];
      } else {
        const bool photo = photoRow && x >= 250 && x < 2230;
        // Outside the photo the three bytes are equal, so text and paper stay neutral. Inside it,
        // the second falls as the first rises (60 gives 225) and the third grows down the block
        // from 0 to 199.
        row[3 * x] = grey[x];
        row[3 * x + 1] = photo ? static_cast<std::uint8_t>(255 - grey[x] / 2) : grey[x];
        row[3 * x + 2] = photo ? static_cast<std::uint8_t>((y - 2100) * 200 / 1100) : grey[x];
      }
    }
    SetImageRow(page, y, row.data());
  }
  SetImageResolution(page, 300, 300);
  return page;
}

// The first call builds all three depths, whichever is asked for, so callers fetch the page before
// their timed loop. The handles are shared by later benchmarks and must not be freed by a caller.
DibHandle Page(int bits) {
  static DibHandle pages[3] = {MakeA4Page(1), MakeA4Page(8), MakeA4Page(24)};
  return pages[bits == 1 ? 0 : bits == 8 ? 1 : 2];
}

// Kept apart from Page, so a run filtered to noisy pages does not build these.
DibHandle WhitePaperPage(int bits) {
  static DibHandle pages[3] = {MakeA4Page(1, false), MakeA4Page(8, false), MakeA4Page(24, false)};
  return pages[bits == 1 ? 0 : bits == 8 ? 1 : 2];
}

std::string OutputDir() {
  static const std::string dir = [] {
    // mkdtemp replaces the X's in the string itself, so it needs a writable one. The folder is
    // made once, on the first call.
    std::string pattern = (std::filesystem::temp_directory_path() / "scankit-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  return dir;
}

void WritePage(benchmark::State& state, int bits, const std::string& ext, int tiffCompression) {
  WriteOptions options;
  options.jpegQuality = 75;
  // The compression has one slot per depth: 0 for black and white, 1 for grey, 2 for colour. Grey
  // with LZW sets slot 1 and leaves the others at their defaults.
  options.tiffCompression[bits == 1 ? 0 : bits == 8 ? 1 : 2] = tiffCompression;
  const std::string path = OutputDir() + "/page" + std::to_string(bits) + "-" + std::to_string(tiffCompression) + ext;
  DibHandle page = Page(bits);
  for (auto _ : state)
    if (!WriteImageFile(page, path, options)) state.SkipWithError("write failed");
  // The path is the same in all rounds, so this is the size of the last file written.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// A page's working copy written as the program writes it (plain BMP before,
// compressed TIFF now) and read back, with its size.
void WorkingCopy(benchmark::State& state, int bits, bool whitePaper, bool bmp, bool read) {
  DibHandle page = whitePaper ? WhitePaperPage(bits) : Page(bits);
  const std::string path = OutputDir() + "/working" + std::to_string(bits) + (whitePaper ? "w" : "n") + (bmp ? ".bmp" : ".tif");
  const auto write = [&] { return bmp ? WriteBmpFile(page, path) : WriteWorkingCopy(page, path); };
  // This untimed write gives the read rounds their file, and makes the write rounds replace an
  // existing file from the first one on.
  if (!write()) state.SkipWithError("write failed");
  for (auto _ : state) {
    if (read) {
      DibHandle back = OpenImageFile(path);
      if (!back) state.SkipWithError("read failed");
      // Freed in each round, within the timing, so that the images do not pile up.
      FreeImage(back);
    } else if (!write()) {
      state.SkipWithError("write failed");
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void WriteInputs(const std::string& dir) {
  WriteOptions none;
  none.tiffCompression[0] = none.tiffCompression[1] = none.tiffCompression[2] = TiffNone;
  for (int bits : {1, 8, 24}) WriteImageFile(Page(bits), dir + "/page" + std::to_string(bits) + ".tif", none);
  for (int bits : {8, 24}) {
    FILE* out = std::fopen((dir + "/page" + std::to_string(bits) + (bits == 8 ? ".pgm" : ".ppm")).c_str(), "wb");
    // P5 is binary grey and P6 binary colour, so the grey header is "P5", "2480 3508" and "255" on
    // three lines. The 1-bit page is written as TIFF only.
    std::fprintf(out, "P%d\n%d %d\n255\n", bits == 8 ? 5 : 6, kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      const auto row = GetImageRow(Page(bits), y);
      std::fwrite(row.data(), 1, row.size(), out);
    }
    std::fclose(out);
  }
}

}  // namespace

BENCHMARK_CAPTURE(WritePage, grey_jpeg_q75, 8, ".jpg", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, colour_jpeg_q75, 24, ".jpg", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, grey_bmp, 8, ".bmp", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, colour_bmp, 24, ".bmp", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, grey_png, 8, ".png", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, colour_png, 24, ".png", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, grey_tiff_lzw, 8, ".tif", TiffLzw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, colour_tiff_lzw, 24, ".tif", TiffLzw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, bw_tiff_lzw, 1, ".tif", TiffLzw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, bw_tiff_g4, 1, ".tif", TiffCcittGroup4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, grey_pdf, 8, ".pdf", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, colour_pdf, 24, ".pdf", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePage, bw_pdf, 1, ".pdf", 0)->Unit(benchmark::kMillisecond);

// bits, white paper, BMP, read
BENCHMARK_CAPTURE(WorkingCopy, grey_bmp_write, 8, false, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_tiff_write, 8, false, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_bmp_read, 8, false, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_tiff_read, 8, false, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_white_paper_bmp_write, 8, true, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_white_paper_tiff_write, 8, true, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_white_paper_bmp_read, 8, true, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, grey_white_paper_tiff_read, 8, true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, colour_white_paper_bmp_write, 24, true, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, colour_white_paper_tiff_write, 24, true, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, colour_white_paper_bmp_read, 24, true, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, colour_white_paper_tiff_read, 24, true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, bw_bmp_write, 1, false, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorkingCopy, bw_tiff_write, 1, false, false, false)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Handled before the benchmark library sees the arguments, as the option is not one of its own.
  // This path does not create the temporary folder.
  if (argc == 3 && std::string(argv[1]) == "--inputs") {
    WriteInputs(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // If a filter selected nothing, the call creates the folder just to remove it.
  std::filesystem::remove_all(OutputDir());
  return 0;
}
