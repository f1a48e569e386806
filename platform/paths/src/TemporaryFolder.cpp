#include "paths/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace paths {

TemporaryFolder::TemporaryFolder(const QString& tempVariable, const QString& systemTemp)
{
    if (!tempVariable.isEmpty()) {
        path_ = QDir::cleanPath(tempVariable);
        return;
    }
    // mkdtemp picks a name nobody holds and makes the folder 0700 in one step.
    QByteArray pattern = QFile::encodeName(QDir::cleanPath(systemTemp) + QLatin1String("/quillow-pro-XXXXXX"));
    if (::mkdtemp(pattern.data())) {
        path_ = QFile::decodeName(pattern);
        ours_ = true;
    }
}

TemporaryFolder::~TemporaryFolder()
{
    if (ours_)
        QDir().rmdir(path_); // refused unless empty
}

QString TempFolder()
{
    static const TemporaryFolder folder(qEnvironmentVariable("TEMP"), QDir::tempPath());
    return folder.path();
}

} // namespace paths
