// The scanner source: opening it, what it supports, the preview resolution
// and bitmap size, and the colour-mode and adjustment controls.
#include "UnitMain.h"

#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "core/scanning/SourceCapabilities.h"
#include "scankit/Capabilities.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"

namespace {

// Support is the existence of the capability's container.
bool Supports(int capability)
{
    // A container obtained here has to be given back, even when just its existence matters.
    scankit::CapContainer* container = scankit::GetCapContainer(capability);
    scankit::FreeCapContainer(container);
    return container != nullptr;
}

// Copies the items out, so the caller can free the container and keep the numbers. Freeing it
// stays the caller's task.
std::vector<double> ContainerItems(const scankit::CapContainer* container)
{
    std::vector<double> items;
    const int count = scankit::ContainerCount(container);
    for (int i = 0; i < count; ++i)
        items.push_back(scankit::ContainerItem(container, i));
    return items;
}

// Takes the bar's range and ticks from the capability; an unsupported one
// leaves the bar as it is.
bool ApplyBarRange(int capability, QSlider* bar, int position)
{
    scankit::CapContainer* container = scankit::GetCapContainer(capability);
    if (!container)
        return false;
    // The limits and the step are read into a plain value before the container is released;
    // nothing below goes back to it.
    const quillow::TrackBarRange range = quillow::TrackBarRangeFor(
        scankit::ContainerMin(container), scankit::ContainerMax(container),
        scankit::ContainerStep(container));
    scankit::FreeCapContainer(container);
    // The range has to precede the value, because a slider clamps to the range in force: 128 set
    // on a fresh QSlider, which runs from 0 to 99, would stick at 99.
    bar->setRange(range.min, range.max);
    bar->setTickInterval(range.frequency);
    bar->setSingleStep(range.frequency);
    bar->setValue(position);
    return true;
}

void ShowPosition(const QSlider* bar, QLineEdit* edit)
{
    edit->setText(QString::number(bar->value()));
}

// Text that is no whole number is ignored; the bar clamps the rest.
void TakeTypedPosition(const QLineEdit* edit, QSlider* bar)
{
    bool ok = false;
    // Empty text or "12a" fails the conversion and leaves the bar alone. A number past the end,
    // say 5000 on a bar ending at 1000, moves the bar to 1000, and valueChanged then writes 1000
    // into the edit.
    const int position = edit->text().toInt(&ok);
    if (ok)
        bar->setValue(position);
}

}  // namespace

void Tfrm_Main::ConnectSourceHandlers()
{
    // activated is emitted for the user's choices, not for setCurrentIndex, so selecting a stored
    // scanner or mode from code does not run these handlers.
    connect(cmb_Sources, &QComboBox::activated, this, &Tfrm_Main::cmb_SourcesChange);
    connect(cmb_Mode, &QComboBox::activated, this, &Tfrm_Main::cmb_ModeChange);
    // Positions set by the program show in the edits too, so that an edit
    // never shows a stale number.
    connect(TrackBar1, &QSlider::valueChanged, this, &Tfrm_Main::TrackBar1Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &Tfrm_Main::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &Tfrm_Main::TrackBar3Change);
    connect(edt_BrightnessValue, &QLineEdit::textEdited, this, &Tfrm_Main::edt_BrightnessValueChange);
    connect(edt_ContrastValue, &QLineEdit::textEdited, this, &Tfrm_Main::edt_ContrastValueChange);
    connect(edt_ThresholdValue, &QLineEdit::textEdited, this, &Tfrm_Main::edt_ThresholdValueChange);
    // The bars have not moved since they were connected, so the edits get their first numbers by
    // hand.
    TrackBar1Change();
    TrackBar2Change();
    TrackBar3Change();
}

void Tfrm_Main::ProbeCapabilitySupport()
{
    // The questions go to the source that is open, so this runs after OpenSource has succeeded.
    Support.CanEnableFeeder = Supports(scankit::CAP_FEEDERENABLED);
    Support.CanTestFeederLoaded = Supports(scankit::CAP_FEEDERLOADED);
    Support.CanAutoFeed = Supports(scankit::CAP_AUTOFEED);
    Support.CanSetIndicators = Supports(scankit::CAP_INDICATORS);
    Support.CanHideUI = Supports(scankit::CAP_UICONTROLLABLE);
    Support.CanAutoScan = Supports(scankit::CAP_AUTOSCAN);
    Support.CanDuplex = Supports(scankit::CAP_DUPLEX);
}

