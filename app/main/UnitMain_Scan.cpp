// The scan loop: every page the scanner delivers is written at once into the
// destination folder under the next name from the template and added to the
// page list. Scans, previews and copies never run inside one another: every
// entry gives up at once while ScannerBusy is set.
#include "UnitMain.h"

#include "core/scanning/ScanDestination.h"
#include "core/scanning/ScanSetup.h"
#include "core/pages/Thumbnail.h"
#include "scankit/Acquisition.h"
#include "scankit/Images.h"
#include "scankit/Log.h"
#include "scankit/PageContent.h"
#include "scankit/SiblingFile.h"
#include "scankit/Sources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSlider>
#include <QToolButton>

#include "widgets/SpinEdit64.h"

#include <future>
#include <memory>

namespace {

// Share of ink below which a feeder page counts as blank.
constexpr double kBlankPageInk = 0.02;

}  // namespace

quillow::ScanChoices Tfrm_Main::CurrentScanChoices() const
{
    quillow::ScanChoices c;
    c.sourceName = cmb_Sources->currentText().toStdString();
    c.resolution = cmb_Resolution->currentText().toDouble();
    c.pixelType = cmb_Mode->currentIndex();
    c.sizeChecked = cb_Size->isChecked();
    c.sizeIndex = cmb_Size->currentIndex();
    c.paperCode = PaperSizeCode();
    c.landscape = sbtn_Orientation->isChecked();
    c.brightness = TrackBar1->value();
    c.contrast = TrackBar2->value();
    c.threshold = TrackBar3->value();
    c.feeder = cb_ADF->isChecked();
    c.duplex = cb_Duplex->isChecked();
    c.area = ScanArea();
    c.previewDpi = PreviewDpi;
    c.jpegQuality = JPEGCompression;
    c.suppressErrors = SuppressErrors;
    c.feederLoadedSetting = FeederLoaded;
    c.showUI = ShowUI;
    c.showIndicators = ShowIndicators;
    return c;
}

void Tfrm_Main::Scan1Click()
{
    if (ScannerBusy)
        return;
    pm_Scan->setDefaultAction(Scan1);
    if (CheckFileNameTemplate())
        ScanPages();
}

// Every entry that names pages checks the template, not only the scan tool
// button: the menu, the shortcut, the hand-over and the copy would otherwise
// run with a broken one.
bool Tfrm_Main::CheckFileNameTemplate()
{
    if (IsFileNameTemplateValid())
        return true;
    QMessageBox::warning(this, windowTitle(),
                         tr("Invalid file name template.\nPlease check file name template syntax."),
                         QMessageBox::Ok);
    edt_FNTemplate->setFocus();
    return false;
}

void Tfrm_Main::ToolButtonScanClick()
{
    if (pm_Scan->defaultAction() == Copy1)
        Copy1Click();
    else
        Scan1Click();
}

void Tfrm_Main::ScanPages()
{
    if (ScannerBusy)
        return;
    ScannerBusy = true;
    const auto idle = qScopeGuard([this] { EndScannerRun(); });
    scankit::WriteLog("Scan");

    if (!DestinationReady())
        return;

    SetStatusText(tr("Scanning ..."), false);
    ToolButtonScan->setEnabled(false);
    ToolButtonPreview->setEnabled(false);
    bool errorReported = false;
    const auto finish = qScopeGuard([&] {
        scankit::CloseSource();
        // After a reported error the status keeps "Scanning ..." under the
        // kit's message; a red text (no paper, a page not written) stays.
        if (ScanCancelled)
            SetStatusText(tr("Scan cancelled"), false);
        else if (!errorReported && !StatusIsError)
            SetStatusText(tr("Ready"), false);
        ToolButtonPreview->setEnabled(true);
        ToolButtonScan->setEnabled(true);
        raise();
        activateWindow();
    });

    quillow::KitScanDevice kit([this] { SetFullPageRegion(); });
    quillow::ScanDevice& device = ScanDeviceOverride ? *ScanDeviceOverride : kit;
    const quillow::ScanSetupResult setup = quillow::SetUpScanSource(device, CurrentScanChoices(), Support);
    FeederScan = setup.feederScan;
    switch (setup.outcome) {
    case quillow::ScanSetupResult::Outcome::FeederEmpty:
        SetStatusText(tr("There are no documents loaded in the feeder"), true);
        return;
    case quillow::ScanSetupResult::Outcome::Ready:
        AcquirePages();
        break;
    case quillow::ScanSetupResult::Outcome::NotOpened:
        break;
    }
    if (scankit::LastErrorCode() != 0) {
        scankit::ReportLastError(tr("Unable to scan.").toStdString());
        errorReported = true;
    }
}

bool Tfrm_Main::DestinationReady()
{
    const QString typed = edt_Destination->text();
    if (!quillow::ScanDestinationExists(typed)) {
        const QString caption = tr("Destination directory");
        if (QMessageBox::question(this, caption,
                                  tr("Selected directory doesn't exists.\nWould you like to create it?"),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        if (!quillow::CreateScanDestination(typed)) {
            QMessageBox::warning(this, caption, tr("It is impossible to create directory"));
            return false;
        }
    }
    if (!quillow::CanCreateFilesIn(quillow::ScanDestinationFolder(typed))) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Can't create file in selected directory. Check access rights."),
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

void Tfrm_Main::AcquirePages()
{
    // The folder of the last page stays on record until the next page's is,
    // so a run of pages into one folder records it once.
    std::unique_ptr<scankit::UnfinishedFolderHold> heldFolder;
    for (;;) {
        const qint64 sequence = JvSpinEdit1->value();
        const QString finalPath = MakeOutputFileName(false);
        if (finalPath == QLatin1String("-1")) {
            JvSpinEdit1->setValue(sequence);
            return;
        }
        const QString workingPath = MakeOutputFileName(true);
        // An empty final name: the user skipped this name, nothing is acquired.
        if (!finalPath.isEmpty()) {
            scankit::DibHandle image = scankit::AcquireImage(this);
            if (!image) {
                // No page came (error or cancel): its number was not used.
                JvSpinEdit1->setValue(sequence);
                return;
            }
            const auto release = qScopeGuard([image] { scankit::FreeImage(image); });
            heldFolder = std::make_unique<scankit::UnfinishedFolderHold>(QFile::encodeName(finalPath).toStdString());
            const bool blank = FeederScan && SkipBlank && scankit::IsBlankPage(image, kBlankPageInk);
            if (!blank && !AddScannedPage(image, finalPath, workingPath))
                return;
        }
        if (scankit::NoMoreImages())
            return;
    }
}

bool Tfrm_Main::AddScannedPage(scankit::DibHandle image, const QString& finalPath, const QString& workingPath)
{
    // The thumbnail is made while the page's files are written.
    auto thumbnail = std::async(std::launch::async, [image] { return quillow::MakeThumbnail(image); });
    // A page that could not be written has been reported; the scan stops
    // rather than lose more pages the same way.
    const double kilobytes = SaveScannedPage(finalPath, workingPath, image);
    if (kilobytes < 0)
        return false;
    NewImageItem(workingPath, QFileInfo(finalPath).fileName(), finalPath, kilobytes, thumbnail.get());
    return true;
}
