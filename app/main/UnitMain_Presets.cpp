// Presets in the main window: saving the current scan settings under a name,
// the Presets menu that lists them, and applying one.
#include "UnitMain.h"

#include "application/Forms.h"
#include "widgets/InputBox.h"
#include "presets/UnitPresets.h"
#include "core/settings/Presets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QSlider>

namespace {

int InstalledPrinters()
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

// A preset may have been saved with another device or format list: an index
// the box does not have now is left alone.
bool ApplyIndex(QComboBox* box, std::optional<int> stored)
{
    const bool usable = stored && *stored >= 0 && *stored < box->count();
    if (usable)
        box->setCurrentIndex(*stored);
    return usable;
}

template <typename T, typename Apply>
void IfStored(const std::optional<T>& stored, Apply apply)
{
    if (stored)
        apply(*stored);
}

}  // namespace

void Tfrm_Main::ConnectPresetHandlers()
{
    connect(Action_SaveAsPreset, &QAction::triggered, this, &Tfrm_Main::Action_SaveAsPresetExecute);
    connect(Action_ManagePresets, &QAction::triggered, this, &Tfrm_Main::Action_ManagePresetsExecute);
}

void Tfrm_Main::Action_SaveAsPresetExecute()
{
    const std::optional<QString> name = InputBox(this, QStringLiteral("PresetNameBox"), tr("Preset name"),
                                                 tr("Type a name for this preset"), tr("New Preset"));
    if (!name)
        return;
    quillow::PresetValues v;
    v.name = *name;
    v.scanner = cmb_Sources->currentIndex();
    v.mode = cmb_Mode->currentIndex();
    v.resolution = cmb_Resolution->currentIndex();
    v.size = cmb_Size->currentIndex();
    v.format = cmb_Format->currentIndex();
    v.contrast = TrackBar2->value();
    v.threshold = TrackBar3->value();
    v.brightness = TrackBar1->value();
    v.jpegCompression = JPEGCompression;
    v.tiffCompression = TIFFCompression;
    if (InstalledPrinters() > 0)
        v.printer = PrinterIndex;
    v.destination = edt_Destination->text();
    v.fileNameTemplate = edt_FNTemplate->text();
    v.adf = cb_ADF->isChecked();
    v.duplex = cb_Duplex->isChecked();
    v.hasSize = cb_Size->isChecked();
    v.area = ScanArea();
    quillow::SavePreset(v);
    BuildPresetsMenu();
}

void Tfrm_Main::Action_ManagePresetsExecute()
{
    frm_Presets->exec();
    BuildPresetsMenu();
}

void Tfrm_Main::BuildPresetsMenu()
{
    // Freeing an action takes its menu entry away.
    while (!ActionList1.isEmpty())
        delete ActionList1.takeLast();
    delete presetsSeparator_;
    presetsSeparator_ = nullptr;

    const QList<quillow::PresetEntry> presets = quillow::ListPresets();
    for (const quillow::PresetEntry& preset : presets) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("Preset%1").arg(preset.number));
        // A "&" in a name is shown as itself, not as an accelerator mark.
        action->setText(QString(preset.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(preset.number);
        connect(action, &QAction::triggered, this, [this, action] { Action_PresetsExecute(action); });
        mnu_Presets->insertAction(Action_SaveAsPreset, action);
        ActionList1.append(action);
    }
    if (!presets.isEmpty())
        presetsSeparator_ = mnu_Presets->insertSeparator(Action_SaveAsPreset);
}

void Tfrm_Main::Action_PresetsExecute(QAction* sender)
{
    // The number comes from the command itself, never from text typed by the user.
    const quillow::StoredPreset p = quillow::ReadPreset(sender->data().toInt());

    ApplyIndex(cmb_Sources, p.scanner);
    cmb_SourcesChange();
    ApplyIndex(cmb_Mode, p.mode);
    ApplyIndex(cmb_Resolution, p.resolution);
    ApplyIndex(cmb_Size, p.size);
    if (ApplyIndex(cmb_Format, p.format))
        cmb_FormatChange(sender);
    IfStored(p.threshold, [&](int position) { TrackBar3->setValue(position); });
    IfStored(p.contrast, [&](int position) { TrackBar2->setValue(position); });
    IfStored(p.brightness, [&](int position) { TrackBar1->setValue(position); });
    IfStored(p.printer, [&](int printer) {
        if (printer >= -1 && printer < InstalledPrinters())
            PrinterIndex = printer;
    });
    IfStored(p.destination, [&](const QString& folder) { edt_Destination->setText(folder); });
    IfStored(p.fileNameTemplate, [&](const QString& text) { edt_FNTemplate->setText(text); });
    IfStored(p.adf, [&](bool checked) { cb_ADF->setChecked(checked); });
    IfStored(p.duplex, [&](bool checked) { cb_Duplex->setChecked(checked); });
    IfStored(p.hasSize, [&](bool checked) { cb_Size->setChecked(checked); });
    IfStored(p.area, [&](const quillow::ScanRect& area) {
        SetScanArea(area);
        quillow::ScanRect location = area;
        ClampSelection(nullptr, ScanArea(), location, quillow::DragState::None, Qt::ShiftModifier);
    });
    IfStored(p.jpegCompression, [&](int quality) { JPEGCompression = quality; });
    IfStored(p.tiffCompression, [&](int compression) { TIFFCompression = compression; });

    // The controls that depend on the mode and on the size box follow what was set.
    cmb_ModeChange();
    cmb_Size->setEnabled(cb_Size->isChecked());
}
