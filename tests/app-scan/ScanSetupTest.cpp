/*
 * Checks the exact calls that SetUpScanSource and SetUpCopySource make on a scan device, and the
 * outcome they report. RecordingDevice turns each call into a line of text and answers the few
 * questions it is asked from flags, so a flag has to be set before the setup function runs and the
 * list read after it. Choices() and FullSupport() give a common starting point; a test changes the
 * fields it is about, runs the setup and compares the list, or its last lines, with the expected
 * text. Since order matters to a source, several tests compare the whole list and not just its
 * contents.
 */
#include "core/scanning/ScanSetup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using quillow::ScanChoices;
using quillow::ScanSetupResult;
using quillow::SourceSupport;
using Outcome = ScanSetupResult::Outcome;

// Writes down every call, with its arguments, in order.
class RecordingDevice : public quillow::ScanDevice {
public:
    // The answers the device gives. The defaults describe a source that opens and has a loaded
    // feeder, so a test sets only the flag it is about.
    bool opens = true;
    bool hasFeeder = true;
    bool feederLoaded = true;
    // One line of text per call, oldest first. Nothing empties it but the test itself, so a device
    // used for two runs must have it cleared in between.
    std::vector<std::string> calls;

    void ClearImageOption(int option) override { Note("ClearImageOption", option); }
    void SetJpegQuality(int quality) override { Note("SetJpegQuality", quality); }
    bool OpenSource(const std::string& name) override
    {
        // Noted before the answer is given, so a refused open still leaves its line in the list.
        Note("OpenSource", name);
        return opens;
    }
    // A bool is written as 1 or 0, which is why the expected lists say SuppressKitDialogs(1) and
    // not true.
    void SuppressKitDialogs(bool suppress) override { Note("SuppressKitDialogs", suppress); }
    void ClearSourceOption(int option) override { Note("ClearSourceOption", option); }
    void SetResolution(double dpi) override { Note("SetResolution", dpi); }
    void SetPixelType(int pixelType) override { Note("SetPixelType", pixelType); }
    bool SetPaperSize(int paperCode) override
    {
        Note("SetPaperSize", paperCode);
        return true;
    }
    void SetFullPageRegion() override { calls.push_back("SetFullPageRegion()"); }
    void SetBrightness(double value) override { Note("SetBrightness", value); }
    void SetContrast(double value) override { Note("SetContrast", value); }
    void SetThreshold(double value) override { Note("SetThreshold", value); }
    void WriteLog(const std::string& line) override { Note("WriteLog", line); }
    bool HasFeeder() override
    {
        // Questions are noted like settings. The lists for a full scan hold no HasFeeder() line,
        // so they also prove that the device is not asked there; a copy run does ask.
        calls.push_back("HasFeeder()");
        return hasFeeder;
    }
    bool IsFeederLoaded() override
    {
        calls.push_back("IsFeederLoaded()");
        return feederLoaded;
    }
    void UseFeeder(bool useFeeder) override { Note("UseFeeder", useFeeder); }
    void SetTransferCount(int count) override { Note("SetTransferCount", count); }
    void SetAutoScan(bool autoScan) override { Note("SetAutoScan", autoScan); }
    void SetAutoFeed(bool autoFeed) override { Note("SetAutoFeed", autoFeed); }
    void SetFeederBatch(int batch) override { Note("SetFeederBatch", batch); }
    void SetDuplex(bool duplex) override { Note("SetDuplex", duplex); }
    void SetHideDeviceUI(bool hide) override { Note("SetHideDeviceUI", hide); }
    void SetIndicators(bool show) override { Note("SetIndicators", show); }
    void SetRegion(double left, double top, double right, double bottom) override
    {
        // Note takes a single value, so the four edges are put together here. The stream prints up
        // to six significant digits: 0.29 appears as 0.29, while an uncut 8.499 would show all its
        // digits and fail the comparison.
        std::ostringstream text;
        text << "SetRegion(" << left << "," << top << "," << right << "," << bottom << ")";
        calls.push_back(text.str());
    }

private:
    // Writes name(value) for whatever type the stream can print. Whole doubles lose their
    // decimals, so SetResolution(200.0) is noted as SetResolution(200), and the expected text must
    // be written that way.
    template <typename T>
    void Note(const char* name, const T& value)
    {
        std::ostringstream text;
        text << name << "(" << value << ")";
        calls.push_back(text.str());
    }
};

