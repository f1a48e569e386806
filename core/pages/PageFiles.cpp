/*
 * Builds the list's texts and carries out renames and deletions of a page's files. RenameFinalFile
 * passes a name through IsPlainFileName before RenameNoReplace touches the disk, and an empty
 * result stands for either refusal.
 */
#include "core/pages/PageFiles.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quillow {

namespace {

// Moves `from` to `to` only when nothing is at `to`. Where the file system
// has no no-replace rename, a hard link and unlink give the same guarantee.
bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL means the file system does not take the flag, and ENOSYS that the kernel lacks the
    // call. Other errors, such as EEXIST for a taken name, end the attempt.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    return ::unlink(source.constData()) == 0;
}

}  // namespace

QString ImageSizeText(int width, int height)
{
    return QStringLiteral("Image size: %1 x %2").arg(width).arg(height);
}

QString FileSizeText(double kilobytes, const QLocale& locale)
{
    return QStringLiteral("File size: ") + locale.toString(kilobytes, 'f', 2) + QStringLiteral(" kb");
}

QString PreviewSourcePath(const QString& finalPath, const QString& workingPath)
{
    return finalPath.toUpper().endsWith(QLatin1String(".JP2")) ? workingPath : finalPath;
}

QPoint ThumbnailWindowOrigin(int fittedWidth, int fittedHeight, int side)
{
    // A 100 x 70 picture with side 100 gives (0, -15), which puts 15 padded rows above it.
    return {(fittedWidth - side) / 2, (fittedHeight - side) / 2};
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'));
}

QString RenameFinalFile(const QString& finalPath, const QString& newName)
{
    if (!IsPlainFileName(newName))
        return {};
    // filePath returns an absolute name unchanged, so the ban on "/" is what keeps the target in
    // this folder.
    const QString target = QFileInfo(finalPath).dir().filePath(newName);
    return RenameNoReplace(finalPath, target) ? target : QString();
}

bool DeletePageFiles(const QString& finalPath, const QString& workingPath)
{
    if (!QFile::remove(finalPath))
        return false;
    // A failure here does not change the result.
    QFile::remove(workingPath);
    return true;
}

}  // namespace quillow
