/*
 * Collects the folders where partial files may lie, from the settings and from the record of
 * unfinished writes, and has the scanner kit clear each one. Abandoned temporary folders are
 * removed before that.
 */
#include "core/pages/Leftovers.h"

#include "core/pages/UnfinishedWrites.h"
#include "core/settings/MainSettings.h"
#include "core/scanning/ScanDestination.h"
#include "core/settings/SettingsKey.h"
#include "paths/TemporaryFolder.h"

#include <QFile>

#include <scankit/SiblingFile.h>

namespace quillow {

QStringList StoredPageFolders(const SettingsKey& key)
{
    // The default stands in only when no destination is stored; recent entries that are missing
    // are passed over.
    QStringList folders{key.String(QStringLiteral("Destination")).value_or(DefaultDestination())};
    for (int i = 0; i < kRecentFolderCount; ++i)
        if (auto folder = key.String(QStringLiteral("MRUItem") + QString::number(i)))
            folders << *folder;
    return folders;
}

void RemoveDeadInstanceLeftovers(const QString& systemTemp)
{
    paths::RemoveAbandonedTemporaryFolders(systemTemp);
    QStringList folders;
    for (const QString& typed : StoredPageFolders(SettingsKey()))
        folders << ScanDestinationFolder(typed);
    folders << UnfinishedWriteFolders();
    folders.removeAll(QString());
    // The settings and the record often name the same folder, which needs only one pass.
    folders.removeDuplicates();
    for (const QString& folder : std::as_const(folders))
        scankit::RemoveLeftoverSiblingFiles(QFile::encodeName(folder).toStdString());
    // Cleared last, so that a run stopped earlier still leaves the folders on record.
    ForgetUnfinishedWriteFolders();
}

}  // namespace quillow