// A source that can do everything. FeederAssumed is not touched here and keeps its default; the
// quirk case sets it by itself.
SourceSupport FullSupport()
{
    SourceSupport s;
    s.CanSetResolution = s.CanSetBrightness = s.CanSetContrast = s.CanSetThreshold = true;
    s.CanEnableFeeder = s.CanTestFeederLoaded = s.CanAutoFeed = s.CanAutoScan = true;
    s.CanDuplex = s.CanHideUI = s.CanSetIndicators = true;
    s.SourceHasFeeder = true;
    return s;
}

// The values differ from each other, so two settings that were swapped would show in the list, and
// the negative contrast shows that the sign survives. Fields left out keep the defaults of
// ScanChoices, and the expected lists count on these: kit dialogs suppressed, no paper size
// ticked, the device dialog and indicators hidden.
ScanChoices Choices()
{
    ScanChoices c;
    c.sourceName = "Acme 100";
    c.resolution = 200;
    c.pixelType = 1;
    c.brightness = 10;
    c.contrast = -5;
    c.threshold = 128;
    c.jpegQuality = 80;
    return c;
}

// The start of a run with Choices() on a fully supported source. The image settings come before
// the source is opened, the source's own settings after it.
const std::vector<std::string> kOpening = {
    "ClearImageOption(0)", "SetJpegQuality(80)", "OpenSource(Acme 100)", "SuppressKitDialogs(1)",
    "ClearSourceOption(0)", "SetResolution(200)", "SetPixelType(1)",
};

// The head is taken by value, so kOpening is copied and stays unchanged for the next case.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Compares the complete list, so an extra, missing or misplaced call fails just as a wrong value
// does.
TEST(ScanSetup, FullySupportedSourceGetsEverySettingInOrder)
{
    struct Case {
        const char* name;
        bool feeder;
        bool duplex;
        std::vector<std::string> tail;  // after the opening and the full-page region
    };
    // The part between the opening and the tail, the same for the three cases because the feeder
    // and duplex choices do not touch it.
    const std::vector<std::string> levels = {"SetFullPageRegion()", "SetBrightness(10)", "SetContrast(-5)",
                                             "SetThreshold(128)"};
    // The flatbed asks for one image. The feeder is switched on first, then asked for paper, and
    // only then is the count set to -1 with automatic scanning and feeding. In the duplex case the
    // count is set twice, 1 and later -1, and the later call is the one that stands.
    const Case cases[] = {
        {"flatbed", false, false,
         {"WriteLog(ADF: 0)", "UseFeeder(0)", "SetTransferCount(1)", "SetAutoScan(0)", "SetDuplex(0)",
          "SetHideDeviceUI(1)", "SetIndicators(0)"}},
        {"feeder", true, false,
         {"WriteLog(ADF: 1)", "UseFeeder(1)", "IsFeederLoaded()", "SetTransferCount(-1)", "SetAutoScan(1)",
          "SetAutoFeed(1)", "SetFeederBatch(1)", "SetDuplex(0)", "SetHideDeviceUI(1)", "SetIndicators(0)"}},
        // Duplex asks for every image, with or without the feeder.
        {"flatbed duplex", false, true,
         {"WriteLog(ADF: 0)", "UseFeeder(0)", "SetTransferCount(1)", "SetAutoScan(0)", "SetDuplex(1)",
          "SetTransferCount(-1)", "SetHideDeviceUI(1)", "SetIndicators(0)"}},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        ScanChoices choices = Choices();
        choices.feeder = c.feeder;
        choices.duplex = c.duplex;
        const ScanSetupResult result = quillow::SetUpScanSource(device, choices, FullSupport());
        EXPECT_EQ(result.outcome, Outcome::Ready) << c.name;
        // With full support the result simply follows the choice: true for the feeder case, false
        // for the two flatbed ones.
        EXPECT_EQ(result.feederScan, c.feeder) << c.name;
        EXPECT_EQ(device.calls, Join(Join(kOpening, levels), c.tail)) << c.name;
    }
}

