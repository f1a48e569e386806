// A scanner that stops answering: the kit ends its helper once the time
// limit has passed after a cancel or a failure, reports the scanner as not
// responding unless the user cancelled, keeps every page that came before,
// and starts afresh.
#include "ChildProcesses.h"
#include "HelperSane.h"
#include "KitFixture.h"
#include "RecordingFrontEnd.h"
#include "scankit/Acquisition.h"
#include "scankit/Images.h"
#include "scankit/Settings.h"

#include <algorithm>
#include <memory>

namespace scankit {
namespace {

class KitUnresponsive : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    SetFrontEnd(front);
    SetHideDeviceUI(true);
    SetHelperTimeLimit(std::chrono::milliseconds(300));
  }
  void TearDown() override {
    SetHelperTimeLimit(defaultLimit);
    KitFixture::TearDown();
    SetFrontEnd(nullptr);
    EXPECT_TRUE(ChildStates().empty()) << "a helper outlived the kit";
  }
  static Image Acquire() { return Image(AcquireImage(nullptr)); }
  static size_t Zombies() {
    auto states = ChildStates();
    return size_t(std::count(states.begin(), states.end(), 'Z'));
  }
  // The scripted picture: grey 64 on the left half, 192 on the right.
  static void ExpectScriptedPicture(KitImage* page) {
    ASSERT_TRUE(page);
    auto row = GetImageRow(page, ImageHeight(page) / 2);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front(), 64);
    EXPECT_EQ(row.back(), 192);
  }
  // A new helper takes over: the scanner scans again.
  static void ExpectScansAgain() {
    Open(kScripted);
    Image page = Acquire();
    ExpectScriptedPicture(page.get());
    EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
  }

  const std::chrono::milliseconds defaultLimit = HelperTimeLimit();
  std::shared_ptr<RecordingFrontEnd> front = std::make_shared<RecordingFrontEnd>();
};

TEST_F(KitUnresponsive, ACancelThatNeverReturnsAfterAJamKeepsThePagesBeforeIt) {
  Open(kScripted);
  UseFeeder(true);
  ASSERT_TRUE(SetDeviceOption("jam-at-page", "3"));
  ASSERT_TRUE(SetDeviceOption("hang-on-cancel", "1"));
  Image first = Acquire();
  Image second = Acquire();
  // The third sheet jams as the kit starts it ahead; the cancel that
  // follows never returns.
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(LastErrorCode(), kErrorNotResponding);
  EXPECT_EQ(LastErrorText(), "The scanner is not responding.");
  EXPECT_TRUE(NoMoreImages());
  ExpectScriptedPicture(first.get());
  ExpectScriptedPicture(second.get());
  EXPECT_EQ(Zombies(), 0u);
  ExpectScansAgain();
}

TEST_F(KitUnresponsive, AScannerThatStopsInTheMiddleOfAPageIsLetGoOnceTheUserCancelsAndNoErrorIsTold) {
  Open(kScripted);
  // Reading stops answering at line 100, and so does the cancel the kit
  // sends if it sees the user's Cancel before it reads.
  ASSERT_TRUE(SetDeviceOption("stall-at-line", "100"));
  ASSERT_TRUE(SetDeviceOption("hang-on-cancel", "1"));
  SuppressKitDialogs(false);
  front->cancelEachPage = true;
  EXPECT_FALSE(Acquire());
  // The user's cancel, however the scanner took it.
  EXPECT_EQ(LastErrorCode(), 0) << LastErrorText();
  EXPECT_TRUE(front->errors.empty());
  EXPECT_TRUE(NoMoreImages());
  EXPECT_EQ(Zombies(), 0u);
  front->cancelEachPage = false;
  ExpectScansAgain();
}

TEST_F(KitUnresponsive, LeavingDuringAStalledPageEndsTheHelperQuietlyAndAcquiresNoMore) {
  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("stall-at-line", "100"));
  ASSERT_TRUE(SetDeviceOption("hang-on-cancel", "1"));
  SuppressKitDialogs(false);
  SetHelperTimeLimit(std::chrono::seconds(30));  // the budget, not the limit, ends it
  front->duringWait = [] { CancelForExit(std::chrono::milliseconds(200)); };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Acquire());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "the budget was not kept";
  EXPECT_EQ(LastErrorCode(), kErrorNotResponding);
  ReportLastError("Unable to scan.");
  EXPECT_TRUE(front->errors.empty());
  EXPECT_TRUE(NoMoreImages());
  EXPECT_FALSE(Acquire());
  EXPECT_EQ(Zombies(), 0u);
  // The kit starts afresh once shut down.
  front->duringWait = nullptr;
  SetHelperTimeLimit(std::chrono::milliseconds(300));
  ShutdownKit();
  ExpectScansAgain();
  EXPECT_TRUE(front->errors.empty());
}

TEST_F(KitUnresponsive, ClosingAScannerWhoseCancelNeverReturnsEndsItsHelper) {
  Open(kScripted);
  ASSERT_TRUE(SetDeviceOption("hang-on-cancel", "1"));
  CloseSource();
  EXPECT_EQ(Zombies(), 0u);
  ExpectScansAgain();
}

}  // namespace
}  // namespace scankit
