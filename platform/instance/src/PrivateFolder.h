#pragma once

#include <QString>

namespace instance {

// Makes `folder` (mode 0700) when missing. True when it is then a real folder (no
// symbolic link) owned by this user that no one else may enter; a folder of ours with a
// wider mode is narrowed to 0700.
bool makePrivateFolder(const QString& folder);

} // namespace instance