// An empty SourceSupport drops resolution, brightness, contrast, threshold, feeder, duplex, dialog
// and indicator calls. Pixel type, page region and transfer count are sent all the same, as they
// depend on no capability.
TEST(ScanSetup, OnlySupportedCapabilitiesAreSet)
{
    RecordingDevice device;
    ScanChoices choices = Choices();
    choices.feeder = true;  // asked for, but the source has none
    choices.duplex = true;
    // This alone takes SuppressKitDialogs out of the opening; it follows the user's choice and not
    // the support flags.
    choices.suppressErrors = false;
    const ScanSetupResult result = quillow::SetUpScanSource(device, choices, SourceSupport{});
    EXPECT_EQ(result.outcome, Outcome::Ready);
    // The log line below says ADF: 1 because it records what was asked for, while feederScan tells
    // what the source will really do.
    EXPECT_FALSE(result.feederScan);
    // The run is set up as a flatbed scan with a count of 1. The duplex choice then raises it to
    // -1, although SetDuplex itself is not sent to a source that cannot do it.
    const std::vector<std::string> expected = {
        "ClearImageOption(0)", "SetJpegQuality(80)", "OpenSource(Acme 100)", "ClearSourceOption(0)",
        "SetPixelType(1)",     "SetFullPageRegion()", "WriteLog(ADF: 1)",   "SetTransferCount(1)",
        "SetTransferCount(-1)",
    };
    EXPECT_EQ(device.calls, expected);
}

// Covers the ways a feeder scan can go once the feeder was chosen: paper found, no paper, no paper
// but going on, and a source whose feeder is taken for granted.
TEST(ScanSetup, FeederPaperSensorAndQuirkSources)
{
    // The first three flags are input: support.FeederAssumed, the sensor's answer and the
    // feederLoadedSetting choice. The rest is what must come out.
    struct Case {
        const char* name;
        bool assumed;
        bool loaded;
        bool goOnWhenEmpty;
        Outcome outcome;
        bool asksSensor;
        bool switchesFeeder;
    };
    // The quirk row has an unloaded feeder and no leave to go on, yet ends Ready: the sensor is
    // never asked, so its answer cannot stop the scan.
    const Case cases[] = {
        {"loaded", false, true, false, Outcome::Ready, true, true},
        {"empty", false, false, false, Outcome::FeederEmpty, true, true},
        {"empty, scan anyway", false, false, true, Outcome::Ready, true, true},
        // A quirk source keeps its own feeder setting and is not asked for paper.
        {"quirk", true, false, false, Outcome::Ready, false, false},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        device.feederLoaded = c.loaded;
        SourceSupport support = FullSupport();
        support.FeederAssumed = c.assumed;
        ScanChoices choices = Choices();
        choices.feeder = true;
        choices.feederLoadedSetting = c.goOnWhenEmpty;
        const ScanSetupResult result = quillow::SetUpScanSource(device, choices, support);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // True for the empty feeder as well, so a caller has to look at the outcome to know
        // whether scanning may start.
        EXPECT_TRUE(result.feederScan) << c.name;
        // Looks for the whole line anywhere in the list, so UseFeeder(0) would not pass for
        // UseFeeder(1). It says nothing about order.
        auto called = [&](const std::string& call) {
            return std::find(device.calls.begin(), device.calls.end(), call) != device.calls.end();
        };
        EXPECT_EQ(called("IsFeederLoaded()"), c.asksSensor) << c.name;
        EXPECT_EQ(called("UseFeeder(1)"), c.switchesFeeder) << c.name;
        // The count is set after the paper check, so it is missing exactly when the run stopped at
        // an empty feeder.
        EXPECT_EQ(called("SetTransferCount(-1)"), c.outcome == Outcome::Ready) << c.name;
        // An empty feeder stops before duplex and the dialog are set.
        EXPECT_EQ(called("SetDuplex(0)"), c.outcome == Outcome::Ready) << c.name;
    }
}

