#pragma once
// The scanner kit's reason for the calling thread's last failed image or
// file call, as the windows show it.
#include <QString>

#include <scankit/ImageError.h>

namespace quillow {

inline QString LastKitError()
{
    return QString::fromStdString(scankit::LastImageError());
}

}  // namespace quillow
