#pragma once
// Edits of a listed page (crop, quarter turns) written back over both of its
// files: the working copy and the final file in its own format.
#include <QString>

#include <scankit/DibHandle.h>

#include "core/pages/PageSaving.h"
#include "core/scanning/ScanArea.h"

namespace quillow {

// A rectangle of whole pixels; x and y may be negative and the box may reach
// past the page, where cropping pads with white.
struct CropBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const CropBox&) const = default;
};

// The pixels a selection covers: each of its sides rounded up.
CropBox CropBoxOf(const ScanRect& selection);

// Writes `page` as the page's working copy (BMP) and as its final file
// (SaveScannedPage). Both are written beside their files first and take their
// places only once both are complete, so a failed write leaves the page as it
// was. Empty when done, else why not.
QString RewritePageFiles(scankit::DibHandle page, const QString& workingPath, const QString& finalPath,
                         const PageSaveSettings& settings);

// Crops the working copy to `box` and rewrites both files from the result. A
// black-and-white page stays so in its working copy (the final file follows
// its format). Empty when done, else why not.
QString CropPageFiles(const QString& workingPath, const QString& finalPath, const CropBox& box,
                      const PageSaveSettings& settings);

// Turns the page by quarter turns (positive clockwise) and rewrites both
// files. A black-and-white page of a JPEG or JPEG-2000 final file is made grey
// first, in both files. Empty when done, else why not.
QString TurnPageFiles(const QString& workingPath, const QString& finalPath, int quarterTurns,
                      const PageSaveSettings& settings);

// Straightens a slightly skewed page and rewrites both files, with the same
// grey rule as a turn. Empty when done, else why not.
QString DeskewPageFiles(const QString& workingPath, const QString& finalPath, const PageSaveSettings& settings);

}  // namespace quillow
