/*
 * Reads a file's size from the file system and turns bytes into rounded kilobytes.
 */
#include "core/pages/FileSize.h"

#include <QFileInfo>

#include <cmath>

namespace quillow {

qint64 GetFileSize64(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

double RoundedKilobytes(qint64 bytes)
{
    // 1234 bytes are about 1.2051 kilobytes, which gives 1.21.
    return std::round(double(bytes) / 1024.0 * 100.0) / 100.0;
}

}  // namespace quillow
