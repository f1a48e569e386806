#pragma once
// Ports on 127.0.0.1 for tests that start the program's endpoint.

namespace cloudtest {

// A port nothing listens on right now.
int FreeLoopbackPort();

// A socket listening on 127.0.0.1 at a free port, for as long as it lives.
class HeldLoopbackPort {
public:
    HeldLoopbackPort();
    ~HeldLoopbackPort();
    HeldLoopbackPort(const HeldLoopbackPort&) = delete;
    HeldLoopbackPort& operator=(const HeldLoopbackPort&) = delete;
    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

}  // namespace cloudtest
