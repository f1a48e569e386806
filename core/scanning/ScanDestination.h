#pragma once
// The destination folder of a scan: which folder the typed text names, making
// it when the user agrees, and a test that files can be created in it.
#include <QString>

namespace quillow {

// The folder the typed destination names: blanks around it dropped, the path
// cleaned. Empty when the text is empty or relative, since either would send
// the pages to wherever the program happens to run.
QString ScanDestinationFolder(const QString& typed);

// True when the typed destination names an existing folder.
bool ScanDestinationExists(const QString& typed);

// Makes the folder (one level, its parent must exist). False when the
// destination is empty or relative, or the folder cannot be made.
bool CreateScanDestination(const QString& typed);

// Creates a file of a fresh name in the folder, exclusively, and removes it
// again: the scan then knows it can write there. Never opens an existing file.
bool CanCreateFilesIn(const QString& folder);

}  // namespace quillow
