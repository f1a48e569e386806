#pragma once
// The PDF merge dialog's choices kept in the settings key between runs.
// Absent values stay empty, so the dialog keeps what it shows.
#include <QString>

#include <optional>

class SettingsKey;

struct PdfDialogSettings {
    std::optional<QString> fileName;  // "PDFFName"
    std::optional<QString> folder;    // "PDFPath", with its trailing separator
    std::optional<bool> deleteOriginals;
    std::optional<bool> openResult;
    std::optional<bool> searchable;
    std::optional<int> compression;  // JPEG quality of the pages
};

PdfDialogSettings ReadPdfDialogSettings(const SettingsKey& key);

// Stores the accepted path as its name and folder parts, and the options.
void WritePdfDialogSettings(SettingsKey& key, const QString& acceptedPath, bool deleteOriginals, bool openResult,
                            bool searchable, int compression);
