#pragma once
// Merging pages of the list into one multi-page file, and removing the
// merged pages' own files afterwards. The originals go only once the merged
// file was written and read back with every page in it.
#include <QList>
#include <QString>
#include <QStringList>

namespace quillow {

enum class MergeStatus {
    Written,
    CannotBegin,  // the file could not be started; `beginError` holds the kit's result
    Failed,       // a page, the end of the file or the check afterwards failed; see `error`
};

struct MergeOutcome {
    MergeStatus status = MergeStatus::Failed;
    int beginError = 0;
    QString error;
};

enum class BlackWhitePages { AsTheyAre, AsGrey };

// Writes the working copies, in this order, into one file of the kit's
// multi-page `kind` at `target`, one page in memory at a time. An existing
// file at `target` is replaced only when the new one is complete.
MergeOutcome WriteMultipageFile(const QString& target, int kind, const QStringList& workingCopies,
                                BlackWhitePages blackWhite = BlackWhitePages::AsTheyAre);

// Empty when `target` reads back with exactly `pages` pages; otherwise why not.
QString MergedFileProblem(const QString& target, int pages);

// True when both paths name the same file, however they are spelled ("./",
// "..", doubled separators, a symbolic link on the way).
bool IsSameFile(const QString& a, const QString& b);

// The files behind one merged page.
struct MergedPage {
    QString finalFile;
    QString workingCopy;
};

enum class UndeletablePage {
    Stays,   // its files and its item stay
    Leaves,  // its working copy is deleted and its item removed all the same
};

// Deletes the merged pages' final files and working copies, never the
// merged file itself (a page whose final file is the merged file counts as
// deleted). Returns, page by page, whether its item leaves the list.
QList<bool> DeleteMergedOriginals(const QList<MergedPage>& pages, const QString& merged,
                                  UndeletablePage undeletable);

}  // namespace quillow
