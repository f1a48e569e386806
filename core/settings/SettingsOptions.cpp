/*
 * Moves option values between the settings key and a SettingsOptions struct. Reading lays usable
 * stored values over what the struct already holds, so the caller's defaults mostly survive;
 * storing parses the resolution text first and writes only once it passes. Both directions spell
 * out the same key names, so a name changed in one must change in the other.
 */
#include "SettingsOptions.h"

#include "Languages.h"
#include "SettingsKey.h"

namespace {

template <typename T>
void ReadInto(T& field, std::optional<T> value)
{
    if (value)
        field = *value;
}

// Out-of-range values are dropped, not clamped: a stored JPEGCompression of 101 leaves the field
// at its earlier value, such as 75.
void ReadIntInto(int& field, std::optional<int> value, int min, int max)
{
    if (value && *value >= min && *value <= max)
        field = *value;
}

}  // namespace

std::optional<int> PreviewResolutionFromText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Empty text, "100.5" and numbers too large for an int fail through `ok`; "0" and "2401" parse
    // and fail the range.
    if (!ok || value < kMinPreviewResolution || value > kMaxPreviewResolution)
        return std::nullopt;
    return value;
}

void ReadStoredOptions(const SettingsKey& key, SettingsOptions& o)
{
    if (auto language = key.String(QStringLiteral("Lang")); language && LanguageNames().contains(*language))
        o.language = *language;
    ReadIntInto(o.units, key.Int(QStringLiteral("Units")), 0, 1);
    ReadInto(o.save, key.Bool(QStringLiteral("Save")));
    ReadInto(o.skipBlank, key.Bool(QStringLiteral("SkipBlank")));
    ReadInto(o.update, key.Bool(QStringLiteral("Update")));
    ReadIntInto(o.jpegCompression, key.Int(QStringLiteral("JPEGCompression")), 1, 100);
    ReadIntInto(o.tiffCompression, key.Int(QStringLiteral("TIFFCompression")), 0, 4);
    ReadInto(o.showUI, key.Bool(QStringLiteral("ShowUI")));
    ReadInto(o.showIndicators, key.Bool(QStringLiteral("ShowIndicators")));
    ReadInto(o.suppressErrors, key.Bool(QStringLiteral("SuppressErrors")));
    ReadInto(o.autoCrop, key.Bool(QStringLiteral("AutoCrop")));
    ReadInto(o.feederLoaded, key.Bool(QStringLiteral("FeederLoaded")));
    // Unlike the reads above, an absent value overwrites the field with true, even where the
    // caller passed in false.
    o.overrideResetPaper = key.Bool(QStringLiteral("OverrideResetPaper")).value_or(true);
    // Taken without a range check: a stored 5000 becomes the text "5000", which StoreOptions
    // refuses.
    if (auto resolution = key.Int(QStringLiteral("PreviewResolution")))
        o.previewResolution = QString::number(*resolution);
}

bool StoreOptions(SettingsKey& key, const SettingsOptions& o)
{
    // Parsed before the first Set call, so a refused text leaves the key untouched rather than
    // half updated.
    const std::optional<int> previewResolution = PreviewResolutionFromText(o.previewResolution);
    if (!previewResolution)
        return false;
    key.SetString(QStringLiteral("Lang"), o.language);
    key.SetInt(QStringLiteral("Units"), o.units);
    key.SetBool(QStringLiteral("Save"), o.save);
    key.SetBool(QStringLiteral("SkipBlank"), o.skipBlank);
    key.SetBool(QStringLiteral("Update"), o.update);
    key.SetInt(QStringLiteral("JPEGCompression"), o.jpegCompression);
    key.SetInt(QStringLiteral("TIFFCompression"), o.tiffCompression);
    key.SetInt(QStringLiteral("PreviewResolution"), *previewResolution);
    key.SetBool(QStringLiteral("ShowUI"), o.showUI);
    key.SetBool(QStringLiteral("ShowIndicators"), o.showIndicators);
    key.SetBool(QStringLiteral("SuppressErrors"), o.suppressErrors);
    key.SetBool(QStringLiteral("FeederLoaded"), o.feederLoaded);
    key.SetBool(QStringLiteral("AutoCrop"), o.autoCrop);
    key.SetBool(QStringLiteral("OverrideResetPaper"), o.overrideResetPaper);
    return true;
}
