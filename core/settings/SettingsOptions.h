#pragma once
// The application-wide options of the settings window: what it shows, what it
// reads from the settings key when shown and what it stores on OK.
#include <QString>

#include <optional>

class SettingsKey;

// Accepted preview resolutions, in dots per inch: up to the top of the main
// window's resolution list; 0 would scale the scan area by nothing.
constexpr int kMinPreviewResolution = 1;
constexpr int kMaxPreviewResolution = 2400;

struct SettingsOptions {
    QString language = QStringLiteral("English");
    int units = 0;  // 0 inch, 1 millimetre
    bool autoCrop = true;
    bool update = false;
    bool save = true;
    bool skipBlank = false;
    QString previewResolution = QStringLiteral("100");  // as the edit shows it
    int jpegCompression = 75;  // JPEG quality 1..100
    int tiffCompression = 2;   // 0 none .. 4 JPEG-in-TIFF
    bool showUI = false;
    bool showIndicators = false;
    bool suppressErrors = true;
    bool feederLoaded = false;
    bool overrideResetPaper = true;
};

// The preview resolution typed: a whole number within the accepted range.
std::optional<int> PreviewResolutionFromText(const QString& text);

// Puts each stored value over the one in `options`; an absent value, one of
// another type, an unknown language and an index or quality outside its list
// keep what `options` had. "OverrideResetPaper" absent reads as ticked, the
// main window's default.
void ReadStoredOptions(const SettingsKey& key, SettingsOptions& options);

// Stores all fourteen options. Nothing is stored, and false is returned, when
// the preview resolution is not acceptable.
bool StoreOptions(SettingsKey& key, const SettingsOptions& options);
