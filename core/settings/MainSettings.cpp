/*
 * Moves the main window's state between the settings key and plain structs, and keeps the list of
 * recent folders. Reading fills a LoadedSettings in which an absent value either stays empty or
 * leaves the struct's default standing, and the stored "Save" flag decides whether the device and
 * file values are read at all. Writing takes a SavedSettings and ignores that flag. Recent folders
 * are loaded with the other settings but written separately, through the list's own Store, under
 * the same numbered value names.
 */
#include "MainSettings.h"

#include "SettingsKey.h"
#include "paths/SpecialFolders.h"

#include <QDir>

namespace {

template <typename T>
void ReadInto(std::optional<T>& field, std::optional<T> value)
{
    if (value)
        field = value;
}

// For fields that always hold a value: an empty result leaves the default from the struct in
// place, so the field must be initialised before the call.
template <typename T>
void ReadInto(T& field, std::optional<T> value)
{
    if (value)
        field = *value;
}

LoadedSettings::Device ReadDevice(const SettingsKey& key)
{
    LoadedSettings::Device device;
    ReadInto(device.scanner, key.Int(QStringLiteral("Scanner")));
    device.mode = key.Int(QStringLiteral("Mode"));
    device.resolution = key.Int(QStringLiteral("Resolution"));
    device.size = key.Int(QStringLiteral("Size"));
    device.format = key.Int(QStringLiteral("Format"));
    // A stored destination wins even when it is an empty string; only an absent or wrongly typed
    // one brings in the default.
    device.destination = key.String(QStringLiteral("Destination")).value_or(DefaultDestination());
    device.adf = key.Bool(QStringLiteral("ADF"));
    device.hasSize = key.Bool(QStringLiteral("HasSize"));
    device.orientation = key.Bool(QStringLiteral("Orientation"));
    device.duplex = key.Bool(QStringLiteral("Duplex"));
    device.printer = key.Int(QStringLiteral("Printer"));
    return device;
}

QString RecentFolderValueName(int position)
{
    return QStringLiteral("MRUItem") + QString::number(position);
}

}  // namespace

QString DefaultDestination()
{
    QString base = paths::GetSpecialFolderPath(paths::CSIDL_MYPICTURES);
    if (base.isEmpty())
        base = paths::GetSpecialFolderPath(paths::CSIDL_PERSONAL);
    return base + QStringLiteral("/Quillow Pro");
}

LoadedSettings ReadMainSettings(const SettingsKey& key)
{
    LoadedSettings s;
    // Read before the block that tests it further down. An absent value keeps the default of true,
    // so a first run takes the device branch too.
    ReadInto(s.save, key.Bool(QStringLiteral("Save")));
    s.units = key.Int(QStringLiteral("Units"));
    if (auto resolution = key.Int(QStringLiteral("PreviewResolution")))
        s.previewResolution = double(*resolution);
    s.skipBlank = key.Bool(QStringLiteral("SkipBlank"));
    s.useSelExt = key.Bool(QStringLiteral("UseSelExt"));
    s.windowWidth = key.Int(QStringLiteral("WWidth"));
    s.windowHeight = key.Int(QStringLiteral("WHeight"));
    if (auto state = key.Int(QStringLiteral("WState"))) {
        s.maximised = *state != 0;
        // Top and left are stored at every close, but they are taken up only for a window that was
        // not maximised.
        if (*state == 0) {
            s.windowTop = key.Int(QStringLiteral("WTop"));
            s.windowLeft = key.Int(QStringLiteral("WLeft"));
        }
    }
    s.language = key.String(QStringLiteral("Lang"));
    s.split = key.Int(QStringLiteral("Split"));

    ReadInto(s.showUI, key.Bool(QStringLiteral("ShowUI")));
    ReadInto(s.showIndicators, key.Bool(QStringLiteral("ShowIndicators")));
    ReadInto(s.suppressErrors, key.Bool(QStringLiteral("SuppressErrors")));
    ReadInto(s.feederLoaded, key.Bool(QStringLiteral("FeederLoaded")));
    ReadInto(s.autoCrop, key.Bool(QStringLiteral("AutoCrop")));
    ReadInto(s.overrideResetPaper, key.Bool(QStringLiteral("OverrideResetPaper")));

    // When "Save" is off, s.device stays empty and the compression values and name template keep
    // their defaults.
    if (s.save) {
        ReadInto(s.jpegCompression, key.Int(QStringLiteral("JPEGCompression")));
        ReadInto(s.tiffCompression, key.Int(QStringLiteral("TIFFCompression")));
        ReadInto(s.fileNameTemplate, key.String(QStringLiteral("FileNameTemplate")));
        s.device = ReadDevice(key);
    }

    // A missing number is skipped rather than ending the loop, so with items 0 and 2 stored the
    // list holds two folders in that order.
    for (int i = 0; i < kRecentFolderCount; ++i)
        if (auto folder = key.String(RecentFolderValueName(i)))
            s.recentFolders << *folder;
    s.defaultAction = key.Int(QStringLiteral("DefaultAction"));
    return s;
}

