// Loading and storing the main window's settings, the destination folder and
// the list of recent destination folders.
#include "UnitMain.h"

#include "FolderBrowser.h"
#include "core/settings/Languages.h"
#include "core/settings/MainSettings.h"
#include "core/settings/SettingsKey.h"
#include "registry/Store.h"

#include <QAction>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>

#include <algorithm>

namespace {

// Stored indexes may be stale (another device list, an edited file): only a
// valid one is applied.
bool SetStoredIndex(QComboBox* box, std::optional<int> index)
{
    // The bound comes from the box itself, so its list has to be filled before a stored index is
    // applied. An empty box counts 0 and refuses even a stored 0.
    if (!index || *index < 0 || *index >= box->count())
        return false;
    box->setCurrentIndex(*index);
    return true;
}

// An absent value leaves the button as it stands instead of unchecking it.
void SetStoredCheck(QAbstractButton* button, std::optional<bool> checked)
{
    if (checked)
        button->setChecked(*checked);
}

int PrinterCount()
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

}  // namespace

void Tfrm_Main::TellAboutDamagedSettings()
{
    // Each kept copy gets its own modal box, so the next one appears once the one before it is
    // closed.
    for (const QString& copy : registry::Store::user().takeDamagedCopies()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("Some of your settings could not be read, so they are back at their defaults.\n"
                           "The settings file as it was is kept as:\n%1").arg(QDir::toNativeSeparators(copy)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("DamagedSettingsBox"));
        box.exec();
    }
}

// Runs before the window is first shown. A position given then is the frame's, as
// stored, and the window manager puts the frame there; given once the window is shown,
// before its frame is known, it would place the client area, a title bar lower than the
// frame, and the window would creep up by a title bar on every start.
void Tfrm_Main::RestoreWindowPlacement()
{
    const LoadedSettings s = ReadMainSettings(SettingsKey());
    // An edited or foreign file may hold any size: the window never outgrows the screen.
    const QSize screenSize = screen()->availableGeometry().size();
    // The minimum also raises the upper bound, because std::clamp is undefined when its low end
    // exceeds its high end. With a minimum of 900 on a screen 800 wide both bounds become 900, and
    // so does the window.
    if (s.windowWidth)
        resize(std::clamp(*s.windowWidth, minimumWidth(), std::max(minimumWidth(), screenSize.width())), height());
    if (s.windowHeight)
        resize(width(), std::clamp(*s.windowHeight, minimumHeight(), std::max(minimumHeight(), screenSize.height())));
    // With no stored flag neither the window state nor the position is touched. The stored corner
    // is used just for a window that was saved unmaximised.
    if (s.maximised) {
        if (*s.maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        } else {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            // Each coordinate falls back on the current one by itself, so a lone stored left or
            // top still counts.
            move(s.windowLeft.value_or(x()), s.windowTop.value_or(y()));
        }
    }
}

