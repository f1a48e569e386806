#include "KitFixture.h"
#include "RecordingFrontEnd.h"
#include "scankit/Acquisition.h"
#include "scankit/Files.h"
#include "scankit/Images.h"
#include "scankit/Settings.h"

#include <sane/sane.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace scankit {
namespace {

class KitAcquisition : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    SetFrontEnd(front);
    SetHideDeviceUI(true);
  }
  void TearDown() override {
    KitFixture::TearDown();
    SetFrontEnd(nullptr);
  }
  static Image Acquire() { return Image(AcquireImage(nullptr)); }

  // What a checking program prints.
  static std::string ToolOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[256];
      while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
      ::pclose(pipe);
    }
    return output;
  }

  // Pages until NoMoreImages, checking it is false before the last one.
  static int AcquireAll(int limit = 30) {
    int pages = 0;
    while (pages < limit) {
      Image page = Acquire();
      if (!page) break;
      ++pages;
      if (NoMoreImages()) break;
    }
    return pages;
  }

  std::shared_ptr<RecordingFrontEnd> front = std::make_shared<RecordingFrontEnd>();
};

TEST_F(KitAcquisition, TestFeederGivesTenPagesAndSaysSoRightAfterTheTenth) {
  Open(kTestFlatbed);
  SetResolution(10);
  UseFeeder(true);
  SetTransferCount(-1);
  for (int page = 1; page <= 10; ++page) {
    SCOPED_TRACE(page);
    Image image = Acquire();
    ASSERT_TRUE(image) << LastErrorText();
    EXPECT_EQ(NoMoreImages(), page == 10);
  }
  EXPECT_EQ(LastErrorCode(), 0);
}

TEST_F(KitAcquisition, TransferCountLimitsFeederPagesButNotOnePageFlatbeds) {
  struct Case {
    const std::string* source;
    bool feeder;
    int count;
    int pages;
  };
  const Case cases[] = {
      {&kTestFlatbed, false, -1, 1}, {&kTestFlatbed, false, 5, 1}, {&kTestFlatbed, true, 4, 4},
      {&kScripted, false, -1, 1},    {&kScripted, true, -1, 3},    {&kScripted, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.source + (c.feeder ? " feeder " : " flatbed ") + std::to_string(c.count));
    Open(*c.source);
    SetResolution(c.source == &kScripted ? 75 : 10);
    UseFeeder(c.feeder);
    SetTransferCount(c.count);
    EXPECT_EQ(AcquireAll(), c.pages);
    EXPECT_TRUE(NoMoreImages());
    EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
  }
}

TEST_F(KitAcquisition, DuplexFeederGivesBothSidesOfEverySheet) {
  Open(kScripted);
  UseFeeder(true);
  SetDuplex(true);
  SetTransferCount(-1);
  EXPECT_EQ(AcquireAll(), 6);  // three sheets
  EXPECT_EQ(LastErrorCode(), 0);
}

TEST_F(KitAcquisition, ModesAndDepthsGiveTheRightSizeAndDepth) {
  struct Case {
    const char* mode;
    const char* depth;
    const char* special;  // another test-device option switched on
    int bits;
    double widthMm;
    double heightMm;  // 0: unknown until the page ends
  };
  const Case cases[] = {
      {"Gray", "8", nullptr, 8, 80, 100},    {"Gray", "1", nullptr, 1, 80, 100},
      {"Gray", "16", nullptr, 8, 80, 100},   {"Color", "8", nullptr, 24, 80, 100},
      {"Color", "16", nullptr, 24, 80, 100}, {"Color", "8", "three-pass", 24, 80, 100},
      {"Gray", "8", "hand-scanner", 8, 110, 0},  // 11 cm wide
  };
  const int dpi = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.depth + " " + (c.special ? c.special : ""));
    Open(kTestFlatbed);
    SetResolution(dpi);
    ASSERT_TRUE(SetDeviceOption("mode", c.mode));
    ASSERT_TRUE(SetDeviceOption("depth", c.depth));
    if (c.special) {
      ASSERT_TRUE(SetDeviceOption(c.special, "1"));
    }
    ASSERT_TRUE(SetDeviceOption("test-picture", "Solid white"));
    Image image = Acquire();
    ASSERT_TRUE(image) << LastErrorText();
    EXPECT_EQ(ImageBitsPerPixel(image.get()), c.bits);
    EXPECT_NEAR(ImageWidth(image.get()), c.widthMm / 25.4 * dpi, 1.0);
    if (c.heightMm > 0)
      EXPECT_NEAR(ImageHeight(image.get()), c.heightMm / 25.4 * dpi, 1.0);
    else
      EXPECT_GT(ImageHeight(image.get()), 0);
    EXPECT_EQ(ImageResolutionX(image.get()), dpi);
    auto row = GetImageRow(image.get(), ImageHeight(image.get()) - 1);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[0], c.bits == 1 ? 0x00 : 0xff);  // white: no black bits, full samples
    EXPECT_EQ(row.back(), c.bits == 1 ? 0x00 : 0xff);
  }
}

