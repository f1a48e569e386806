#include "core/scanning/ScanDestination.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

namespace quillow {

QString ScanDestinationFolder(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty() || QDir::isRelativePath(trimmed))
        return {};
    return QDir::cleanPath(trimmed);
}

bool ScanDestinationExists(const QString& typed)
{
    const QString folder = ScanDestinationFolder(typed);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool CreateScanDestination(const QString& typed)
{
    const QString folder = ScanDestinationFolder(typed);
    return !folder.isEmpty() && QDir().mkdir(folder);
}

bool CanCreateFilesIn(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    // mkstemps opens with O_CREAT | O_EXCL: a file or link already there is
    // never opened, so no user's file can be truncated or removed.
    QByteArray path = QFile::encodeName(folder + QStringLiteral("/.quillow-XXXXXX.tmp"));
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        return false;
    close(fd);
    unlink(path.constData());
    return true;
}

}  // namespace quillow
