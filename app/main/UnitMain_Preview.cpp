// The preview scan, the full-page region and the standard paper sizes.
#include "UnitMain.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QToolButton>

#include "core/scanning/PaperSizes.h"
#include "core/scanning/SourceCapabilities.h"
#include "paths/TemporaryFolder.h"
#include "scankit/Acquisition.h"
#include "scankit/Capabilities.h"
#include "scankit/Files.h"
#include "scankit/Images.h"
#include "scankit/Log.h"
#include "scankit/PageContent.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"
#include "scankit/WriteOptions.h"

using quillow::FloorTo2Decimals;
using quillow::ScanRect;

namespace {

// Runs the given finish however the scope is left.
template <class F>
class Finally {
public:
    explicit Finally(F finish) : finish_(std::move(finish)) {}
    ~Finally() { finish_(); }
    // With copying deleted there is one owner of the finish, so it runs exactly once.
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    F finish_;
};

// The name is fixed, so each preview goes to the same path. ToolButtonPreviewClick writes the
// bitmap there and reads it back for display.
QString PreviewFile()
{
    return paths::TempFolder() + QStringLiteral("/QuillowPro.bmp");
}

}  // namespace

void Tfrm_Main::ToolButtonPreviewClick()
{
    // Tested before finish is built, so a click that is turned away doesn't close the source or
    // end the run already in progress.
    if (ScannerBusy)
        return;
    ScannerBusy = true;
    scankit::WriteLog("Preview");
    SetStatusText(tr("Image preview ..."), false);
    ToolButtonPreview->setEnabled(false);
    ToolButtonScan->setEnabled(false);
    // Built before the source is opened, so a failed open also ends in CloseSource and enabled
    // buttons. The error report at the end of the method still comes first, while both buttons are
    // disabled.
    Finally finish([this] {
        scankit::CloseSource();
        SetStatusText(tr("Ready"), false);
        ToolButtonPreview->setEnabled(true);
        ToolButtonScan->setEnabled(true);
        EndScannerRun();
    });

    const std::string name = cmb_Sources->currentText().toStdString();
    // For a source with this text in its name the device window and the indicators are on,
    // whatever ShowUI and ShowIndicators say. For the others the two settings only ever switch
    // something off.
    if (name.find("Moorlight") != std::string::npos) {
        scankit::SetHideDeviceUI(false);
        scankit::SetIndicators(true);
    } else {
        if (!ShowUI)
            scankit::SetHideDeviceUI(true);
        if (!ShowIndicators)
            scankit::SetIndicators(false);
    }
    scankit::ClearImageOption(0);
    scankit::SetJpegQuality(JPEGCompression);

    if (scankit::OpenSource(name)) {
        scankit::UseFeeder(false);
        scankit::ClearSourceOption(0);
        scankit::SetResolution(PreviewResolution);
        scankit::ResolutionFollowUp();
        // The preview's scale is the resolution it is scanned at.
        PreviewDpi = int(std::trunc(PreviewResolution));
        // The source may not run at the resolution asked for. If 75 was asked for, the container's
        // current value differs and NearestResolution returns 100, the source is set to 100 and
        // PreviewDpi becomes 100. If no nearest value comes back, PreviewDpi keeps the requested
        // one.
        if (scankit::CapContainer* resolutions = scankit::GetCapContainer(scankit::ICAP_XRESOLUTION)) {
            if (scankit::ContainerCurrent(resolutions) != PreviewResolution) {
                std::vector<double> offered;
                for (int i = 0; i < scankit::ContainerCount(resolutions); ++i)
                    offered.push_back(scankit::ContainerItem(resolutions, i));
                if (auto nearest = quillow::NearestResolution(offered, PreviewResolution)) {
                    PreviewDpi = int(std::trunc(*nearest));
                    scankit::SetResolution(*nearest);
                }
            }
            // The offered values have been copied by now. The container is freed whether or not
            // the resolution was changed.
            scankit::FreeCapContainer(resolutions);
        }

        scankit::SetPixelType(cmb_Mode->currentIndex());
        SetFullPageRegion();
        scankit::SetTransferCount(1);
        scankit::SetAutoScan(false);
        scankit::SetBrightness(TrackBar1->value());
        scankit::SetContrast(TrackBar2->value());
        scankit::SetThreshold(TrackBar3->value());

        if (scankit::DibHandle image = scankit::AcquireImage(this)) {
            // What the scanner really used wins over what was asked for.
            if (const int used = scankit::ImageResolutionX(image); used > 0)
                PreviewDpi = used;
            // Without AutoCrop nothing is looked for. FitPreview takes four zeros to mean the
            // whole bitmap.
            scankit::ContentRect content;
            if (AutoCrop)
                content = scankit::FindContentRect(image);
            const QString file = PreviewFile();
            scankit::WriteBmpFile(image, file.toStdString());
            // The handle is not needed after the file is written, because the display loads the
            // page from the file.
            scankit::FreeImage(image);
            pb_ScanProgress->setValue(100);
            LoadPreviewBitmap(file);
            // Needs the final PreviewDpi, since the rulers and the size text are worked out from
            // it. That is why the image's own resolution is read first.
            FitPreview(true, content.x, content.y, content.width, content.height);
            pb_ScanProgress->setValue(0);
        }
    }
    // A failed open or acquisition; a cancel leaves no error.
    if (scankit::LastErrorCode() != 0)
        scankit::ReportLastError(tr("Unable to scan.").toStdString());
}

