// Handlers of topics that are not built yet. Each does nothing for now; whoever
// builds a topic moves its handlers out into a UnitMain_<topic>.cpp.
#include "UnitMain.h"

#include <QStringList>

// Scan loop.
void Tfrm_Main::Scan1Click() {}
void Tfrm_Main::ToolButtonScanClick() {}
// Preview scan and scan area.
void Tfrm_Main::ToolButtonPreviewClick() {}
void Tfrm_Main::cmb_SizeSelect() {}
// Copy to printer.
void Tfrm_Main::Copy1Click() {}
// Scanner source and capabilities.
void Tfrm_Main::OpenSourceAndReadCapabilities() {}
void Tfrm_Main::cmb_SourcesChange() {}
void Tfrm_Main::cmb_ModeChange() {}
// Output format choice.
void Tfrm_Main::cmb_FormatChange(QObject*) {}
// Preview pane.
void Tfrm_Main::SetUnits(int units) { Units = units; }
void Tfrm_Main::FitPreview(bool) {}
void Tfrm_Main::UpdateRulers(int) {}
void Tfrm_Main::LoadPreviewBitmap(const QString&) {}
// Presets.
void Tfrm_Main::BuildPresetsMenu() {}
// Update check.
void Tfrm_Main::StartUpdater() {}
// Importing image files.
void Tfrm_Main::ImportImageFiles(const QStringList&) {}
