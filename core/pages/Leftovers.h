#pragma once
// What an earlier run of this user left behind when it crashed or was
// killed: its private temporary folder with the working copies, and the
// hidden partial files of the pages and documents it was writing.
#include <QString>
#include <QStringList>

class SettingsKey;

namespace quillow {

// The folders pages may have been written to: the stored destination and
// the recent ones.
QStringList StoredPageFolders(const SettingsKey& key);

// Removes the leftovers from the program's temporary folders under
// `systemTemp`, the stored page folders and the folders on record for
// unfinished writes, then clears that record. Only the one running instance
// of the user may call this: it cannot tell a live writer's partial file
// from a dead one's.
void RemoveDeadInstanceLeftovers(const QString& systemTemp);

}  // namespace quillow
