/*
 * Stores each setting in the kit's state and, for those that map to a device option, passes the
 * change on through ChangeDevice. The stored values do not need an open device: ApplySettings can
 * put them on one later. A paper size and a region replace each other, so setting one clears the
 * other.
 */
#include "scankit/Settings.h"

#include "KitState.h"
#include "PaperSizes.h"

#include <sane/saneopts.h>

namespace scankit {
namespace {

// The paper is fitted to this device's bed, so this fails without geometry options or when
// PaperArea gives nothing for the code.
bool ApplyPaper(SaneDevice& device, int paperCode) {
  auto bed = ScanBed(device);
  if (!bed) return false;
  auto area = PaperArea(paperCode, *bed);
  return area && ApplyArea(device, *area);
}

void SetLevel(std::optional<double> SourceSettings::*field, const char* option, double value) {
  KitState& kit = Kit();
  kit.settings.*field = value;
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyLevel(d, option, value); });
}

}  // namespace

// Unset fields leave the device's own values alone, and a refused option does not stop the rest.
// The order matters: resolution precedes the area, since pixel geometry is converted with the
// current resolution, and the feeder precedes duplex, since ApplyDuplex switches the source only
// when a feeder is selected.
void ApplySettings(SaneDevice& device, const SourceSettings& s) {
  if (s.pixelType) ApplyPixelType(device, *s.pixelType);
  if (s.resolution) ApplyResolution(device, *s.resolution);
  if (s.useFeeder) ApplyFeeder(device, *s.useFeeder);
  if (s.duplex) ApplyDuplex(device, *s.duplex);
  if (s.paperCode) ApplyPaper(device, *s.paperCode);
  if (s.region) ApplyArea(device, *s.region);
  if (s.brightness) ApplyLevel(device, SANE_NAME_BRIGHTNESS, *s.brightness);
  if (s.contrast) ApplyLevel(device, SANE_NAME_CONTRAST, *s.contrast);
  if (s.threshold) ApplyLevel(device, SANE_NAME_THRESHOLD, *s.threshold);
}

void SetResolution(double dpi) {
  KitState& kit = Kit();
  kit.settings.resolution = dpi;
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyResolution(d, dpi); });
}

void SetPixelType(int pixelType) {
  KitState& kit = Kit();
  kit.settings.pixelType = pixelType;
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyPixelType(d, pixelType); });
}

bool SetPaperSize(int paperCode) {
  KitState& kit = Kit();
  // A bed of 1000 by 1000 inches takes the place of a real one, so a code can be rejected with no
  // device open and before any stored setting changes.
  if (!PaperArea(paperCode, Area{0, 0, 1000, 1000})) return false;
  kit.settings.paperCode = paperCode;
  // ApplySettings applies the region after the paper, so an old region would win over the new
  // size.
  kit.settings.region.reset();
  if (!kit.session.IsOpen()) return true;
  return kit.ChangeDevice([&](SaneDevice& d) { return ApplyPaper(d, paperCode); });
}

void SetRegion(double left, double top, double right, double bottom) {
  KitState& kit = Kit();
  const Area area{left, top, right, bottom};
  kit.settings.region = area;
  kit.settings.paperCode.reset();
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyArea(d, area); });
}

bool GetRegion(double& left, double& top, double& right, double& bottom) {
  auto area = Kit().session.WithDevice([](SaneDevice& d) { return ReadArea(d); },
                                       std::optional<Area>());
  // The four outputs are left untouched on failure.
  if (!area) return false;
  left = area->left;
  top = area->top;
  right = area->right;
  bottom = area->bottom;
  return true;
}

void SetBrightness(double value) { SetLevel(&SourceSettings::brightness, SANE_NAME_BRIGHTNESS, value); }
void SetContrast(double value) { SetLevel(&SourceSettings::contrast, SANE_NAME_CONTRAST, value); }
void SetThreshold(double value) { SetLevel(&SourceSettings::threshold, SANE_NAME_THRESHOLD, value); }

void SetHideDeviceUI(bool hide) { Kit().settings.hideDeviceUI = hide; }
void SetIndicators(bool show) { Kit().settings.indicators = show; }

bool HasFeeder() {
  return Kit().Query([](SaneDevice& d) { return scankit::HasFeeder(d); });
}

bool IsFeederLoaded() {
  return Kit().Query([](SaneDevice& d) {
    // Without a paper sensor, a device that has a feeder counts as loaded.
    return FeederLoadedSensor(d).value_or(scankit::HasFeeder(d));
  });
}

void UseFeeder(bool useFeeder) {
  KitState& kit = Kit();
  kit.settings.useFeeder = useFeeder;
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyFeeder(d, useFeeder); });
}

void SetAutoFeed(bool autoFeed) { Kit().settings.autoFeed = autoFeed; }
void SetAutoScan(bool autoScan) { Kit().settings.autoScan = autoScan; }
void SetTransferCount(int count) { Kit().settings.transferCount = count; }

void SetDuplex(bool duplex) {
  KitState& kit = Kit();
  kit.settings.duplex = duplex;
  kit.ChangeDevice([&](SaneDevice& d) { return ApplyDuplex(d, duplex); });
}

void ClearSourceOption(int) {}
void ResolutionFollowUp() {}
void SetFeederBatch(int) {}

}  // namespace scankit
