/*
 * Checks what capability queries answer with the scripted scanner open, with SANE's test flatbed
 * open, and with no source open. Containers come back in an owning pointer and are read through
 * the Container accessors. The fixture shuts the kit down after each test, so an opened source
 * does not carry over into the next one.
 */
#include "KitFixture.h"
#include "scankit/Capabilities.h"

#include <memory>

namespace scankit {
namespace {

using Container = std::unique_ptr<CapContainer, void (*)(CapContainer*)>;

// The deleter travels with the pointer and is not called for null, so an unsupported capability
// needs no special handling.
Container Get(int capability) { return {GetCapContainer(capability), FreeCapContainer}; }

class KitCapabilities : public KitFixture {};

TEST_F(KitCapabilities, ScriptedDeviceSupportsEveryCapabilityTheProgramAsksFor) {
  Open(kScripted);
  for (int cap : {ICAP_XRESOLUTION, ICAP_BRIGHTNESS, ICAP_CONTRAST, ICAP_THRESHOLD,
                  CAP_FEEDERENABLED, CAP_FEEDERLOADED, CAP_AUTOFEED, CAP_INDICATORS,
                  CAP_UICONTROLLABLE, CAP_AUTOSCAN, CAP_DUPLEX, ICAP_PHYSICALWIDTH,
                  ICAP_PHYSICALHEIGHT}) {
    EXPECT_NE(Get(cap), nullptr) << std::hex << cap;
  }
}

TEST_F(KitCapabilities, ResolutionListAndLevelRangesComeFromTheDevice) {
  Open(kScripted);
  auto resolution = Get(ICAP_XRESOLUTION);
  ASSERT_EQ(ContainerCount(resolution.get()), 5);
  EXPECT_EQ(ContainerItem(resolution.get(), 0), 75);
  EXPECT_EQ(ContainerItem(resolution.get(), 4), 600);
  EXPECT_EQ(ContainerCurrent(resolution.get()), 75);

  auto brightness = Get(ICAP_BRIGHTNESS);
  EXPECT_EQ(ContainerMin(brightness.get()), -100);
  EXPECT_EQ(ContainerMax(brightness.get()), 100);
  EXPECT_EQ(ContainerStep(brightness.get()), 1);
  // Both ends count: from -100 to 100 in steps of 1 makes 201 values.
  EXPECT_EQ(ContainerCount(brightness.get()), 201);
  auto threshold = Get(ICAP_THRESHOLD);
  EXPECT_EQ(ContainerMax(threshold.get()), 255);
  EXPECT_EQ(ContainerCurrent(threshold.get()), 128);

  // The second argument is the fallback, so it differs from the size expected: 14.0 against 8.5,
  // then 8.5 against 297 mm, about 11.69 inches.
  EXPECT_NEAR(GetCapValue(ICAP_PHYSICALWIDTH, 14.0), 8.5, 1e-3);
  EXPECT_NEAR(GetCapValue(ICAP_PHYSICALHEIGHT, 8.5), 297.0 / 25.4, 1e-3);
}

TEST_F(KitCapabilities, TestBackendHasARangeOfResolutionsAndNoLevelsSensorOrDuplex) {
  Open(kTestFlatbed);
  auto resolution = Get(ICAP_XRESOLUTION);
  ASSERT_NE(resolution, nullptr);
  EXPECT_EQ(ContainerCount(resolution.get()), 1200);
  // Items count from 0, so item 99 is the hundredth value.
  EXPECT_EQ(ContainerItem(resolution.get(), 99), 100);
  for (int cap : {ICAP_BRIGHTNESS, ICAP_CONTRAST, ICAP_THRESHOLD, CAP_FEEDERLOADED, CAP_DUPLEX})
    EXPECT_EQ(Get(cap), nullptr) << std::hex << cap;
  EXPECT_NE(Get(CAP_FEEDERENABLED), nullptr);
  EXPECT_NEAR(GetCapValue(ICAP_PHYSICALWIDTH, 0), 200 / 25.4, 1e-3);
}

TEST_F(KitCapabilities, NothingIsSupportedWithoutAnOpenSource) {
  EXPECT_EQ(Get(ICAP_XRESOLUTION), nullptr);
  EXPECT_EQ(GetCapValue(ICAP_PHYSICALWIDTH, 14.0), 14.0);
  EXPECT_EQ(GetCapValue(ICAP_PHYSICALHEIGHT, 8.5), 8.5);
  EXPECT_FALSE(GetCapContainer(0x9999));
}

}  // namespace
}  // namespace scankit
