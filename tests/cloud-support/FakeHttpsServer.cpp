/*
 * Runs the server on its own thread from construction to destruction, with the port bound before
 * the thread starts.
 */
#include "FakeHttpsServer.h"

#include <stdexcept>

namespace cloudtest {

FakeHttpsServer::FakeHttpsServer(const std::string& certificateFile, const std::string& keyFile)
    : server_(certificateFile.c_str(), keyFile.c_str())
{
    if (!server_.is_valid())
        throw std::runtime_error("The fake server cannot load its certificate");
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits so that a constructed server already answers.
    while (!server_.is_running())
        std::this_thread::yield();
}

FakeHttpsServer::~FakeHttpsServer()
{
    server_.stop();
    thread_.join();
}

}  // namespace cloudtest