// The dialog and indicator calls come last, so only the end of the list is compared.
TEST(ScanSetup, DeviceDialogAndIndicators)
{
    struct Case {
        const char* source;
        bool showUI;
        bool showIndicators;
        std::vector<std::string> tail;
    };
    // Wanting both the dialog and the indicators sends neither call. Moorlight 9 gets the opposite
    // values, 0 and 1, although the choices are the same as in the first row. The name is matched
    // with its case: moorlight 9 is treated like any other source.
    const Case cases[] = {
        {"Acme 100", false, false, {"SetHideDeviceUI(1)", "SetIndicators(0)"}},
        {"Acme 100", true, true, {}},
        {"Moorlight 9", false, false, {"SetHideDeviceUI(0)", "SetIndicators(1)"}},
        {"moorlight 9", false, false, {"SetHideDeviceUI(1)", "SetIndicators(0)"}},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        ScanChoices choices = Choices();
        choices.sourceName = c.source;
        choices.showUI = c.showUI;
        choices.showIndicators = c.showIndicators;
        quillow::SetUpScanSource(device, choices, FullSupport());
        // Takes as many lines from the end as the case expects. An empty tail gives an empty list,
        // which would match whatever was called, hence the next check.
        const std::vector<std::string> tail(device.calls.end() - long(c.tail.size()), device.calls.end());
        EXPECT_EQ(tail, c.tail) << c.source;
        // With nothing expected, SetDuplex(0) must be the very last call; in the other cases it
        // must not be.
        EXPECT_EQ(device.calls.back() == "SetDuplex(0)", c.tail.empty()) << c.source;
    }
}

// A region is sent only when a size is ticked and it is either the custom one, index 0, or turned
// to landscape.
TEST(ScanSetup, RegionOnlyForCustomOrLandscapeSizes)
{
    struct Case {
        const char* name;
        bool sizeChecked;
        int sizeIndex;
        bool landscape;
        const char* region;  // "" when none is sent
    };
    // At 100 dots per inch the area 29, 50, 849.9, -0.1 is 0.29, 0.5, 8.499 and -0.001 inch. The
    // edges are rounded down to hundredths, not toward zero, so the last two become 8.49 and
    // -0.01.
    const Case cases[] = {
        {"not ticked", false, 0, true, ""},
        {"standard portrait", true, 3, false, ""},
        {"custom", true, 0, false, "SetRegion(0.29,0.5,8.49,-0.01)"},
        {"standard landscape", true, 3, true, "SetRegion(0.29,0.5,8.49,-0.01)"},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        ScanChoices choices = Choices();
        choices.sizeChecked = c.sizeChecked;
        choices.sizeIndex = c.sizeIndex;
        // The custom size goes with code 0 and the standard one with 7, so the check below can
        // tell which code was passed on.
        choices.paperCode = c.sizeIndex == 0 ? 0 : 7;
        choices.landscape = c.landscape;
        choices.previewDpi = 100;
        choices.area = {29, 50, 849.9f, -0.1f};
        quillow::SetUpScanSource(device, choices, FullSupport());
        // One of two calls must appear: the paper size when it is ticked, otherwise the full page.
        const bool sentSize = std::find(device.calls.begin(), device.calls.end(),
                                        c.sizeChecked ? "SetPaperSize(" + std::to_string(choices.paperCode) + ")"
                                                      : "SetFullPageRegion()") != device.calls.end();
        EXPECT_TRUE(sentSize) << c.name;
        // The region is the last call of a run, after the indicators. When none is due, the list
        // must end with SetIndicators(0).
        EXPECT_EQ(device.calls.back(), *c.region ? c.region : "SetIndicators(0)") << c.name;
    }
}

