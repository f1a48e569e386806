/*
 * Checks how scanners are listed, named, opened and closed, and how the kit's last error is set
 * and cleared on the way. Display names are tested on made-up device entries without a scanner;
 * the other tests list and open the devices of the test configuration. The display name is the key
 * that joins the two halves: what the list gives out is what OpenSource takes.
 */
#include "DisplayNames.h"
#include "KitFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace scankit {
namespace {

// BeginSourceList has to come first; NextSourceName then fills in one name a call until it returns
// false.
std::vector<std::string> ListSources() {
  std::vector<std::string> names;
  EXPECT_TRUE(BeginSourceList());
  for (std::string name; NextSourceName(name);) names.push_back(name);
  return names;
}

class KitSources : public KitFixture {};

// The device name is added in brackets only where vendor and model together occur twice. Without a
// vendor the model stands alone with no leading space, and with neither the device name is used.
// Entries stay in the order of the devices.
TEST(KitDisplayNames, SameModelGetsDeviceNameAndOthersStayPlain) {
  const std::vector<DeviceEntry> devices = {
      {"test:0", "Noname", "virtual device"},
      {"test:1", "Noname", "virtual device"},
      {"epson2:libusb:001:004", "Epson", "GT-S50"},
      {"odd:0", "", "Model only"},
      {"bare:0", "", ""},
  };
  const std::vector<std::string> expected = {
      "Noname virtual device (test:0)", "Noname virtual device (test:1)", "Epson GT-S50",
      "Model only", "bare:0"};
  auto entries = MakeDisplayNames(devices);
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].displayName, expected[i]);
    EXPECT_EQ(entries[i].device, devices[i].device);
  }
}

TEST_F(KitSources, TwoTestDevicesOfOneModelGetDistinctNames) {
  auto names = ListSources();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_NE(std::find(names.begin(), names.end(),
                      kTestFlatbed),
            names.end());
  std::string after;
  // Once the list is used up, asking again still gives false and does not start over.
  EXPECT_FALSE(NextSourceName(after));
}

// Two of these names are near misses: the bare SANE device name, and the model without the device
// name that tells the two test devices apart.
TEST_F(KitSources, EmptyOrUnknownNamesDoNotOpenAndLeaveAnError) {
  ListSources();
  for (const std::string name : {"", "test:0", "Noname frontend-tester",
                                 "No such scanner"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(OpenSource(name));
    EXPECT_EQ(LastErrorCode(), kErrorUnknownSource);
  }
}

TEST_F(KitSources, OpenClearsTheErrorAndCloseIsHarmlessWhenClosed) {
  auto names = ListSources();
  ASSERT_FALSE(names.empty());
  EXPECT_FALSE(OpenSource(""));
  EXPECT_NE(LastErrorCode(), 0);
  EXPECT_TRUE(OpenSource(names.front()));
  EXPECT_EQ(LastErrorCode(), 0);
  EXPECT_TRUE(OpenSource(names.back()));  // reopening another closes the first
  CloseSource();
  CloseSource();
  EXPECT_EQ(LastErrorCode(), 0);
}

// A display name known beforehand opens with no listing first, and after ShutdownKit listing and
// opening work again.
TEST_F(KitSources, OpenWorksWithoutListingAndAfterShutdown) {
  EXPECT_TRUE(OpenSource("Noname frontend-tester (test:1)"));
  ShutdownKit();
  EXPECT_EQ(ListSources().size(), 3u);  // two test devices and the scripted one
  EXPECT_TRUE(OpenSource(kTestFlatbed));
}

TEST_F(KitSources, ReportClearsThePendingError) {
  EXPECT_FALSE(OpenSource(""));
  testing::internal::CaptureStderr();
  ReportLastError("Unable to scan.");
  std::string shown = testing::internal::GetCapturedStderr();
  // rfind from position 0 matches only at the start, so this checks that the heading and a colon
  // come before the error text.
  EXPECT_EQ(shown.rfind("Unable to scan.: ", 0), 0u) << shown;
  EXPECT_EQ(LastErrorCode(), 0);
  testing::internal::CaptureStderr();
  ReportLastError("Unable to scan.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace scankit