// Leaves an opened source open on return; closing it is up to the caller, as cmb_SourcesChange
// does.
void Tfrm_Main::OpenSourceAndReadCapabilities()
{
    quillow::PreviewBitmapSize size;  // 850 x 1100 when the source does not open
    const std::string name = cmb_Sources->currentText().toStdString();
    // With no scanner listed the start has said so already: nothing to open, nothing more to report.
    if (cmb_Sources->count() > 0 && scankit::OpenSource(name)) {
        ProbeCapabilitySupport();

        // Stands when the source lists no resolutions or none could be picked from its list.
        double resolution = 100.0;
        scankit::CapContainer* resolutions = scankit::GetCapContainer(scankit::ICAP_XRESOLUTION);
        Support.CanSetResolution = resolutions != nullptr;
        if (resolutions) {
            if (auto nearest = quillow::NearestResolution(ContainerItems(resolutions), PreviewResolution))
                resolution = *nearest;
            scankit::FreeCapContainer(resolutions);
        }
        size = quillow::PreviewSizeFor(scankit::GetCapValue(scankit::ICAP_PHYSICALWIDTH, 14.0),
                                       scankit::GetCapValue(scankit::ICAP_PHYSICALHEIGHT, 8.5),
                                       resolution);
        // Set from the opened source, and needed afterwards by the rulers in cmb_SourcesChange.
        PreviewDpi = size.dpi;

        // Each bar starts at its neutral position within the new range. When the capability is
        // missing, the flag turns false and the bar keeps its range and position.
        Support.CanSetBrightness = ApplyBarRange(scankit::ICAP_BRIGHTNESS, TrackBar1, 0);
        Support.CanSetThreshold = ApplyBarRange(scankit::ICAP_THRESHOLD, TrackBar3, 128);
        Support.CanSetContrast = ApplyBarRange(scankit::ICAP_CONTRAST, TrackBar2, 0);

        // A source known by name is taken to have a feeder without being asked: the || skips
        // HasFeeder() for it. The assumption is kept in a flag of its own, so it can be told from
        // a reported feeder.
        Support.FeederAssumed = quillow::IsFeederQuirkName(name);
        Support.SourceHasFeeder = Support.FeederAssumed || scankit::HasFeeder();
    }
    // Outside the branch, so that the preview gets a bitmap even when no source was opened.
    ResetPreviewBitmap(size.width, size.height);
}

void Tfrm_Main::cmb_SourcesChange()
{
    // Goes first, as it replaces the bitmap that is fitted and sets the PreviewDpi that the rulers
    // use below.
    OpenSourceAndReadCapabilities();
    cmb_ModeChange();
    FitPreview(true);
    UpdateRulers(PreviewDpi);
    scankit::CloseSource();
}

void Tfrm_Main::cmb_ModeChange()
{
    // The first entry is the black-and-white mode and shows the threshold; any other index, -1 for
    // no selection included, shows brightness and contrast.
    const bool blackAndWhite = cmb_Mode->currentIndex() == 0;
    // The casts give the braced list a single element type, without which the loop does not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(TrackBar3), static_cast<QWidget*>(edt_ThresholdValue),
                       static_cast<QWidget*>(Label13)})
        w->setVisible(blackAndWhite);
    for (QWidget* w : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(edt_BrightnessValue),
                       static_cast<QWidget*>(Label11), static_cast<QWidget*>(TrackBar2),
                       static_cast<QWidget*>(edt_ContrastValue), static_cast<QWidget*>(Label12)})
        w->setVisible(!blackAndWhite);
}

// Bar and edit drive each other without looping. Typing 40 moves the bar to 40, valueChanged
// writes 40 into the edit, and there it ends, because setText does not emit textEdited.
void Tfrm_Main::TrackBar1Change() { ShowPosition(TrackBar1, edt_BrightnessValue); }
void Tfrm_Main::TrackBar2Change() { ShowPosition(TrackBar2, edt_ContrastValue); }
void Tfrm_Main::TrackBar3Change() { ShowPosition(TrackBar3, edt_ThresholdValue); }
void Tfrm_Main::edt_BrightnessValueChange() { TakeTypedPosition(edt_BrightnessValue, TrackBar1); }
void Tfrm_Main::edt_ContrastValueChange() { TakeTypedPosition(edt_ContrastValue, TrackBar2); }
void Tfrm_Main::edt_ThresholdValueChange() { TakeTypedPosition(edt_ThresholdValue, TrackBar3); }
