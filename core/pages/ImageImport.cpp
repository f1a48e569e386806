/*
 * Turns image files into pages of the list. All sources are counted first, then each page in turn
 * is opened, fitted to the output format, given a reserved final file and written there and to its
 * working copy. A page that fails adds a message and the import goes on; only the progress
 * callback ends it early, with the problems gathered so far. The thumbnail is made on a second
 * thread from the same image while the page is being written.
 */
#include "core/pages/ImageImport.h"

#include "core/scanning/KitError.h"
#include <scankit/KitImagePtr.h>
#include "core/pages/OutputFileName.h"
#include "core/pages/PageForFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <scankit/Files.h>

#include <algorithm>
#include <future>

namespace quillow {

namespace {

// Where the texts of this file are found in the translation files.
struct ImageImportText {
    Q_DECLARE_TR_FUNCTIONS(ImageImportText)
};

// The kit takes paths as bytes in the file system's encoding, not as QString.
std::string FileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool IsWritableExtension(const QString& extension)
{
    // The dot belongs to each entry, so the empty extension of a source without a suffix is not
    // found and the content decides.
    static const QStringList writable{".bmp", ".jpg", ".jpeg", ".tif", ".tiff", ".png", ".pdf", ".jp2"};
    return writable.contains(extension, Qt::CaseInsensitive);
}

QString ContentExtension(const QString& source)
{
    switch (scankit::GetFileFormat(FileName(source))) {
    case scankit::FormatTiff:
        return QStringLiteral(".tif");
    case scankit::FormatBmp:
        return QStringLiteral(".bmp");
    case scankit::FormatJpeg:
        return QStringLiteral(".jpg");
    case scankit::FormatPdf:
        return QStringLiteral(".pdf");
    // Every format not listed above becomes a PNG file.
    default:
        return QStringLiteral(".png");
    }
}

// Creates an empty file at `path`, or at the first free numbered name beside
// it, exclusively: a file that appears there meanwhile is never opened. The
// path made, or empty when the folder takes no new file.
QString CreateFreeFile(const QString& path)
{
    const QFileInfo info(path);
    // For "a.b.tif" the base ends in "a.b" and the suffix is "tif", so the first numbered name
    // tried is "a.b_1.tif".
    const QString base = info.dir().filePath(info.completeBaseName());
    QString candidate = path;
    // A numbered name was free when it was looked up, so further rounds are needed only when it is
    // taken before the open. The limit keeps the loop finite.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        // The open failed although nothing has this name, so another number would not help. A link
        // whose target is missing does not "exist" for Qt and needs the second test to count as
        // taken.
        if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink())
            return {};
        candidate = FirstFreeNumberedPath(base, info.suffix());
    }
    return {};
}

QString PageProblem(const QString& source, int page, int pageCount, const QString& reason)
{
    if (pageCount == 1)
        return ImageImportText::tr("%1: %2").arg(source, reason);
    return ImageImportText::tr("%1, page %2: %3").arg(source).arg(page + 1).arg(reason);
}

// Empty when the page was imported, else why not.
QString ImportPage(const QString& source, int page, int pageCount, const QString& extension,
                   const ImportSettings& settings, const ImportCallbacks& callbacks)
{
    const QString plannedPath = ImportFinalPath(settings.destination, source, page, pageCount, extension);
    // The selected page is state inside the kit, not an argument of the open call, so it has to be
    // set right before opening.
    scankit::SelectFilePage(page);
    scankit::KitImagePtr image(scankit::OpenImageFile(FileName(source)));
    if (!image || !MakeFitForFormat(image, plannedPath))
        return LastKitError();
    const QString workingPath = callbacks.workingCopyPath();
    if (workingPath.isEmpty())
        return ImageImportText::tr("the file name template gives no name for the working copy");
    // Reserved only now, so that an unreadable page or a missing working name leaves no empty file
    // behind. Only a number before the extension can differ from the planned path, so the image
    // still suits the format.
    const QString finalPath = CreateFreeFile(plannedPath);
    if (finalPath.isEmpty())
        return ImageImportText::tr("no file can be created in %1").arg(settings.destination);

    // Both threads use the image from here until get() returns, so nothing in between may change
    // or release it. The image is declared before the future and therefore outlives it.
    auto thumbnail = std::async(std::launch::async, [page = image.get()] { return MakeThumbnail(page); });
    const ScannedPageFiles files = WriteScannedPage(image.get(), finalPath, workingPath, settings.save);
    ImportedPage imported{workingPath, finalPath, files.final.kilobytes, thumbnail.get()};
    if (!files.workingError.isEmpty() || !files.final.written) {
        // A page half written is no page: the source still holds it.
        QFile::remove(finalPath);
        QFile::remove(workingPath);
        // When both writes failed, the message is about the final file.
        return files.final.written ? ImageImportText::tr("%1 could not be written: %2").arg(workingPath, files.workingError)
                                   : ImageImportText::tr("%1 could not be written: %2").arg(finalPath, files.final.error);
    }
    callbacks.pageImported(imported);
    return {};
}

}  // namespace

QString ImportExtension(const QString& source, bool useSelExt, const QString& formatText)
{
    const QString suffix = QFileInfo(source).suffix();
    const QString extension = useSelExt ? u'.' + OutputExtension(formatText)
                                        : (suffix.isEmpty() ? QString() : u'.' + suffix);
    // The source's spelling is kept when it is writable: "a.JPG" gives ".JPG", while "a.gif" is
    // decided by its content.
    return IsWritableExtension(extension) ? extension : ContentExtension(source);
}

QString ImportFinalPath(const QString& folder, const QString& source, int page, int pageCount,
                        const QString& extension)
{
    const QFileInfo info(source);
    QString name = info.fileName();
    if (!info.suffix().isEmpty())
        name.remove(u'.' + info.suffix());
    // Page 1 of 3 from "x.tif" with extension ".jpg" becomes "x-2.jpg"; a single page gets no
    // number.
    if (pageCount != 1)
        name += u'-' + QString::number(page + 1);
    return QDir(folder).filePath(name + extension);
}

QStringList ImportImageFiles(const QStringList& sources, const ImportSettings& settings,
                             const ImportCallbacks& callbacks)
{
    QList<int> pageCounts;
    int total = 0;
    for (const QString& source : sources) {
        // An unreadable source keeps its entry, so the counts stay in step with the sources, but
        // it adds nothing to the total.
        pageCounts.append(scankit::GetFilePageCount(FileName(source)));
        total += std::max(pageCounts.last(), 0);
    }
    QStringList problems;
    int done = 0;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString& source = sources[i];
        const int pageCount = pageCounts[i];
        if (pageCount <= 0) {
            problems.append(ImageImportText::tr("%1: the file cannot be read as an image").arg(source));
            continue;
        }
        const QString extension = ImportExtension(source, settings.useSelExt, settings.formatText);
        for (int page = 0; page < pageCount; ++page) {
            // The first call reports 0 pages done. Failed pages count as done too, so the number
            // keeps moving towards the total.
            if (!callbacks.progress(done++, total))
                return problems;
            const QString error = ImportPage(source, page, pageCount, extension, settings, callbacks);
            if (!error.isEmpty())
                problems.append(PageProblem(source, page, pageCount, error));
        }
    }
    return problems;
}

}  // namespace quillow
