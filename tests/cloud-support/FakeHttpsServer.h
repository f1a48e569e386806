#pragma once
// An HTTPS server on 127.0.0.1 at a free port with a certificate of the test
// CA, answering on its own threads while a test runs.
#include <httplib.h>

#include <string>
#include <thread>

namespace cloudtest {

class FakeHttpsServer {
public:
    FakeHttpsServer(const std::string& certificateFile, const std::string& keyFile);
    ~FakeHttpsServer();
    FakeHttpsServer(const FakeHttpsServer&) = delete;
    FakeHttpsServer& operator=(const FakeHttpsServer&) = delete;

    httplib::Server& Routes() { return server_; }
    int Port() const { return port_; }
    std::string BaseUrl() const { return "https://localhost:" + std::to_string(port_); }

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace cloudtest