// Tries paper size 0 first, and only if that is refused sets the region from the physical width
// and height. The region is then read back, and a difference is logged without stopping the scan.
// Both sides are cut to two decimals before comparing, so 8.267 is set as 8.26 and a returned
// 8.264 still matches. ScanPages hands this method to its scan device too.
void Tfrm_Main::SetFullPageRegion()
{
    if (!OverrideResetPaper)
        return;
    if (scankit::SetPaperSize(0))
        return;
    const double width = FloorTo2Decimals(scankit::GetCapValue(scankit::ICAP_PHYSICALWIDTH, 0.0));
    const double height = FloorTo2Decimals(scankit::GetCapValue(scankit::ICAP_PHYSICALHEIGHT, 0.0));
    scankit::SetRegion(0, 0, width, height);
    double left = 0, top = 0, right = 0, bottom = 0;
    const bool taken = scankit::GetRegion(left, top, right, bottom) && FloorTo2Decimals(left) == 0 &&
                       FloorTo2Decimals(top) == 0 && FloorTo2Decimals(right) == width &&
                       FloorTo2Decimals(bottom) == height;
    if (!taken)
        scankit::WriteLog(QStringLiteral("Can't set region:\t(0; 0; %1; %2)")
                              .arg(quillow::ShortestDecimalText(width),
                                   quillow::ShortestDecimalText(height))
                              .toStdString());
}

// Puts the frame on the chosen paper size, in preview pixels at PreviewDpi. An entry without an
// area leaves the frame where it is.
void Tfrm_Main::cmb_SizeSelect()
{
    const auto area = quillow::PaperSizeArea(cmb_Size->currentIndex(), PreviewDpi,
                                             sbtn_Orientation->isChecked());
    if (!area)
        return;
    // Read before SetScanArea, which overwrites the old location.
    const ScanRect old = ScanArea();
    SetScanArea(*area);
    ScanRect next = *area;
    // The Shift modifier stands for "not drawn by the user": without it ClampSelection would set
    // cmb_Size back to entry 0 and undo the choice just made.
    ClampSelection(cmb_Size, old, next, quillow::DragState::None, Qt::ShiftModifier);
}

void Tfrm_Main::cb_SizeClick()
{
    cmb_Size->setEnabled(cb_Size->isChecked());
}

// The orientation is an input of PaperSizeArea, so the chosen size is applied again to turn the
// frame.
void Tfrm_Main::sbtn_OrientationClick()
{
    cmb_SizeSelect();
}

int Tfrm_Main::PaperSizeCode() const
{
    return quillow::PaperSizeCode(cmb_Size->currentIndex());
}