TEST_F(KitAcquisition, PagesAndTheirFilesCarryTheResolutionTheDeviceUsed) {
  // The scripted device offers 75, 100, 150, 300 and 600 dpi.
  const std::pair<double, int> cases[] = {{200, 150}, {2400, 600}, {100, 100}};
  const auto folder = std::filesystem::temp_directory_path() / ("kit-dpi-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Open(kScripted);
  SetRegion(0, 0, 1, 0.5);
  for (auto [asked, used] : cases) {
    SCOPED_TRACE(asked);
    SetResolution(asked);
    Image page = Acquire();
    ASSERT_TRUE(page) << LastErrorText();
    EXPECT_EQ(ImageResolutionX(page.get()), used);
    EXPECT_EQ(ImageWidth(page.get()), used);  // one inch
    const std::string file = (folder / ("page" + std::to_string(used) + ".tif")).string();
    ASSERT_TRUE(WriteImageFile(page.get(), file));
    EXPECT_EQ(ToolOutput("tiffinfo '" + file + "' 2>&1 | grep Resolution"),
              "  Resolution: " + std::to_string(used) + ", " + std::to_string(used) + " pixels/inch\n");
  }
  std::filesystem::remove_all(folder);
}

TEST_F(KitAcquisition, ASettingChangedBetweenFeederPagesReachesTheNextPage) {
  // The kit reads the next sheet while the caller holds the last page: that
  // page, read with the old settings, must not be the next one handed out.
  Open(kScripted);
  UseFeeder(true);
  // Sheets the kit has started are gone from the feeder, read or not.
  ASSERT_TRUE(SetDeviceOption("feeder-sheets", "5"));
  SetRegion(0, 0, 1, 0.5);
  SetResolution(75);
  Image first = Acquire();
  ASSERT_TRUE(first) << LastErrorText();
  EXPECT_EQ(ImageWidth(first.get()), 75);
  ASSERT_FALSE(NoMoreImages());
  SetResolution(150);
  Image second = Acquire();
  ASSERT_TRUE(second) << LastErrorText();
  EXPECT_EQ(ImageWidth(second.get()), 150);
  EXPECT_EQ(ImageResolutionX(second.get()), 150);
  // The sheet after it is being read as the source closes: it is let go.
  CloseSource();
  EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
}

TEST_F(KitAcquisition, BrightnessContrastThresholdAndColoursReachThePicture) {
  struct Case {
    int pixelType;
    const char* option;
    const char* value;
    std::vector<std::uint8_t> left, right;  // first bytes of the left and right halves
  };
  const Case cases[] = {
      {1, nullptr, nullptr, {64}, {192}},
      {1, "brightness", "20", {84}, {212}},
      {1, "contrast", "50", {32}, {224}},
      {0, "threshold", "100", {0xff}, {0x00}},  // 64 is black, 192 white
      {0, "threshold", "200", {0xff}, {0xff}},
      {2, nullptr, nullptr, {64, 0, 191}, {192, 0, 63}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixelType) + " " + (c.option ? c.option : ""));
    Open(kScripted);
    SetPixelType(c.pixelType);
    if (c.option) {
      ASSERT_TRUE(SetDeviceOption(c.option, c.value));
    }
    SetRegion(0, 0, 1.28, 0.5);  // 96 pixels at 75 dpi: whole bytes in each half
    Image image = Acquire();
    ASSERT_TRUE(image) << LastErrorText();
    ASSERT_EQ(ImageWidth(image.get()), 96);
    auto row = GetImageRow(image.get(), 0);
    const size_t half = row.size() / 2;
    EXPECT_EQ(std::vector<std::uint8_t>(row.begin(), row.begin() + c.left.size()), c.left);
    EXPECT_EQ(std::vector<std::uint8_t>(row.begin() + half, row.begin() + half + c.right.size()), c.right);
  }
}

