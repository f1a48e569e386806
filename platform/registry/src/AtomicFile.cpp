/*
 * Replaces a file so that a reader finds either the old content or the new, never a half-written
 * mix. replaceFileAtomically fills a temporary file beside the target, syncs it and renames it
 * over the target; removeLeftoverTemporaries deletes temporaries that an interrupted run left
 * there. FileLock makes cooperating writers take turns, and identify gives a fingerprint that
 * shows whether a file was replaced. The functions here do not take the lock themselves, so that
 * is up to the caller.
 */
#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {

namespace {

// ".settings.reg.XXXXXX": hidden, and never the name a reader opens.
QByteArray temporaryPattern(const QFileInfo& target)
{
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    return QFile::encodeName(target.absolutePath() + QLatin1String("/.") + target.fileName()
                             + QLatin1String(".XXXXXX"));
}

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // A write may be partial: 60 of 100 bytes taken leaves 40 to send from offset 60.
        data += written;
        left -= written;
    }
    return true;
}

// The rename changes the folder's entries, so the folder needs its own sync for the new name to
// survive a power loss.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A settings file that is a symbolic link is updated where it points; the link stays.
QString followedLinks(const QString& path)
{
    QFileInfo info(path);
    // The hop limit ends the walk when links form a cycle.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

} // namespace

bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString& error)
{
    const QFileInfo target(followedLinks(path));
    if (!QDir().mkpath(target.absolutePath())) {
        error = QStringLiteral("cannot make the folder %1").arg(target.absolutePath());
        return false;
    }
    QByteArray temporary = temporaryPattern(target);
    // mkostemp replaces the X's in the buffer, so the buffer then holds the real name for rename
    // and unlink.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot make a temporary file");
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok)
        error = systemError("cannot write");
    // Synced before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) {
        error = systemError("cannot sync");
        ok = false;
    }
    ::close(fd);
    if (ok && ::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        error = systemError("cannot rename");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(target.absolutePath());
    return true;
}

void removeLeftoverTemporaries(const QString& path)
{
    const QFileInfo target(followedLinks(path));
    const QString prefix = QLatin1Char('.') + target.fileName() + QLatin1Char('.');
    const QDir folder = target.absoluteDir();
    // The pattern also matches a temporary still being written, so other writers must be kept out
    // during this call.
    const QStringList names = folder.entryList({prefix + QLatin1String("??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

// Locks a separate file because each replacement gives the target a new inode, which a lock on the
// old one would not cover.
FileLock::FileLock(const QString& path)
{
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    // A link planted at the lock name is never followed (nor anything created where it points).
    fd_ = ::open(QFile::encodeName(path + QLatin1String(".lock")).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return;
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileIdentity identify(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size,
            info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}

} // namespace registry
