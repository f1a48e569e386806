#pragma once
// What the main window loads from the settings key at its first show and stores
// when it closes. Absent values stay empty, so the window keeps its own
// defaults for them.
#include <QString>
#include <QStringList>

#include <optional>

class SettingsKey;

constexpr int kRecentFolderCount = 5;

struct LoadedSettings {
    bool save = true;  // "Save": restore the device and file values
    std::optional<int> units;
    std::optional<double> previewResolution;
    std::optional<bool> skipBlank;
    std::optional<bool> useSelExt;
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    std::optional<bool> maximised;  // "WState" present: nonzero maximised
    std::optional<int> windowTop;   // only with "WState" 0
    std::optional<int> windowLeft;
    std::optional<QString> language;
    std::optional<int> split;

    // The option flags always have a value: stored, or the program's default.
    bool showUI = false;
    bool showIndicators = false;
    bool suppressErrors = true;
    bool feederLoaded = false;
    bool autoCrop = true;
    bool overrideResetPaper = true;
    int jpegCompression = 75;
    int tiffCompression = 2;
    QString fileNameTemplate = QStringLiteral("Quillow_<D>_<###>");

    // Device and file values: only read when "Save" is on.
    struct Device {
        int scanner = 0;
        std::optional<int> mode;
        std::optional<int> resolution;
        std::optional<int> size;
        std::optional<int> format;
        QString destination;
        std::optional<bool> adf;
        std::optional<bool> hasSize;
        std::optional<bool> orientation;
        std::optional<bool> duplex;
        std::optional<int> printer;
    };
    std::optional<Device> device;

    QStringList recentFolders;  // newest first, at most five
    std::optional<int> defaultAction;  // 1 multi-page TIFF, 2 multi-page PDF
};

// What the window stores at closing, whatever "Save" says.
struct SavedSettings {
    int scanner = -1;
    int mode = -1;
    int resolution = -1;
    int size = -1;
    int format = -1;
    int contrast = 0;
    int brightness = 0;
    int threshold = 128;
    std::optional<int> printer;  // empty when no printer is installed
    QString destination;
    QString fileNameTemplate;
    bool adf = false;
    bool duplex = false;
    bool hasSize = false;
    bool orientation = false;
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
    bool maximised = false;
    int minimumWidth = 0;
    int minimumHeight = 0;
    int split = 0;
    std::optional<int> defaultAction;
};

// The destination used when none is stored: the Pictures folder, or the
// Documents folder when there is no Pictures folder, plus "Quillow Pro".
QString DefaultDestination();

LoadedSettings ReadMainSettings(const SettingsKey& key);
void WriteMainSettings(SettingsKey& key, const SavedSettings& settings);

// The recent destination folders, newest first.
class RecentFolderList {
public:
    explicit RecentFolderList(QStringList folders = {}) : folders_(std::move(folders)) {}

    // A folder chosen in the browser: goes to the top unless it is listed
    // already (then the order stays). Returns whether the list changed.
    bool Add(const QString& folder);
    const QStringList& Folders() const { return folders_; }

    void Store(SettingsKey& key) const;

private:
    QStringList folders_;
};
