/*
 * Turns folder numbers into the user's standard locations and makes those folders on request.
 * GetSpecialFolderPath looks the location up, refuses an empty or relative one and creates the
 * rest through makeFolder. ProgramDataFolder only builds a path; CreateProgramDataFolder has the
 * data folder made first, then the levels below it.
 */
#include "paths/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace paths {

namespace {

// Makes `folder` and missing parents; with `privateMode` the folders made get mode 0700.
bool makeFolder(const QString& folder, bool privateMode)
{
    if (QDir(folder).exists())
        return true;
    const QString parent = QDir::cleanPath(folder + QLatin1String("/.."));
    // QDir::mkdir makes one level only, so parents come first; the recursion stops at the first
    // folder that exists.
    if (parent != folder && !makeFolder(parent, privateMode))
        return false;
    const bool made = privateMode ? QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
                                  : QDir().mkdir(folder);
    // Another process may have made the folder since the check above; mkdir then fails, yet the
    // folder is there.
    return made || QDir(folder).exists();
}

QString withoutTrailingSeparator(const QString& folder)
{
    QString clean = QDir::cleanPath(folder);
    // The size test keeps the root "/" from becoming an empty string.
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

} // namespace

QString GetSpecialFolderPath(int csidl)
{
    QStandardPaths::StandardLocation location;
    switch (csidl) {
    case CSIDL_PERSONAL: location = QStandardPaths::DocumentsLocation; break;
    case CSIDL_COMMON_APPDATA: location = QStandardPaths::GenericDataLocation; break;
    case CSIDL_MYPICTURES: location = QStandardPaths::PicturesLocation; break;
    default: return {};
    }
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    // The data folder is private by the XDG rules; the user's own folders get the usual mode.
    if (!makeFolder(folder, csidl == CSIDL_COMMON_APPDATA))
        return {};
    return withoutTrailingSeparator(folder);
}

QString ProgramDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withoutTrailingSeparator(data + QLatin1String("/Fennick/Quillow Pro"));
}

bool CreateProgramDataFolder()
{
    return !GetSpecialFolderPath(CSIDL_COMMON_APPDATA).isEmpty() && makeFolder(ProgramDataFolder(), true);
}

} // namespace paths
