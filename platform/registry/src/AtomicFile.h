#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace registry {

// Replaces `path` with `bytes` so that a reader (or a crash) sees the old file or the new
// one, never a part: a temporary file in the same folder, fsync, rename, fsync of the folder.
// Makes the folder when missing. On failure returns false with a reason in `error`.
bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString& error);

// Deletes temporary files a killed writer of `path` left behind. Call only while holding
// the FileLock of `path`, so that no writer is busy with one.
void removeLeftoverTemporaries(const QString& path);

// Exclusive advisory lock between processes (and between Store objects) writing `path`,
// on a lock file beside it. Released when destroyed; a killed holder releases it too.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Tells whether a file was replaced: every replacement is a new inode with a new time.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity identify(const QString& path);

} // namespace registry
