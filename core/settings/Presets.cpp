/*
 * Stores presets as numbered subkeys and finds them by probing numbers upward from 1, with no
 * separate count or index kept. Saving takes the first free number and listing stops at the first
 * missing one, so a preset beyond a gap is not listed until ClosePresetGaps has moved it down.
 * Deleting does not renumber by itself. Numbers are therefore positions, not lasting identities,
 * and one held by a caller may mean another preset after renumbering.
 */
#include "Presets.h"

#include "SettingsKey.h"
#include "registry/Registry.h"

namespace quillow {

namespace {

bool PresetExists(registry::Registry& reg, int number)
{
    return reg.KeyExists(PresetKeyPath(number));
}

// Opens the preset's key for reading or writing; false when it is missing.
bool OpenPreset(registry::Registry& reg, int number)
{
    return reg.OpenKey(PresetKeyPath(number), false);
}

QString Name(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace

QString PresetKeyPath(int number)
{
    return SettingsKey::Path() + QStringLiteral("\\Preset") + QString::number(number);
}

int SavePreset(const PresetValues& v)
{
    registry::Registry reg;
    int number = 1;
    // With 1, 2 and 4 present this stops at 3, so saving fills a gap before it extends the row.
    while (PresetExists(reg, number))
        ++number;
    reg.OpenKey(PresetKeyPath(number), true);
    reg.WriteString(Name("Name"), v.name);
    const std::pair<const char*, int> numbers[] = {
        {"Scanner", v.scanner},       {"Mode", v.mode},         {"Resolution", v.resolution},
        {"Size", v.size},             {"Format", v.format},     {"Contrast", v.contrast},
        {"Threshold", v.threshold},   {"Brightness", v.brightness},
        {"PDFCompression", v.jpegCompression},                  {"TIFFCompression", v.tiffCompression},
    };
    // These names must match the ones ReadPreset asks for, or the value comes back empty. An index
    // of -1 is stored like any other number.
    for (const auto& [name, value] : numbers)
        reg.WriteInteger(Name(name), value);
    if (v.printer)
        reg.WriteInteger(Name("Printer"), *v.printer);
    reg.WriteString(Name("Destination"), v.destination);
    reg.WriteString(Name("FileNameTemplate"), v.fileNameTemplate);
    reg.WriteBool(Name("ADF"), v.adf);
    reg.WriteBool(Name("Duplex"), v.duplex);
    reg.WriteBool(Name("HasSize"), v.hasSize);
    reg.WriteFloat(Name("L"), v.area.Left);
    reg.WriteFloat(Name("T"), v.area.Top);
    reg.WriteFloat(Name("R"), v.area.Right);
    reg.WriteFloat(Name("B"), v.area.Bottom);
    reg.CloseKey();
    return number;
}

QList<PresetEntry> ListPresets()
{
    QList<PresetEntry> presets;
    registry::Registry reg;
    // The failed open that ends the loop leaves no key to close; each successful one is closed
    // before the next number is tried.
    for (int number = 1; OpenPreset(reg, number); ++number) {
        presets.append({number, reg.ReadString(Name("Name")).value_or(QString())});
        reg.CloseKey();
    }
    return presets;
}

StoredPreset ReadPreset(int number)
{
    StoredPreset p;
    registry::Registry reg;
    // A missing preset gives a result with every field empty, the same as a preset that holds no
    // values.
    if (!OpenPreset(reg, number))
        return p;
    auto integer = [&](const char* name) { return reg.ReadInteger(Name(name)); };
    auto boolean = [&](const char* name) { return reg.ReadBool(Name(name)); };
    auto text = [&](const char* name) { return reg.ReadString(Name(name)); };
    p.scanner = integer("Scanner");
    p.mode = integer("Mode");
    p.resolution = integer("Resolution");
    p.size = integer("Size");
    p.format = integer("Format");
    p.contrast = integer("Contrast");
    p.threshold = integer("Threshold");
    p.brightness = integer("Brightness");
    p.jpegCompression = integer("PDFCompression");
    p.tiffCompression = integer("TIFFCompression");
    p.printer = integer("Printer");
    p.destination = text("Destination");
    p.fileNameTemplate = text("FileNameTemplate");
    p.adf = boolean("ADF");
    p.duplex = boolean("Duplex");
    p.hasSize = boolean("HasSize");
    const auto l = reg.ReadFloat(Name("L")), t = reg.ReadFloat(Name("T"));
    const auto r = reg.ReadFloat(Name("R")), b = reg.ReadFloat(Name("B"));
    // A rectangle with one side missing would be meaningless, so three stored sides count as none.
    if (l && t && r && b)
        p.area = ScanRect{float(*l), float(*t), float(*r), float(*b)};
    reg.CloseKey();
    return p;
}

// Leaves the number free, so presets above it drop out of ListPresets until ClosePresetGaps runs.
void DeletePreset(int number)
{
    SettingsKey key;  // written to the file when it goes away
    key.Registry().DeleteKey(PresetKeyPath(number));
}

void RenamePreset(int number, const QString& name)
{
    registry::Registry reg;
    if (!OpenPreset(reg, number))
        return;
    reg.WriteString(Name("Name"), name);
    reg.CloseKey();
}

void ClosePresetGaps()
{
    SettingsKey key;  // written to the file when it goes away
    registry::Registry& reg = key.Registry();
    bool moved = true;
    // One pass may not be enough. With 1, 4 and 5 stored, the first pass moves 4 to 2 and 5 to 4,
    // the second moves 4 to 3, and the third moves nothing and ends the loop. Each move lowers a
    // number, so the passes come to an end.
    while (moved) {
        moved = false;
        int gap = 0;
        for (int number = 1; number <= kLastRenumberedPreset; ++number) {
            const bool exists = PresetExists(reg, number);
            if (!exists && gap == 0) {
                gap = number;
            } else if (exists && gap != 0) {
                reg.MoveKey(PresetKeyPath(number), PresetKeyPath(gap));
                moved = true;
                // The number just vacated is certainly free, so it is the next target, even if a
                // lower gap remains for the following pass.
                gap = number;
            }
        }
    }
}

}  // namespace quillow
