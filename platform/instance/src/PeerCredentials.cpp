/*
 * Asks the kernel, not the peer, for the user id behind a connected socket.
 */
#include "PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace instance {

std::optional<uid_t> peerUid(qintptr socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool isOwnUser(qintptr socket)
{
    // An empty result equals no uid, so a failed lookup yields false.
    return peerUid(socket) == ::geteuid();
}

} // namespace instance
