#pragma once
// The folders where the program is writing a file under its hidden
// temporary name, kept in the settings store while the write is under way:
// a write killed there leaves its folder on record for the next start.
#include <QStringList>

namespace quillow {

// From now on every such folder is on record while a write is in it, except
// `removedWhole` and the folders in it: the program's private temporary
// folder, which goes whole at the next start anyway ("" for none).
void RecordUnfinishedWrites(const QString& removedWhole);
// The folders on record.
QStringList UnfinishedWriteFolders();
// Clears the record: call once what was left there has gone.
void ForgetUnfinishedWriteFolders();

}  // namespace quillow
