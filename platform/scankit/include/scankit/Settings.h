#pragma once
// Settings for the scanner. Given while no source is open they are kept and
// applied when one opens; while one is open they take effect at once. Closing
// the source forgets them.
namespace scankit {

void SetResolution(double dpi);
// 0 black and white, 1 grey, 2 colour.
void SetPixelType(int pixelType);
// A TWAIN paper-size code (TWSS): 0 is the whole scan bed, the others the
// standard sizes in portrait, kept within the bed. false for a code the kit
// does not know.
bool SetPaperSize(int paperCode);
// The scan area in inches from the bed's top-left corner.
void SetRegion(double left, double top, double right, double bottom);
// The area the open source will scan, as the device took it; false when none
// is open or it has no area.
bool GetRegion(double& left, double& top, double& right, double& bottom);
void SetBrightness(double value);
void SetContrast(double value);
void SetThreshold(double value);
// true: no device dialog before the scan.
void SetHideDeviceUI(bool hide);
// true: a progress window with Cancel while a page is acquired.
void SetIndicators(bool show);

bool HasFeeder();
// The paper sensor where the device has one; a device with a feeder but no
// sensor counts as loaded (an empty feeder then shows when the scan starts).
bool IsFeederLoaded();
void UseFeeder(bool useFeeder);
void SetAutoFeed(bool autoFeed);
void SetAutoScan(bool autoScan);
// Pages wanted from the feeder, -1 = all it has. A source that is not on its
// feeder gives one page whatever the count.
void SetTransferCount(int count);
void SetDuplex(bool duplex);

// Calls kept for callers; they change nothing.
void ClearSourceOption(int option);
void ResolutionFollowUp();
void SetFeederBatch(int batch);

}  // namespace scankit
