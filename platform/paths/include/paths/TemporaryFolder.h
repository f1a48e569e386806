#pragma once

#include <QString>

namespace paths {

// The folder for previews, working copies and downloads: $TEMP when set, else a private
// folder (mode 0700, unique name) under QDir::tempPath(), made on the first call (call it
// at start) and removed at exit with everything in it. No trailing separator; "" when it cannot be made.
QString TempFolder();
// TempFolder() when it is the private folder, which goes whole at exit and, after a crash,
// at the next start; "" when it is $TEMP's.
QString PrivateTempFolder();

// The folder behind TempFolder(), usable on its own: `tempVariable` is the value of $TEMP.
class TemporaryFolder {
public:
    TemporaryFolder(const QString& tempVariable, const QString& systemTemp);
    // Removes the private folder with everything in it; never touches $TEMP.
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const QString& path() const { return path_; }
    // True for the private folder, false for $TEMP's.
    bool isPrivate() const { return ours_; }

private:
    QString path_;
    bool ours_ = false;
    int ownerLock_ = -1; // held while the process lives: the folder is in use
};

// Removes the private folders under `systemTemp` that processes of this user left behind
// when they ended without cleaning up (a crash, kill -9): those whose owner lock nobody holds.
void RemoveAbandonedTemporaryFolders(const QString& systemTemp);

} // namespace paths