void Tfrm_Main::LoadSettings()
{
    const LoadedSettings s = ReadMainSettings(SettingsKey());
    // Units are stored from 0 but SetUnits counts from 1: a stored 1 becomes SetUnits(2). This
    // first call sets the unit that holds when none is stored.
    SetUnits(1);
    if (s.units)
        SetUnits(*s.units + 1);
    if (s.previewResolution)
        PreviewResolution = *s.previewResolution;
    if (s.skipBlank)
        SkipBlank = *s.skipBlank;
    if (s.useSelExt)
        UseSelExt = *s.useSelExt;
    if (s.language)
        TranslationDispatcher::Instance().SetLanguage(*s.language);
    if (s.split) {
        // The second pane takes what the first leaves, so their sum is kept: panes of 300 and 500
        // with a stored 350 become 350 and 450. value() gives 0 for a missing pane where plain
        // indexing would run out of range.
        const QList<int> sizes = JvSplitter1->sizes();
        JvSplitter1->setSizes({*s.split, sizes.value(0) + sizes.value(1) - *s.split});
    }

    TIFFCompression = s.tiffCompression;
    JPEGCompression = s.jpegCompression;
    FileNameTemplate = s.fileNameTemplate;
    ShowUI = s.showUI;
    ShowIndicators = s.showIndicators;
    SuppressErrors = s.suppressErrors;
    FeederLoaded = s.feederLoaded;
    AutoCrop = s.autoCrop;
    OverrideResetPaper = s.overrideResetPaper;

    // Without a device record the controls below keep their contents. That includes the template
    // edit, although FileNameTemplate has already been set.
    if (s.device) {
        const LoadedSettings::Device& d = *s.device;
        edt_FNTemplate->setText(FileNameTemplate);
        // The scanner list alone has a fallback: a refused index selects its first entry, while
        // the other boxes keep their selection.
        if (!SetStoredIndex(cmb_Sources, d.scanner) && cmb_Sources->count() > 0)
            cmb_Sources->setCurrentIndex(0);
        SetStoredIndex(cmb_Mode, d.mode);
        SetStoredIndex(cmb_Resolution, d.resolution);
        SetStoredIndex(cmb_Size, d.size);
        SetStoredIndex(cmb_Format, d.format);
        edt_Destination->setText(d.destination);
        SetStoredCheck(cb_ADF, d.adf);
        SetStoredCheck(cb_Size, d.hasSize);
        SetStoredCheck(sbtn_Orientation, d.orientation);
        cmb_Size->setEnabled(cb_Size->isChecked());
        SetStoredCheck(cb_Duplex, d.duplex);
        // An index beyond the present printers becomes -1, which the print setup reads as no
        // choice: a stored 3 with two printers installed gives -1.
        if (d.printer)
            PrinterIndex = *d.printer >= 0 && *d.printer < PrinterCount() ? *d.printer : -1;
    }

    // Cleared first, so that loading again does not list the folders twice.
    JvPopupMenu1->clear();
    for (const QString& folder : s.recentFolders)
        AddRecentFolderItem(folder);
    // The numbers are the ones SaveSettings writes; any other value keeps the current drop-down
    // action.
    if (s.defaultAction == 1)
        SetDropDownAction(Action_Tiff);
    else if (s.defaultAction == 2)
        SetDropDownAction(Action_PDF);

    // Run by hand once the boxes hold their stored entries: setCurrentIndex does not emit
    // QComboBox::activated, so a handler tied to that signal would not hear of them.
    cmb_FormatChange(nullptr);
    cmb_SizeSelect();
}

void Tfrm_Main::SaveSettings()
{
    SavedSettings s;
    // currentIndex() is -1 when nothing is selected; SetStoredIndex refuses such a value on
    // loading.
    s.scanner = cmb_Sources->currentIndex();
    s.mode = cmb_Mode->currentIndex();
    s.resolution = cmb_Resolution->currentIndex();
    s.size = cmb_Size->currentIndex();
    s.format = cmb_Format->currentIndex();
    s.contrast = TrackBar2->value();
    s.brightness = TrackBar1->value();
    s.threshold = TrackBar3->value();
    if (PrinterCount() > 0)
        s.printer = PrinterIndex;
    s.destination = edt_Destination->text();
    s.fileNameTemplate = edt_FNTemplate->text();
    s.adf = cb_ADF->isChecked();
    s.duplex = cb_Duplex->isChecked();
    s.hasSize = cb_Size->isChecked();
    s.orientation = sbtn_Orientation->isChecked();
    // width() and height() leave the frame out while x() and y() include it, the same measures
    // that resize() and move() take back in RestoreWindowPlacement.
    s.width = width();
    s.height = height();
    s.top = y();
    s.left = x();
    s.maximised = isMaximized();
    s.minimumWidth = minimumWidth();
    s.minimumHeight = minimumHeight();
    s.split = pnl_Preview->width();
    if (DropDownAction() == Action_Tiff)
        s.defaultAction = 1;
    else if (DropDownAction() == Action_PDF)
        s.defaultAction = 2;
    SettingsKey key;
    WriteMainSettings(key, s);
}

