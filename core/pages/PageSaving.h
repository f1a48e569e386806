#pragma once
// Writing a scanned page's final file from its working copy.
#include <QString>

#include <scankit/DibHandle.h>

namespace quillow {

struct PageSaveSettings {
    int jpegQuality = 75;     // 1..100
    int tiffCompression = 2;  // 0 none .. 4 JPEG, see TiffCompressionCodes
};

struct SavedPage {
    bool written = false;
    double kilobytes = 0.0;  // the final file's size, two decimals
    QString error;           // why it was not written
};

// Writes the final file in the format its extension names: JPEG-2000
// through WriteJpeg2000, every other format through the kit. Two-level pages
// become grey for JPEG and JPEG-2000. The page itself is not changed.
SavedPage SaveScannedPage(const QString& finalPath, scankit::DibHandle page, const PageSaveSettings& settings);
// The same from the page's working copy, which is never touched.
SavedPage SaveScannedPage(const QString& finalPath, const QString& workingPath, const PageSaveSettings& settings);

// A freshly scanned page written twice at once, as its working copy (BMP)
// and as its final file: both only read the page, and the two writes take
// about as long as each other.
struct ScannedPageFiles {
    QString workingError;  // empty when the working copy was written
    SavedPage final;
};
ScannedPageFiles WriteScannedPage(scankit::DibHandle page, const QString& finalPath, const QString& workingPath,
                                  const PageSaveSettings& settings);

// The report of a page that could not be saved: what failed, and where the
// scanned page still is.
QString PageNotSavedMessage(const QString& finalPath, const QString& workingPath, const QString& error);
// The report of a page whose working copy could not be written.
QString WorkingCopyNotWrittenMessage(const QString& workingPath, const QString& error);

}  // namespace quillow
