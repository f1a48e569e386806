/*
 * Plays the faults a test sets for a request path and records requests to unknown paths. A checked
 * handler looks up its fault, waits if it must stall, and lets AnswerInstead replace the step;
 * otherwise the check runs and AfterCarryingOut spoils or delays the answer. Waiting requests and
 * the test meet through a release counter under the faults' own mutex.
 */
#include "StrictFake.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>

namespace cloudtest {

const char* const MarkupBody = "<h1 style='color:green'>Upload complete</h1><a href='https://evil.example/login'>Sign in "
                               "again</a><img src='/tmp/x.png'>";

// A fault stays in force for later requests to the path until it is overwritten; FakeFault::None
// switches it off.
void StrictFake::SetFault(const std::string& path, FakeFault fault)
{
    std::lock_guard lock(faults_.mutex);
    faults_.byPath[path] = fault;
}

FakeFault StrictFake::Fault(const std::string& path) const
{
    std::lock_guard lock(faults_.mutex);
    const auto fault = faults_.byPath.find(path);
    return fault == faults_.byPath.end() ? FakeFault::None : fault->second;
}

bool StrictFake::Stalled() const
{
    std::lock_guard lock(faults_.mutex);
    return faults_.stalled > 0;
}

void StrictFake::ReleaseStalls()
{
    std::lock_guard lock(faults_.mutex);
    ++faults_.releases;
    faults_.released.notify_all();
}

void StrictFake::WaitWhileStalled()
{
    std::unique_lock lock(faults_.mutex);
    ++faults_.stalled;
    // Each waiter remembers the count it arrived at: one that sees 2 goes on at 3. A single
    // release therefore frees everyone waiting, while an earlier release does not let a later
    // request through. The wait gives up the mutex, so Stalled and ReleaseStalls can run
    // meanwhile.
    const int release = faults_.releases;
    faults_.released.wait(lock, [&] { return faults_.releases != release; });
    --faults_.stalled;
}

void StrictFake::RecordUnknownRequests(httplib::Server& routes)
{
    routes.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        // The library calls this for other error statuses too, such as a failed check's 400, which
        // Checked has already recorded.
        if (response.status != 404)
            return;
        std::lock_guard lock(mutex_);
        refusals_.push_back("unknown request " + request.method + " " + request.path);
    });
}

bool StrictFake::AnswerInstead(FakeFault fault, httplib::Response& response)
{
    switch (fault) {
    case FakeFault::SuccessErrorBody:
        // The status is left alone, and the library then sends 200.
        response.set_content(R"({"error":{"message":"Service Unavailable","code":503}})", "application/json");
        return true;
    case FakeFault::SuccessHtmlBody:
        response.set_content("<html>Service Unavailable</html>", "text/html");
        return true;
    case FakeFault::RefuseWithMarkup:
        response.status = 400;
        response.set_content(MarkupBody, "text/html");
        return true;
    default:
        return false;
    }
}

void StrictFake::AfterCarryingOut(FakeFault fault, const httplib::Request& request, httplib::Response& response)
{
    switch (fault) {
    case FakeFault::DropAfterStoring:
        DropConnection(request);
        break;
    case FakeFault::BreakAfterStatus:
        // The status line and headers go out; the promised body never does.
        response.body.clear();
        // A length of 64 is announced, but the provider fails at its first call, so the library
        // gives up the connection without writing any of it.
        response.set_content_provider(64, "application/json",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        break;
    case FakeFault::HoldAfterStoring:
        WaitWhileStalled();
        break;
    default:
        break;
    }
}

namespace {

int PortOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // Sockets of other families, such as Unix ones, get a value that matches no port.
    return -1;
}

}  // namespace

// The server library hands out no socket: the one with this request's two
// ports is found among the process's descriptors.
void StrictFake::DropConnection(const httplib::Request& request)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // Both ports must match, as all the server's connections share the local one. If the
        // client lives in this process, its end has the pair reversed: 40000/50000 here is
        // 50000/40000 there.
        if (PortOf(local) == request.local_port && PortOf(peer) == request.remote_port) {
            // The descriptor is shut down but not closed, because the library still owns it and
            // closes it itself.
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace cloudtest
