#pragma once
// Preparing the open scanner for a scan to files or a copy to the printer:
// which settings go to the source, in which order, and whether the feeder
// has paper. The source is reached through ScanDevice, so the order can be
// followed without a scanner.
#include "core/scanning/ScanArea.h"

#include <functional>
#include <string>

namespace quillow {

// The scanner calls a scan's set-up makes.
class ScanDevice {
public:
    virtual ~ScanDevice() = default;
    virtual void ClearImageOption(int option) = 0;
    virtual void SetJpegQuality(int quality) = 0;
    virtual bool OpenSource(const std::string& name) = 0;
    virtual void SuppressKitDialogs(bool suppress) = 0;
    virtual void ClearSourceOption(int option) = 0;
    virtual void SetResolution(double dpi) = 0;
    virtual void SetPixelType(int pixelType) = 0;
    virtual bool SetPaperSize(int paperCode) = 0;
    virtual void SetFullPageRegion() = 0;
    virtual void SetBrightness(double value) = 0;
    virtual void SetContrast(double value) = 0;
    virtual void SetThreshold(double value) = 0;
    virtual void WriteLog(const std::string& line) = 0;
    virtual bool HasFeeder() = 0;
    virtual bool IsFeederLoaded() = 0;
    virtual void UseFeeder(bool useFeeder) = 0;
    virtual void SetTransferCount(int count) = 0;
    virtual void SetAutoScan(bool autoScan) = 0;
    virtual void SetAutoFeed(bool autoFeed) = 0;
    virtual void SetFeederBatch(int batch) = 0;
    virtual void SetDuplex(bool duplex) = 0;
    virtual void SetHideDeviceUI(bool hide) = 0;
    virtual void SetIndicators(bool show) = 0;
    virtual void SetRegion(double left, double top, double right, double bottom) = 0;
};

// The scanner kit itself; the full-page region is the window's own routine.
class KitScanDevice : public ScanDevice {
public:
    explicit KitScanDevice(std::function<void()> setFullPageRegion);
    void ClearImageOption(int option) override;
    void SetJpegQuality(int quality) override;
    bool OpenSource(const std::string& name) override;
    void SuppressKitDialogs(bool suppress) override;
    void ClearSourceOption(int option) override;
    void SetResolution(double dpi) override;
    void SetPixelType(int pixelType) override;
    bool SetPaperSize(int paperCode) override;
    void SetFullPageRegion() override;
    void SetBrightness(double value) override;
    void SetContrast(double value) override;
    void SetThreshold(double value) override;
    void WriteLog(const std::string& line) override;
    bool HasFeeder() override;
    bool IsFeederLoaded() override;
    void UseFeeder(bool useFeeder) override;
    void SetTransferCount(int count) override;
    void SetAutoScan(bool autoScan) override;
    void SetAutoFeed(bool autoFeed) override;
    void SetFeederBatch(int batch) override;
    void SetDuplex(bool duplex) override;
    void SetHideDeviceUI(bool hide) override;
    void SetIndicators(bool show) override;
    void SetRegion(double left, double top, double right, double bottom) override;

private:
    std::function<void()> setFullPageRegion_;
};

// What the open source was found to support when it was chosen.
struct SourceSupport {
    bool CanSetResolution = false;
    bool CanSetBrightness = false;
    bool CanSetContrast = false;
    bool CanSetThreshold = false;
    bool CanEnableFeeder = false;
    bool CanTestFeederLoaded = false;
    bool CanAutoFeed = false;
    bool CanAutoScan = false;
    bool CanDuplex = false;
    bool CanHideUI = false;
    bool CanSetIndicators = false;
    bool SourceHasFeeder = false;
    bool FeederAssumed = false;
};

// The window's choices and settings a scan reads when it starts.
struct ScanChoices {
    std::string sourceName;
    double resolution = 300;
    int pixelType = 1;
    bool sizeChecked = false;  // cb_Size
    int sizeIndex = 0;         // cmb_Size; 0 is "Custom"
    int paperCode = 0;
    bool landscape = false;
    int brightness = 0;
    int contrast = 0;
    int threshold = 128;
    bool feeder = false;  // cb_ADF
    bool duplex = false;  // cb_Duplex
    ScanRect area;        // preview-bitmap pixels
    int previewDpi = 100;
    int jpegQuality = 75;
    bool suppressErrors = true;
    bool feederLoadedSetting = false;  // go on although the feeder reports no paper
    bool showUI = false;
    bool showIndicators = false;
};

struct ScanSetupResult {
    enum class Outcome {
        NotOpened,    // the source did not open; its error is pending in the kit
        FeederEmpty,  // nothing to scan: no paper in the feeder
        Ready,        // acquire pages
    };
    Outcome outcome = Outcome::NotOpened;
    bool feederScan = false;
};

// Opens the source and sends it every setting of a scan to files.
ScanSetupResult SetUpScanSource(ScanDevice& device, const ScanChoices& choices, const SourceSupport& support);

// The reduced set-up of a copy to the printer: no capability is asked, no
// brightness or contrast, the paper size always, kit dialogs always quiet.
ScanSetupResult SetUpCopySource(ScanDevice& device, const ScanChoices& choices);

// Sources with this in their name always get their own dialog and indicators.
bool ShowsOwnDialog(const std::string& sourceName);

}  // namespace quillow