// Failing reads come from the scripted device: SANE's test backend can
// deadlock in its own cancel right after a failed start (it stops its reader
// thread asynchronously), which the kit then reports as a scanner that is not
// responding.
TEST_F(KitAcquisition, JamGivesNoImageAPendingErrorAndOneReport) {
  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("read-return-value", "SANE_STATUS_JAMMED"));
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), SANE_STATUS_JAMMED);
  EXPECT_TRUE(NoMoreImages());
  EXPECT_TRUE(front->errors.empty());  // dialogs suppressed: nothing shown yet
  ReportLastError("Unable to scan.");
  ReportLastError("Unable to scan.");
  ASSERT_EQ(front->errors.size(), 1u);
  EXPECT_EQ(front->errors[0].first, "Unable to scan.");
  EXPECT_NE(front->errors[0].second.find("jammed"), std::string::npos) << front->errors[0].second;
  EXPECT_EQ(LastErrorCode(), 0);
}

TEST_F(KitAcquisition, WithoutSuppressionTheErrorIsAlsoShownWhenItHappens) {
  SetAppTitle("Quillow Pro");
  SuppressKitDialogs(false);
  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("read-return-value", "SANE_STATUS_JAMMED"));
  EXPECT_FALSE(Acquire());
  ASSERT_EQ(front->errors.size(), 1u);
  EXPECT_EQ(front->errors[0].first, "Quillow Pro");
  ReportLastError("Unable to scan.");
  ASSERT_EQ(front->errors.size(), 2u);
  EXPECT_EQ(front->errors[1].first, "Unable to scan.");
}

TEST_F(KitAcquisition, JamOnALaterFeederSheetEndsTheTransferWithTheError) {
  // The scripted feeder jams when the sheet is drawn in: met while the kit
  // starts it ahead, reported when the caller asks for it.
  Open(kScripted);
  UseFeeder(true);
  ASSERT_TRUE(SetDeviceOption("jam-at-page", "2"));
  EXPECT_TRUE(Acquire());
  EXPECT_FALSE(NoMoreImages());
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), SANE_STATUS_JAMMED);
  EXPECT_TRUE(NoMoreImages());
}

TEST_F(KitAcquisition, EmptyFeederIsAnErrorAtTheFirstPage) {
  Open(kScripted);
  UseFeeder(true);
  ASSERT_TRUE(SetDeviceOption("feeder-sheets", "0"));
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), SANE_STATUS_NO_DOCS);
}

TEST_F(KitAcquisition, CancelIsNoError) {
  // The device's own cancel status, then the user's Cancel.
  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("read-return-value", "SANE_STATUS_CANCELLED"));
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), 0);

  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("line-delay", "5"));  // a page takes seconds
  front->cancelOnceReading = true;
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), 0);
  EXPECT_TRUE(NoMoreImages());
}

TEST_F(KitAcquisition, DeviceDialogOpensOncePerTransferUnlessHidden) {
  Open(kScripted);
  SetHideDeviceUI(false);
  EXPECT_TRUE(Acquire());  // a flatbed page is a transfer of its own
  EXPECT_TRUE(Acquire());
  EXPECT_EQ(front->deviceDialogs, 2);
  UseFeeder(true);
  EXPECT_EQ(AcquireAll(), 3);
  EXPECT_EQ(front->deviceDialogs, 3);
  UseFeeder(false);
  front->acceptDeviceDialog = false;
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(front->deviceDialogs, 4);
  EXPECT_EQ(LastErrorCode(), 0);
  SetHideDeviceUI(true);
  EXPECT_TRUE(Acquire());
  EXPECT_EQ(front->deviceDialogs, 4);
}

TEST_F(KitAcquisition, IndicatorsSettingReachesTheWait) {
  SetIndicators(false);  // before open: kept
  Open(kScripted);
  EXPECT_TRUE(Acquire());
  SetIndicators(true);
  EXPECT_TRUE(Acquire());
  EXPECT_EQ(front->progressShown, (std::vector<bool>{false, true}));
}

TEST_F(KitAcquisition, WithoutAnOpenSourceThereIsNoImageAndAnError) {
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), kErrorNoSourceOpen);
  EXPECT_TRUE(NoMoreImages());
}

}  // namespace
}  // namespace scankit