// A failed open must end both kinds of run at once: OpenSource stays the last call.
TEST(ScanSetup, SourceThatDoesNotOpenGetsNothingElse)
{
    RecordingDevice device;
    device.opens = false;
    EXPECT_EQ(quillow::SetUpScanSource(device, Choices(), FullSupport()).outcome, Outcome::NotOpened);
    EXPECT_EQ(device.calls.back(), "OpenSource(Acme 100)");
    // The same device serves both runs. Without this the last line could still be the one from the
    // first run.
    device.calls.clear();
    EXPECT_EQ(quillow::SetUpCopySource(device, Choices()).outcome, Outcome::NotOpened);
    EXPECT_EQ(device.calls.back(), "OpenSource(Acme 100)");
}

// A copy run takes no SourceSupport and asks the device itself whether there is a feeder. Its list
// has no log line, full-page region, brightness or contrast.
TEST(ScanSetup, CopyRunUsesItsOwnReducedSequence)
{
    struct Case {
        const char* name;
        const char* source;
        bool hasFeeder;
        bool feeder;
        bool loaded;
        Outcome outcome;
        std::vector<std::string> tail;
    };
    // A feeder that was chosen but is not present gives the same calls as a flatbed. An empty
    // feeder ends the run right after the sensor's answer. The third row also shows that Moorlight
    // 9 keeps its reversed dialog and indicator values in a copy.
    const Case cases[] = {
        {"flatbed", "Acme 100", true, false, true, Outcome::Ready,
         {"HasFeeder()", "UseFeeder(0)", "SetTransferCount(1)", "SetAutoScan(0)", "SetDuplex(0)",
          "SetHideDeviceUI(1)", "SetIndicators(0)"}},
        {"no feeder present", "Acme 100", false, true, true, Outcome::Ready,
         {"HasFeeder()", "UseFeeder(0)", "SetTransferCount(1)", "SetAutoScan(0)", "SetDuplex(0)",
          "SetHideDeviceUI(1)", "SetIndicators(0)"}},
        {"feeder", "Moorlight 9", true, true, true, Outcome::Ready,
         {"HasFeeder()", "UseFeeder(1)", "IsFeederLoaded()", "SetTransferCount(-1)", "SetAutoScan(1)",
          "SetAutoFeed(1)", "SetFeederBatch(1)", "SetDuplex(0)", "SetHideDeviceUI(0)", "SetIndicators(1)"}},
        {"empty feeder", "Acme 100", true, true, false, Outcome::FeederEmpty,
         {"HasFeeder()", "UseFeeder(1)", "IsFeederLoaded()"}},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        device.hasFeeder = c.hasFeeder;
        device.feederLoaded = c.loaded;
        ScanChoices choices = Choices();
        choices.sourceName = c.source;
        choices.feeder = c.feeder;
        choices.suppressErrors = false;  // quiet in a copy whatever the setting
        choices.sizeChecked = false;     // the size goes to the source anyway
        choices.paperCode = 1;
        const ScanSetupResult result = quillow::SetUpCopySource(device, choices);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // Built for each case because the source name is part of it. Unlike in kOpening, the paper
        // size and threshold follow, and they come before the feeder is asked about.
        const std::vector<std::string> opening = {
            "ClearImageOption(0)", "SetJpegQuality(80)", "OpenSource(" + std::string(c.source) + ")",
            "SuppressKitDialogs(1)", "ClearSourceOption(0)", "SetResolution(200)", "SetPixelType(1)",
            "SetPaperSize(1)", "SetThreshold(128)",
        };
        EXPECT_EQ(device.calls, Join(opening, c.tail)) << c.name;
    }
}

}  // namespace
