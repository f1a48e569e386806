#pragma once
// Presets: named sets of scan and file settings, kept as the subkeys Preset1,
// Preset2, ... of the settings key. Readers stop at the first missing number,
// so the numbers are kept free of gaps.
#include "core/scanning/ScanArea.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillow {

// What a preset holds when it is saved.
struct PresetValues {
    QString name;
    int scanner = -1;  // indexes of the main window's boxes, -1 for none
    int mode = -1;
    int resolution = -1;
    int size = -1;
    int format = -1;
    int contrast = 0;
    int threshold = 0;
    int brightness = 0;
    int jpegCompression = 75;  // stored as "PDFCompression"
    int tiffCompression = 2;
    std::optional<int> printer;  // empty when no printer is installed
    QString destination;
    QString fileNameTemplate;
    bool adf = false;
    bool duplex = false;
    bool hasSize = false;
    ScanRect area;  // preview-bitmap pixels
};

// What a stored preset holds: a value that is missing, or stored with another
// type than its own, is empty. The area is there only when all four sides are.
struct StoredPreset {
    std::optional<int> scanner, mode, resolution, size, format;
    std::optional<int> contrast, threshold, brightness;
    std::optional<int> jpegCompression, tiffCompression, printer;
    std::optional<QString> destination, fileNameTemplate;
    std::optional<bool> adf, duplex, hasSize;
    std::optional<ScanRect> area;
};

struct PresetEntry {
    int number = 0;
    QString name;  // "" when the preset has none
};

// Renumbering after a delete covers the numbers up to this one.
constexpr int kLastRenumberedPreset = 99;

QString PresetKeyPath(int number);

// Stores a new preset under the smallest free number and returns that number.
int SavePreset(const PresetValues& values);
// The presets from number 1 up to the first missing number.
QList<PresetEntry> ListPresets();
StoredPreset ReadPreset(int number);
void DeletePreset(int number);
void RenamePreset(int number, const QString& name);
// Moves presets down into gaps until none is left among the numbers
// 1 to kLastRenumberedPreset.
void ClosePresetGaps();

}  // namespace quillow
