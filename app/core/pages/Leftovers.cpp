/*
 * Cleans up what dead instances left behind: abandoned temporary folders first, then leftover
 * sibling files in the page folders, a list that StoredPageFolders can read from the settings.
 */
#include "core/pages/Leftovers.h"

#include "core/settings/MainSettings.h"
#include "core/scanning/ScanDestination.h"
#include "core/settings/SettingsKey.h"
#include "paths/TemporaryFolder.h"

#include <QFile>

#include <scankit/SiblingFile.h>

namespace quillow {

QStringList StoredPageFolders(const SettingsKey& key)
{
    QStringList folders{key.String(QStringLiteral("Destination")).value_or(DefaultDestination())};
    // Unset slots are skipped, and a folder stored twice is listed twice.
    for (int i = 0; i < kRecentFolderCount; ++i)
        if (auto folder = key.String(QStringLiteral("MRUItem") + QString::number(i)))
            folders << *folder;
    return folders;
}

void RemoveDeadInstanceLeftovers(const QStringList& pageFolders, const QString& systemTemp)
{
    paths::RemoveAbandonedTemporaryFolders(systemTemp);
    for (const QString& typed : pageFolders) {
        const QString folder = ScanDestinationFolder(typed);
        // A text that yields no folder is skipped.
        if (!folder.isEmpty())
            scankit::RemoveLeftoverSiblingFiles(QFile::encodeName(folder).toStdString());
    }
}

}  // namespace quillow
