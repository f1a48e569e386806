// The main window's use of the scanner kit at start and end: the kit's log,
// the list of scanners and shutting the kit down.
#include "UnitMain.h"

#include "core/ProgramVersion.h"
#include "paths/SpecialFolders.h"
#include "scankit/Log.h"
#include "scankit/Sources.h"

#include <QComboBox>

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
