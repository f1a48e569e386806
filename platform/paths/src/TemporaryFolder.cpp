#include "paths/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {

namespace {

const QString folderPrefix = QStringLiteral("quillow-pro-");
const QString ownerLockName = QStringLiteral("/.owner");

int openOwnerLock(const QString& folder, int flags)
{
    return ::open(QFile::encodeName(folder + ownerLockName).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// True when no live process holds the folder's owner lock. A folder without one is left
// alone: it may be a live process's of an earlier version.
bool isAbandoned(const QString& folder)
{
    const int fd = openOwnerLock(folder, O_RDONLY);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

TemporaryFolder::TemporaryFolder(const QString& tempVariable, const QString& systemTemp)
{
    if (!tempVariable.isEmpty()) {
        path_ = QDir::cleanPath(tempVariable);
        return;
    }
    // mkdtemp picks a name nobody holds and makes the folder 0700 in one step.
    QByteArray pattern = QFile::encodeName(QDir::cleanPath(systemTemp) + u'/' + folderPrefix + QLatin1String("XXXXXX"));
    if (::mkdtemp(pattern.data())) {
        path_ = QFile::decodeName(pattern);
        ours_ = true;
        ownerLock_ = openOwnerLock(path_, O_RDWR | O_CREAT | O_EXCL);
        if (ownerLock_ >= 0)
            ::flock(ownerLock_, LOCK_EX | LOCK_NB);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    if (!ours_)
        return;
    if (ownerLock_ >= 0) {
        QFile::remove(path_ + ownerLockName);
        ::close(ownerLock_);
    }
    // Whatever the run left there goes with it: previews, merges and downloads are pages too.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(path_).toStdString(), error);
}

void RemoveAbandonedTemporaryFolders(const QString& systemTemp)
{
    const QDir base(systemTemp);
    const QStringList names = base.entryList({folderPrefix + QStringLiteral("??????")},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString folder = base.filePath(name);
        struct stat info {};
        if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid() || !isAbandoned(folder))
            continue;
        // remove_all removes links, never what they point to.
        std::error_code error;
        std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), error);
    }
}

namespace {

const TemporaryFolder& TheTemporaryFolder()
{
    static const TemporaryFolder folder(qEnvironmentVariable("TEMP"), QDir::tempPath());
    return folder;
}

} // namespace

QString TempFolder()
{
    return TheTemporaryFolder().path();
}

QString PrivateTempFolder()
{
    return TheTemporaryFolder().isPrivate() ? TheTemporaryFolder().path() : QString();
}

} // namespace paths
