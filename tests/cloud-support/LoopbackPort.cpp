/*
 * Binds port 0 on loopback so that the kernel picks a free port, then reads the chosen number back
 * with getsockname.
 */
#include "LoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cloudtest {

HeldLoopbackPort::HeldLoopbackPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socket_, 1);
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

HeldLoopbackPort::~HeldLoopbackPort() { close(socket_); }

// The temporary is destroyed once Port() has been read, so its socket is already closed when the
// caller gets the number.
int FreeLoopbackPort() { return HeldLoopbackPort().Port(); }

}  // namespace cloudtest
