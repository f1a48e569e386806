/*
 * Loads and stores the PDF merge dialog's choices under value names starting with "PDF", directly
 * in the main settings key. The reader and the writer must agree on those names and types, since a
 * mismatch reads as empty.
 */
#include "core/settings/PdfDialogSettings.h"

#include "core/settings/SettingsKey.h"

PdfDialogSettings ReadPdfDialogSettings(const SettingsKey& key)
{
    PdfDialogSettings s;
    s.fileName = key.String(QStringLiteral("PDFFName"));
    s.folder = key.String(QStringLiteral("PDFPath"));
    s.deleteOriginals = key.Bool(QStringLiteral("PDFDelete"));
    s.openResult = key.Bool(QStringLiteral("PDFOpen"));
    s.searchable = key.Bool(QStringLiteral("PDFSearchable"));
    s.compression = key.Int(QStringLiteral("PDFCompression"));
    return s;
}

void WritePdfDialogSettings(SettingsKey& key, const QString& acceptedPath, bool deleteOriginals, bool openResult,
                            bool searchable, int compression)
{
    // "/home/scans/a.pdf" has its last slash at 11, so split is 12 and the folder keeps its slash.
    // Without a slash, -1 becomes 0: all name, empty folder.
    const int split = int(acceptedPath.lastIndexOf(u'/')) + 1;
    key.SetString(QStringLiteral("PDFFName"), acceptedPath.mid(split));
    key.SetString(QStringLiteral("PDFPath"), acceptedPath.left(split));
    key.SetBool(QStringLiteral("PDFDelete"), deleteOriginals);
    key.SetBool(QStringLiteral("PDFOpen"), openResult);
    key.SetBool(QStringLiteral("PDFSearchable"), searchable);
    key.SetInt(QStringLiteral("PDFCompression"), compression);
}