bool Tfrm_Main::StoredLanguageExists() const
{
    // Presence is enough here; the value itself is not looked at.
    return SettingsKey().Has(QStringLiteral("Lang"));
}

bool Tfrm_Main::StoredUpdateFlag() const
{
    return SettingsKey().Bool(QStringLiteral("Update")).value_or(false);
}

void Tfrm_Main::ApplyStoredLanguage()
{
    if (auto language = SettingsKey().String(QStringLiteral("Lang")))
        TranslationDispatcher::Instance().SetLanguage(*language);
}

void Tfrm_Main::ApplyStoredTrackBarPositions()
{
    // Has to come after OpenSourceAndReadCapabilities, which puts each supported bar back to 0 or
    // 128. setValue also clamps to the range in force, so the source's range must already be set.
    SettingsKey key;
    if (!key.Bool(QStringLiteral("Save")).value_or(false))
        return;
    for (auto [name, bar] : {std::pair{"Contrast", TrackBar2}, std::pair{"Brightness", TrackBar1},
                             std::pair{"Threshold", TrackBar3}})
        if (auto position = key.Int(QString::fromLatin1(name)))
            bar->setValue(*position);
}

void Tfrm_Main::Action_FolderSelectAccept()
{
    const QString folder = BrowseForFolder(this, tr("Select destination folder..."), edt_Destination->text());
    if (!folder.isEmpty())
        edt_Destination->setText(folder);
}

void Tfrm_Main::edt_DestinationRightButtonClick()
{
    const QString folder = BrowseForFolder(this, tr("Select destination folder..."), edt_Destination->text());
    if (folder.isEmpty())
        return;
    edt_Destination->setText(folder);
    // The menu is where the window keeps the recent folders: the list is rebuilt from its items,
    // changed, and written back to the menu.
    RecentFolderList list(RecentFolders());
    // When Add reports no change, the menu and the store are left alone, though the edit already
    // shows the folder.
    if (!list.Add(folder))
        return;
    JvPopupMenu1->clear();
    for (const QString& recent : list.Folders())
        AddRecentFolderItem(recent);
    // Stored at once, since SaveSettings does not carry the recent folders.
    SettingsKey key;
    list.Store(key);
}

void Tfrm_Main::edt_DestinationClick()
{
    if (!JvPopupMenu1->isEmpty())
        JvPopupMenu1->popup(edt_Destination->mapToGlobal(QPoint(-1, edt_Destination->height() - 1)));
}

void Tfrm_Main::RecentFolderChosen(QAction* item)
{
    // Taken from the item's data, as its caption has every "&" doubled.
    edt_Destination->setText(item->data().toString());
}

QStringList Tfrm_Main::RecentFolders() const
{
    QStringList folders;
    for (const QAction* item : JvPopupMenu1->actions())
        folders << item->data().toString();
    return folders;
}

void Tfrm_Main::AddRecentFolderItem(const QString& folder)
{
    // The path itself is kept beside the caption: a "&" in a folder name would
    // otherwise turn into an accelerator mark and be lost.
    QString caption = folder;
    // replace() changes the string in place, hence the copy: "R&D" is shown from "R&&D" while the
    // data stays "R&D".
    QAction* item = JvPopupMenu1->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setData(folder);
}

void Tfrm_Main::Action_PrintSetupExecute()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    QPrinter printer;
    // The names are fetched afresh and may be fewer than when the index was set. Out of range, the
    // printer object keeps its default.
    if (PrinterIndex >= 0 && PrinterIndex < printers.size())
        printer.setPrinterName(printers[PrinterIndex]);
    QPrintDialog dialog(&printer, this);
    // indexOf gives -1 for a name that is not in the list fetched before the dialog, which again
    // means no choice.
    if (dialog.exec() == QDialog::Accepted)
        PrinterIndex = int(printers.indexOf(printer.printerName()));
}
