/*
 * Checks that settings made through the kit arrive as SANE options of two devices, the scripted
 * scanner and SANE's own test device. A test opens a device, calls a setter and then compares what
 * Option, GetRegion or GetCapValue reads back, so a rounding or a clamp shows up as the value
 * really in use. The two devices differ on purpose: one lists a few resolutions and has a lineart
 * mode and a paper sensor, the other takes a range of resolutions and has a depth option. Some
 * tests also call setters while no scanner is open, since such values are kept for the next open.
 */
#include "KitFixture.h"
#include "scankit/Capabilities.h"
#include "scankit/Settings.h"

namespace scankit {
namespace {

class KitSettings : public KitFixture {};

// The values differ from the scripted scanner's defaults, so a setter that was dropped before the
// open would be noticed. After the close the same device must show 75 dpi and Flatbed again, its
// own starting values.
TEST_F(KitSettings, GivenBeforeOpenTheyApplyOnOpenAndCloseForgetsThem) {
  SetResolution(150);
  SetPixelType(2);
  SetBrightness(10);
  SetContrast(-20);
  SetThreshold(90);
  UseFeeder(true);
  SetRegion(1, 2, 3, 4);
  Open(kScripted);
  EXPECT_EQ(Option("resolution"), "150");
  EXPECT_EQ(Option("mode"), "Color");
  EXPECT_EQ(Option("brightness"), "10");
  EXPECT_EQ(Option("contrast"), "-20");
  EXPECT_EQ(Option("threshold"), "90");
  EXPECT_EQ(Option("source"), "ADF Front");
  double l, t, r, b;
  ASSERT_TRUE(GetRegion(l, t, r, b));
  // Regions are in inches, while the device keeps its edges as fixed-point millimetres; the
  // conversion there and back loses a little, hence the tolerance.
  EXPECT_NEAR(l, 1, 1e-3);
  EXPECT_NEAR(b, 4, 1e-3);

  CloseSource();
  Open(kScripted);
  EXPECT_EQ(Option("resolution"), "75");
  EXPECT_EQ(Option("source"), "Flatbed");
}

// The scripted scanner refuses a resolution that is not in its list, so the rounding has to happen
// in the kit before the option is set. Asked for 200, it is 50 away from 150 and 100 away from
// 300, so 150 is used.
TEST_F(KitSettings, AResolutionTheDeviceLacksBecomesTheNearestItOffers) {
  struct Case {
    const std::string* source;
    double asked;
    const char* used;
  };
  // The scripted device offers 75, 100, 150, 300 and 600 dpi; SANE's test
  // device every whole number from 1 to 1200.
  const Case cases[] = {
      {&kScripted, 300, "300"},   {&kScripted, 200, "150"},  {&kScripted, 2400, "600"},
      {&kScripted, 400, "300"},   {&kScripted, 125, "150"},  // as near to both: the higher
      {&kScripted, 80, "75"},     {&kScripted, 1, "75"},      {&kTestFlatbed, 2400, "1200"},
      {&kTestFlatbed, 0.4, "1"},  {&kTestFlatbed, 199.6, "200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.source + " " + std::to_string(c.asked));
    Open(*c.source);
    SetResolution(c.asked);
    EXPECT_EQ(Option("resolution"), c.used);
  }
  // Given before the scanner opens, it is rounded as it opens.
  CloseSource();
  SetResolution(200);
  Open(kScripted);
  EXPECT_EQ(Option("resolution"), "150");
}

TEST_F(KitSettings, PaperSizesBecomeAreasKeptWithinTheBed) {
  struct Case {
    int code;
    bool accepted;
    double right, bottom;
  };
  // The scripted bed in inches, about 8.5 by 11.693. A4 is 11.7 high, so its bottom edge is cut by
  // some 0.007, which is still well above the tolerance of the comparisons.
  const double bedWidth = 215.9 / 25.4, bedHeight = 297.0 / 25.4;
  const Case cases[] = {
      {3, true, 8.5, 11},            // US Letter
      {1, true, 8.3, bedHeight},     // A4 is a little taller than this bed
      {5, true, 5.8, 8.3},           // A5
      {0, true, bedWidth, bedHeight},  // the whole bed
      {19, true, bedWidth, bedHeight},  // A0
      {8, false, 5.8, 8.3},          // no such code: the area stays
      {-1, false, 5.8, 8.3},
  };
  Open(kScripted);
  SetPaperSize(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SetPaperSize(c.code), c.accepted);
    if (!c.accepted) SetPaperSize(5);
    double l, t, r, b;
    ASSERT_TRUE(GetRegion(l, t, r, b));
    EXPECT_NEAR(l, 0, 1e-3);
    EXPECT_NEAR(t, 0, 1e-3);
    EXPECT_NEAR(r, c.right, 1e-3);
    EXPECT_NEAR(b, c.bottom, 1e-3);
  }
}

// One-bit grey holds the same two levels as lineart, so type 0 can fall back to mode Gray with
// depth 1. Types 1 and 2 then need depth 8 set explicitly on that device.
TEST_F(KitSettings, PixelTypesUseLineartWhereOfferedAndOneBitGreyElsewhere) {
  struct Case {
    const std::string* source;
    int pixelType;
    const char* mode;
    const char* depth;  // "" where the device has no depth option
  };
  const Case cases[] = {
      {&kScripted, 0, "Lineart", ""},    {&kScripted, 1, "Gray", ""},
      {&kScripted, 2, "Color", ""},      {&kTestFlatbed, 0, "Gray", "1"},
      {&kTestFlatbed, 1, "Gray", "8"},   {&kTestFlatbed, 2, "Color", "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.source + " " + std::to_string(c.pixelType));
    Open(*c.source);
    SetPixelType(c.pixelType);
    EXPECT_EQ(Option("mode"), c.mode);
    EXPECT_EQ(Option("depth"), c.depth);
  }
}

TEST_F(KitSettings, FeederAndDuplexMoveTheSourceBetweenItsValues) {
  Open(kScripted);
  EXPECT_TRUE(HasFeeder());
  // Duplex only chooses between the two feeder sources, so it has no effect on the flatbed and is
  // asked for again once the feeder is in use.
  SetDuplex(true);  // a flatbed has one side
  EXPECT_EQ(Option("source"), "Flatbed");
  UseFeeder(true);
  SetDuplex(true);
  EXPECT_EQ(Option("source"), "ADF Duplex");
  EXPECT_EQ(GetCapValue(CAP_FEEDERENABLED, -1), 1);
  SetDuplex(false);
  EXPECT_EQ(Option("source"), "ADF Front");
  UseFeeder(false);
  EXPECT_EQ(Option("source"), "Flatbed");
  EXPECT_EQ(GetCapValue(CAP_FEEDERENABLED, -1), 0);
}

// Setting feeder-sheets to 0 empties the scripted feeder, and its page-loaded option turns false.
// SANE's test device has no such option, so an open scanner counts as loaded; with none open both
// answers are false.
TEST_F(KitSettings, FeederLoadedFollowsTheSensorOrAssumesPaperWithoutOne) {
  Open(kScripted);
  EXPECT_TRUE(IsFeederLoaded());
  ASSERT_TRUE(SetDeviceOption("feeder-sheets", "0"));
  EXPECT_FALSE(IsFeederLoaded());
  EXPECT_EQ(GetCapValue(CAP_FEEDERLOADED, -1), 0);
  Open(kTestFlatbed);
  EXPECT_TRUE(IsFeederLoaded());
  CloseSource();
  EXPECT_FALSE(IsFeederLoaded());
  EXPECT_FALSE(HasFeeder());
}

// The scripted backend limits brightness to -100..100 and threshold to 0..255 and stores the
// clamped value, so 500 reads back as 100 and -3 as 0.
TEST_F(KitSettings, LevelsOutsideTheDeviceRangeAreClampedByTheDevice) {
  Open(kScripted);
  SetBrightness(500);
  SetThreshold(-3);
  EXPECT_EQ(Option("brightness"), "100");
  EXPECT_EQ(Option("threshold"), "0");
}

// The three refusals differ in kind: text where a number belongs, a mode outside the device's
// list, and a name no option has. The last call shows that a good value is still taken after them.
TEST_F(KitSettings, DeviceOptionsListSkipsTablesAndRefusesBadValues) {
  Open(kTestFlatbed);
  auto options = ListDeviceOptions();
  ASSERT_FALSE(options.empty());
  for (const auto& option : options) EXPECT_NE(option.name, "gamma-table");
  EXPECT_FALSE(SetDeviceOption("resolution", "many"));
  EXPECT_FALSE(SetDeviceOption("mode", "Infrared"));
  EXPECT_FALSE(SetDeviceOption("no-such-option", "1"));
  EXPECT_TRUE(SetDeviceOption("mode", "Color"));
  EXPECT_EQ(Option("mode"), "Color");
}

}  // namespace
}  // namespace scankit