void WriteMainSettings(SettingsKey& key, const SavedSettings& s)
{
    key.SetInt(QStringLiteral("Scanner"), s.scanner);
    key.SetInt(QStringLiteral("Mode"), s.mode);
    key.SetInt(QStringLiteral("Resolution"), s.resolution);
    key.SetInt(QStringLiteral("Size"), s.size);
    key.SetInt(QStringLiteral("Format"), s.format);
    key.SetInt(QStringLiteral("Contrast"), s.contrast);
    key.SetInt(QStringLiteral("Brightness"), s.brightness);
    key.SetInt(QStringLiteral("Threshold"), s.threshold);
    // With no printer the value is not touched, so a number stored earlier stays in the key. The
    // default action below works the same way.
    if (s.printer)
        key.SetInt(QStringLiteral("Printer"), *s.printer);
    key.SetString(QStringLiteral("Destination"), s.destination);
    key.SetString(QStringLiteral("FileNameTemplate"), s.fileNameTemplate);
    key.SetBool(QStringLiteral("ADF"), s.adf);
    key.SetBool(QStringLiteral("Duplex"), s.duplex);
    key.SetBool(QStringLiteral("HasSize"), s.hasSize);
    key.SetBool(QStringLiteral("Orientation"), s.orientation);
    key.SetInt(QStringLiteral("WWidth"), s.width);
    key.SetInt(QStringLiteral("WHeight"), s.height);
    key.SetInt(QStringLiteral("WTop"), s.top);
    key.SetInt(QStringLiteral("WLeft"), s.left);
    // This must come after the width and height above, because it overwrites them: a maximised
    // 1920 wide window with a minimum of 800 ends up stored as 800.
    if (s.maximised) {
        // A later normal start then opens at the minimum size.
        key.SetInt(QStringLiteral("WState"), 1);
        key.SetInt(QStringLiteral("WWidth"), s.minimumWidth);
        key.SetInt(QStringLiteral("WHeight"), s.minimumHeight);
    } else {
        key.SetInt(QStringLiteral("WState"), 0);
    }
    key.SetInt(QStringLiteral("Split"), s.split);
    if (s.defaultAction)
        key.SetInt(QStringLiteral("DefaultAction"), *s.defaultAction);
}

bool RecentFolderList::Add(const QString& folder)
{
    // Case counts, so "/Scans" and "/scans" are two entries. A folder already listed is not moved
    // to the top.
    if (folder.isEmpty() || folders_.contains(folder, Qt::CaseSensitive))
        return false;
    // Makes room before the insert: with a, b, c, d, e listed, adding f drops e and gives f, a, b,
    // c, d. It loops because the constructor accepts a list of any length.
    while (folders_.size() > kRecentFolderCount - 1)
        folders_.removeLast();
    folders_.prepend(folder);
    return true;
}

// Position 0 is the newest folder, matching the order ReadMainSettings appends them in. Only as
// many values are written as there are folders, and higher numbers keep what they held.
void RecentFolderList::Store(SettingsKey& key) const
{
    for (int i = 0; i < folders_.size(); ++i)
        key.SetString(RecentFolderValueName(i), folders_[i]);
}
