#pragma once

#include <QtGlobal>

#include <optional>
#include <sys/types.h>

namespace instance {

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> peerUid(qintptr socket);
// True when the peer is this process's own user.
bool isOwnUser(qintptr socket);

} // namespace instance
