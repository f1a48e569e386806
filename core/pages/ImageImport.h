#pragma once
// Bringing existing image files into the page list as if they had been
// scanned: every page of every file gets a working copy and a final file in
// the destination folder.
#include <QString>
#include <QStringList>

#include <functional>

#include "core/pages/PageSaving.h"
#include "core/pages/Thumbnail.h"

namespace quillow {

// The extension, with its dot, of the final files made from `source`: the
// source's own, or with useSelExt the chosen output format's. A name the
// writers cannot write (none, ".gif", ...) gives the extension of the
// content's format, or ".png" for content no writer keeps.
QString ImportExtension(const QString& source, bool useSelExt, const QString& formatText);

// The final file for page `page` (from 0) of `pageCount`: the source's file
// name with every occurrence of its extension removed, "-" and the page
// number from 1 when the source has more than one page, and `extension`,
// in `folder`.
QString ImportFinalPath(const QString& folder, const QString& source, int page, int pageCount,
                        const QString& extension);

struct ImportSettings {
    QString destination;  // an existing folder
    bool useSelExt = false;
    QString formatText;  // the chosen item of the format list
    PageSaveSettings save;
};

struct ImportedPage {
    QString workingPath;
    QString finalPath;
    double kilobytes = 0.0;
    Thumbnail thumbnail;
};

struct ImportCallbacks {
    // A free path for the next working copy; empty when none can be named.
    std::function<QString()> workingCopyPath;
    // Called before each page with the pages done and the pages in all;
    // false stops the import there.
    std::function<bool(int done, int total)> progress;
    std::function<void(const ImportedPage&)> pageImported;
};

// Imports the sources in order. A final name that is taken gets "_1", "_2",
// ... before its extension, so no file is ever replaced (the sources
// included). Sources or pages that cannot be read or written are skipped;
// the result names each, one line apiece.
QStringList ImportImageFiles(const QStringList& sources, const ImportSettings& settings,
                             const ImportCallbacks& callbacks);

}  // namespace quillow
