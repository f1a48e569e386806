// The main window's use of the scanner kit at start and end: the kit's log,
// the list of scanners, a word while the scanner keeps the user waiting or
// is asked to stop, a close during a scan, and shutting the kit down.
#include "UnitMain.h"

#include "core/update/ProgramVersion.h"
#include "paths/SpecialFolders.h"
#include "scankit/Acquisition.h"
#include "scankit/Log.h"
#include "scankit/QtFrontEnd.h"
#include "scankit/Sources.h"

#include <QComboBox>
#include <QTimer>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Silence from the scanner before the user is told it is awaited.
constexpr auto kStallWord = 5s;
// What a scanner may take to stop when the window closes; a helper still
// busy then is killed, so the program ends well within five seconds.
constexpr auto kStopForClose = 3s;

}  // namespace

void Tfrm_Main::SetUpKitLog()
{
    // A folder that cannot be made is not reported: the log then stays unwritten.
    paths::CreateProgramDataFolder();
    scankit::SetAppTitle("Quillow Pro");
    scankit::SetLogFile((paths::ProgramDataFolder() + QStringLiteral("/scan.log")).toStdString());
    scankit::EnableLog(true);
    scankit::WriteLog(VersionLogLine(ReadProgramVersion()).toStdString());
}

void Tfrm_Main::FillSourceList()
{
    cmb_Sources->clear();
    if (!scankit::BeginSourceList())
        return;
    std::string name;
    for (int index = 0; scankit::NextSourceName(name); ++index)
        cmb_Sources->addItem(QString::fromStdString(name), index);
}

void Tfrm_Main::CloseScannerSource()
{
    scankit::CloseSource();
}

void Tfrm_Main::ShutdownScannerKit()
{
    scankit::ShutdownKit();
}

void Tfrm_Main::ListenToScannerKit()
{
    scankit::SetStallNotice(kStallWord, [this](bool stalled) { ScannerStalled(stalled); });
    scankit::SetCancelNotice([this] { ScannerCancelling(); });
}

void Tfrm_Main::ForgetKitNotices()
{
    scankit::SetStallNotice(kStallWord, {});
    scankit::SetCancelNotice({});
}

void Tfrm_Main::ScannerStalled(bool stalled)
{
    // The user's cancel has been heard: that word stays until the run ends.
    if (ScanCancelled)
        return;
    if (!stalled) {
        SetStatusText(statusBeforeStall_, statusBeforeStallIsError_);
        return;
    }
    statusBeforeStall_ = StatusText;
    statusBeforeStallIsError_ = StatusIsError;
    SetStatusText(tr("Waiting for the scanner... Press Esc to cancel."), false);
}

void Tfrm_Main::ScannerCancelling()
{
    ScanCancelled = true;
    SetStatusText(tr("Cancelling..."), false);
}

void Tfrm_Main::StopScannerRunForClose()
{
    CloseAfterScannerRun = true;
    scankit::CancelForExit(kStopForClose);
}

void Tfrm_Main::EndScannerRun()
{
    ScannerBusy = false;
    ScanCancelled = false;
    if (CloseAfterScannerRun)
        QTimer::singleShot(0, this, &QWidget::close);
}
