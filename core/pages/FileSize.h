#pragma once
#include <QString>

namespace quillow {

// Size in bytes of the regular file at `path`, -1 when there is none.
// The path is taken literally: "*" and "?" are ordinary characters here.
qint64 GetFileSize64(const QString& path);

// bytes / 1024 rounded to two decimals, as the page list shows it.
double RoundedKilobytes(qint64 bytes);

}  // namespace quillow
