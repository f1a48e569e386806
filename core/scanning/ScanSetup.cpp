/*
 * Sends a scan's or a copy's settings to the source in a fixed order and reports whether pages can
 * be acquired. Both set-ups set the JPEG quality, open the source, clear its options, send the
 * picture settings, then choose between feeder and single page, and last set duplex and the
 * dialogs. The scan to files consults the support flags for many settings, while the copy sends
 * its settings without them. Everything goes through ScanDevice, which KitScanDevice forwards to
 * the kit. A result other than Ready means the set-up stopped part way, with the later settings
 * not sent.
 */
#include "core/scanning/ScanSetup.h"

#include "scankit/Acquisition.h"
#include "scankit/WriteOptions.h"
#include "scankit/Log.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"

namespace quillow {

bool ShowsOwnDialog(const std::string& sourceName)
{
    // The name may stand anywhere in the source's name, but upper and lower case must match.
    return sourceName.find("Moorlight") != std::string::npos;
}

namespace {

using Outcome = ScanSetupResult::Outcome;

// Shared by both set-ups once the feeder is in use and not found empty; the -1 takes the place of
// the single transfer set without a feeder.
void SetUpFeederScan(ScanDevice& device, const SourceSupport& support)
{
    device.SetTransferCount(-1);
    if (support.CanAutoScan)
        device.SetAutoScan(true);
    if (support.CanAutoFeed)
        device.SetAutoFeed(true);
    device.SetFeederBatch(1);
}

void SetUpDeviceDialog(ScanDevice& device, const ScanChoices& choices, const SourceSupport& support)
{
    // Returns before the user's choices and the support flags are looked at, so neither can hide
    // this source's dialog.
    if (ShowsOwnDialog(choices.sourceName)) {
        device.SetHideDeviceUI(false);
        device.SetIndicators(true);
        return;
    }
    // Only switching off is sent here; when the user wants the dialog or the indicators, no call
    // is made for it.
    if (!choices.showUI && support.CanHideUI)
        device.SetHideDeviceUI(true);
    if (!choices.showIndicators && support.CanSetIndicators)
        device.SetIndicators(false);
}

void SetUpRegion(ScanDevice& device, const ScanChoices& choices)
{
    // A standard size in portrait is left to the paper code sent earlier; "Custom" and landscape
    // need the explicit area. The dpi test also protects the divisions below.
    if (!choices.sizeChecked || !(choices.sizeIndex == 0 || choices.landscape) || choices.previewDpi <= 0)
        return;
    const double dpi = choices.previewDpi;
    // Preview pixels become inches: a right edge at 850 with 100 dpi is sent as 8.5.
    device.SetRegion(FloorTo2Decimals(choices.area.Left / dpi), FloorTo2Decimals(choices.area.Top / dpi),
                     FloorTo2Decimals(choices.area.Right / dpi), FloorTo2Decimals(choices.area.Bottom / dpi));
}

}  // namespace

ScanSetupResult SetUpScanSource(ScanDevice& device, const ScanChoices& choices, const SourceSupport& support)
{
    ScanSetupResult result;
    device.ClearImageOption(0);
    device.SetJpegQuality(choices.jpegQuality);
    // Source settings need an open source, so a failure leaves here with the result's initial
    // NotOpened.
    if (!device.OpenSource(choices.sourceName))
        return result;
    if (choices.suppressErrors)
        device.SuppressKitDialogs(true);
    device.ClearSourceOption(0);
    if (support.CanSetResolution)
        device.SetResolution(choices.resolution);
    device.SetPixelType(choices.pixelType);
    // Exactly one of the two is sent, so without a chosen size the page region comes from the
    // device's full-page routine.
    if (choices.sizeChecked)
        device.SetPaperSize(choices.paperCode);
    else
        device.SetFullPageRegion();
    if (support.CanSetBrightness)
        device.SetBrightness(choices.brightness);
    if (support.CanSetContrast)
        device.SetContrast(choices.contrast);
    if (support.CanSetThreshold)
        device.SetThreshold(choices.threshold);
    device.WriteLog(choices.feeder ? "ADF: 1" : "ADF: 0");

    // Set before the feeder test, which replaces it when there is no paper.
    result.outcome = Outcome::Ready;
    // A feeder asked for on a source without one falls to the other branch: a single page, with
    // feederScan left false.
    if (choices.feeder && support.SourceHasFeeder) {
        result.feederScan = true;
        // Stays true when the feeder is assumed or cannot be tested, so only an actual "no paper"
        // answer can stop the scan.
        bool loaded = true;
        if (!support.FeederAssumed) {
            if (support.CanEnableFeeder)
                device.UseFeeder(true);
            if (support.CanTestFeederLoaded)
                loaded = device.IsFeederLoaded();
        }
        // With feederLoadedSetting on, the scan goes ahead despite that answer. On return here
        // feederScan is already true, and duplex, dialogs and region have not been sent.
        if (!loaded && !choices.feederLoadedSetting) {
            result.outcome = Outcome::FeederEmpty;
            return result;
        }
        SetUpFeederScan(device, support);
    } else {
        if (support.CanEnableFeeder)
            device.UseFeeder(false);
        device.SetTransferCount(1);
        if (support.CanAutoScan)
            device.SetAutoScan(false);
    }

    if (support.CanDuplex)
        device.SetDuplex(choices.duplex);
    // Must follow the branches above, since it replaces the 1 set for a scan without feeder. It
    // follows the user's choice alone, not CanDuplex.
    if (choices.duplex)
        device.SetTransferCount(-1);
    SetUpDeviceDialog(device, choices, support);
    SetUpRegion(device, choices);
    return result;
}

ScanSetupResult SetUpCopySource(ScanDevice& device, const ScanChoices& choices)
{
    ScanSetupResult result;
    device.ClearImageOption(0);
    device.SetJpegQuality(choices.jpegQuality);
    if (!device.OpenSource(choices.sourceName))
        return result;
    device.SuppressKitDialogs(true);
    device.ClearSourceOption(0);
    device.SetResolution(choices.resolution);
    device.SetPixelType(choices.pixelType);
    device.SetPaperSize(choices.paperCode);
    device.SetThreshold(choices.threshold);

    result.outcome = Outcome::Ready;
    // The device is asked directly, after opening, because this set-up gets no support flags. An
    // empty feeder ends it whatever feederLoadedSetting says.
    if (device.HasFeeder() && choices.feeder) {
        result.feederScan = true;
        device.UseFeeder(true);
        if (!device.IsFeederLoaded()) {
            result.outcome = Outcome::FeederEmpty;
            return result;
        }
        // Both flags are set by hand so that the shared routine sends auto scan and auto feed
        // unconditionally.
        SetUpFeederScan(device, {.CanAutoFeed = true, .CanAutoScan = true});
    } else {
        device.UseFeeder(false);
        device.SetTransferCount(1);
        device.SetAutoScan(false);
    }

    device.SetDuplex(choices.duplex);
    const bool ownDialog = ShowsOwnDialog(choices.sourceName);
    // Unlike the scan to files, both values are sent each time and showUI and showIndicators are
    // not read: the source's name alone decides.
    device.SetHideDeviceUI(!ownDialog);
    device.SetIndicators(ownDialog);
    return result;
}

KitScanDevice::KitScanDevice(std::function<void()> setFullPageRegion)
    : setFullPageRegion_(std::move(setFullPageRegion))
{
}

// The object holds no source of its own, just the callback; these calls go straight to the kit's
// free functions.
void KitScanDevice::ClearImageOption(int option) { scankit::ClearImageOption(option); }
void KitScanDevice::SetJpegQuality(int quality) { scankit::SetJpegQuality(quality); }
bool KitScanDevice::OpenSource(const std::string& name) { return scankit::OpenSource(name); }
void KitScanDevice::SuppressKitDialogs(bool suppress) { scankit::SuppressKitDialogs(suppress); }
void KitScanDevice::ClearSourceOption(int option) { scankit::ClearSourceOption(option); }
void KitScanDevice::SetResolution(double dpi) { scankit::SetResolution(dpi); }
void KitScanDevice::SetPixelType(int pixelType) { scankit::SetPixelType(pixelType); }
bool KitScanDevice::SetPaperSize(int paperCode) { return scankit::SetPaperSize(paperCode); }
void KitScanDevice::SetFullPageRegion()
{
    // Calling an empty std::function would throw, so without a routine the request does nothing.
    if (setFullPageRegion_)
        setFullPageRegion_();
}
void KitScanDevice::SetBrightness(double value) { scankit::SetBrightness(value); }
void KitScanDevice::SetContrast(double value) { scankit::SetContrast(value); }
void KitScanDevice::SetThreshold(double value) { scankit::SetThreshold(value); }
void KitScanDevice::WriteLog(const std::string& line) { scankit::WriteLog(line); }
bool KitScanDevice::HasFeeder() { return scankit::HasFeeder(); }
bool KitScanDevice::IsFeederLoaded() { return scankit::IsFeederLoaded(); }
void KitScanDevice::UseFeeder(bool useFeeder) { scankit::UseFeeder(useFeeder); }
void KitScanDevice::SetTransferCount(int count) { scankit::SetTransferCount(count); }
void KitScanDevice::SetAutoScan(bool autoScan) { scankit::SetAutoScan(autoScan); }
void KitScanDevice::SetAutoFeed(bool autoFeed) { scankit::SetAutoFeed(autoFeed); }
void KitScanDevice::SetFeederBatch(int batch) { scankit::SetFeederBatch(batch); }
void KitScanDevice::SetDuplex(bool duplex) { scankit::SetDuplex(duplex); }
void KitScanDevice::SetHideDeviceUI(bool hide) { scankit::SetHideDeviceUI(hide); }
void KitScanDevice::SetIndicators(bool show) { scankit::SetIndicators(show); }
void KitScanDevice::SetRegion(double left, double top, double right, double bottom)
{
    scankit::SetRegion(left, top, right, bottom);
}

}  // namespace quillow
