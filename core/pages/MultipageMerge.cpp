/*
 * Writes page images into one multi-page file through the scanner kit, checks its page count, and
 * deletes the files of merged pages. The kit keeps the file in progress as its own state, so the
 * calls must come in order: kind, begin, one add per page, end. DeleteMergedOriginals does not
 * check that the merge succeeded; its caller must have seen the status Written first.
 */
#include "core/pages/MultipageMerge.h"

#include <scankit/KitImagePtr.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <scankit/Files.h>
#include <scankit/ImageError.h>
#include <scankit/Multipage.h>
#include <scankit/Operations.h>

#include <filesystem>
#include <system_error>

namespace quillow {
namespace {

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

MergeOutcome Failed(const QString& error)
{
    return {MergeStatus::Failed, 0, error};
}

// A page that cannot be read is added as nothing, which spoils the file.
bool AddPage(const QString& workingCopy, BlackWhitePages blackWhite)
{
    scankit::KitImagePtr page(scankit::OpenImageFile(Native(workingCopy)));
    // Only black-and-white pages are converted; grey and colour pages go in as they are.
    if (page && blackWhite == BlackWhitePages::AsGrey && scankit::ImagePixelType(page.get()) == scankit::PixelBlackWhite)
        page.reset(scankit::BwToGray(page.get()));
    return scankit::AddMultipagePage(page.get());
}

}  // namespace

MergeOutcome WriteMultipageFile(const QString& target, int kind, const QStringList& workingCopies,
                                BlackWhitePages blackWhite)
{
    scankit::SetMultipageKind(kind);
    const int begun = scankit::BeginMultipageFile(Native(target));
    if (begun != scankit::MultipageOk)
        return {MergeStatus::CannotBegin, begun, QString::fromStdString(scankit::LastImageError())};
    for (const QString& workingCopy : workingCopies) {
        if (!AddPage(workingCopy, blackWhite)) {
            // Fetched before the file is ended, because it is the kit's last error and a later
            // call may replace it.
            const QString error = QString::fromStdString(scankit::LastImageError());
            scankit::EndMultipageFile();  // discards the unfinished file
            return Failed(error);
        }
    }
    if (!scankit::EndMultipageFile())
        return Failed(QString::fromStdString(scankit::LastImageError()));
    // A successful end is not taken as proof: the file is opened again and its pages counted
    // before Written is reported.
    const QString problem = MergedFileProblem(target, int(workingCopies.size()));
    if (!problem.isEmpty())
        return Failed(problem);
    return {MergeStatus::Written, 0, {}};
}

QString MergedFileProblem(const QString& target, int pages)
{
    const int found = scankit::GetFilePageCount(Native(target));
    return found == pages ? QString() : QStringLiteral("%1 holds %2 of %3 pages").arg(target).arg(found).arg(pages);
}

bool IsSameFile(const QString& a, const QString& b)
{
    // With an error_code the comparison returns false for a missing file instead of throwing.
    std::error_code error;
    if (std::filesystem::equivalent(std::filesystem::path(Native(a)), std::filesystem::path(Native(b)), error))
        return true;
    // Either is missing: compare the spelled-out absolute paths.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QList<bool> DeleteMergedOriginals(const QList<MergedPage>& pages, const QString& merged,
                                  UndeletablePage undeletable)
{
    QList<bool> leaves;
    leaves.reserve(pages.size());
    for (const MergedPage& page : pages) {
        // The merged file is recognised first, so remove() is not reached for it. QFile::remove
        // also returns false for a file that is already missing, which then counts as undeletable.
        const bool finalGone = IsSameFile(page.finalFile, merged) || QFile::remove(page.finalFile);
        // With Stays, a final file that cannot be deleted keeps its working copy too and gives
        // false; with Leaves, the working copy goes and the entry is true.
        const bool leave = finalGone || undeletable == UndeletablePage::Leaves;
        if (leave && !IsSameFile(page.workingCopy, merged))
            QFile::remove(page.workingCopy);
        // One entry per page in the order given, so the caller can match them by index.
        leaves.append(leave);
    }
    return leaves;
}

}  // namespace quillow
