/*
 * Receives sign-in redirects from the browser on a loopback port and matches them to the
 * authorisations waiting for them. Start opens the sockets and runs a ConnectionLoop on its own
 * thread, which takes connections from reading through queued to working and passes one matched
 * redirect at a time to the handler. The handler's side reports through RedirectReply::Finish,
 * from whatever thread it likes, and a pipe wakes the loop to send the answer. The Shared block
 * ties replies to the loop and guards their outcomes; PendingAuthorisations has a lock of its own.
 * Stop ends and joins the thread before the descriptors are closed.
 */
#include "cloud/RedirectEndpoint.h"

#include "cloud/Multipart.h"

#include "cloud/RequestHead.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <thread>

namespace cloud {

const char* const ClosingPage =
    "<html><head><script type='text/javascript'> function closeWindow() {window.open(window.location, '_self').close(); } "
    "window.onload = closeWindow();</script></head><body></body></html>";

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string DecodeQueryText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // One pass, with malformed escapes kept as text: "%41+%zz" gives "A %zz".
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out.push_back(char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Cut to at most `size` bytes without splitting a UTF-8 sequence.
std::string CutUtf8(std::string text, std::size_t size)
{
    if (text.size() <= size)
        return text;
    std::size_t end = size;
    // The byte at the cut is the first one dropped; while it is a continuation byte (10xxxxxx),
    // the cut moves back to the lead byte. With bytes 61 C3 A9 and a size of 2, A9 moves the cut
    // to 1 and leaves "a".
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Only the loopback names with our port: a page from elsewhere that rebinds a
// name of its own to 127.0.0.1 sends its own host name.
bool IsLoopbackHost(std::string_view host, int port)
{
    // The port must be present and equal: for port 8080, "LOCALHOST:8080" passes, while
    // "localhost" and "localhost:80" do not.
    const std::string suffix = ":" + std::to_string(port);
    for (const char* name : {"localhost", "127.0.0.1", "[::1]"})
        if (EqualsIgnoringCase(host, name + suffix))
            return true;
    return false;
}

// What a redirect carries: a provider's answer to a sign-in (a code or token
// and no error), a refusal (OAuth 2.0 "error", Twitter's "denied", Dropbox's
// "not_approved"), or neither. Providers differ in the order of the parameters.
std::optional<RedirectKind> KindOf(const RedirectTarget& target)
{
    // A refusal is tested first, so it wins over an answer in the same query. "error" and "denied"
    // count by presence, even with an empty value, but "not_approved" only when it is "true".
    if (target.Param("error") || target.Param("denied") || target.Param("not_approved") == "true")
        return RedirectKind::Declined;
    const bool answer = std::any_of(target.params.begin(), target.params.end(), [](const auto& param) {
        return param.first == "code" || param.first == "oauth_token" || param.first == "uid";
    });
    return answer ? std::optional(RedirectKind::Answer) : std::nullopt;
}

// The value that names the authorisation: Twitter names a declined request
// token in "denied" instead of "oauth_token".
std::optional<std::string> KeyOf(const RedirectTarget& target, const std::string& keyName)
{
    auto value = target.Param(keyName);
    // The substitute is tried only when "oauth_token" itself is absent, and not for authorisations
    // known by another parameter such as a state value.
    if (!value && keyName == "oauth_token")
        value = target.Param("denied");
    return value;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell how many leading characters matched.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

std::optional<std::string> RedirectTarget::Param(std::string_view name) const
{
    // The first of several parameters with the same name wins.
    for (const auto& [key, value] : params)
        if (key == name)
            return value;
    return std::nullopt;
}

RedirectTarget ParseRedirectTarget(std::string_view target)
{
    RedirectTarget result;
    const auto question = target.find('?');
    result.path = std::string(target.substr(0, question));
    if (question == std::string_view::npos)
        return result;
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        if (!piece.empty()) {
            const auto equals = piece.find('=');
            // A piece without "=" is stored as a value under an empty name, so it cannot pass for
            // a named parameter: "/cb?code=a%20b&x" gives path "/cb", "code" with "a b", and an
            // empty name with "x".
            if (equals == std::string_view::npos)
                result.params.emplace_back(std::string(), CutUtf8(DecodeQueryText(piece), MaxRedirectValue));
            else
                result.params.emplace_back(DecodeQueryText(piece.substr(0, equals)),
                                           CutUtf8(DecodeQueryText(piece.substr(equals + 1)), MaxRedirectValue));
        }
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return result;
}

PendingAuthorisations::PendingAuthorisations(Clock clock) { SetClock(std::move(clock)); }

void PendingAuthorisations::SetClock(Clock clock)
{
    std::lock_guard lock(mutex_);
    // An empty clock selects the steady clock, so clock_ can be called without a test.
    clock_ = clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); };
}

void PendingAuthorisations::Add(PendingAuthorisation authorisation)
{
    std::lock_guard lock(mutex_);
    // Only an unset expiry is filled in. An authorisation that was taken and is added again
    // therefore keeps its first deadline.
    if (authorisation.expires == std::chrono::steady_clock::time_point{})
        authorisation.expires = clock_() + Lifetime;
    entries_.push_back(std::move(authorisation));
}

std::optional<PendingAuthorisation> PendingAuthorisations::Take(const RedirectTarget& target)
{
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    // Expired entries stay for one more hour, so that a late redirect can be told from an unknown
    // one. With an expiry at 10:00, a redirect at 10:30 still finds its entry, and IsExpired then
    // reports it; from 11:00 on the entry is gone.
    std::erase_if(entries_, [&](const PendingAuthorisation& entry) { return entry.expires + std::chrono::hours(1) <= now; });
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const auto value = KeyOf(target, it->keyName);
        // Path and key must both match, and each entry names the parameter that holds its key. The
        // earliest added match is removed under the same lock, so two redirects cannot take one
        // entry.
        if (it->path == target.path && value && ConstantTimeEquals(*value, it->keyValue)) {
            PendingAuthorisation found = std::move(*it);
            entries_.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

bool PendingAuthorisations::IsExpired(const PendingAuthorisation& authorisation) const
{
    std::lock_guard lock(mutex_);
    return authorisation.expires <= clock_();
}

std::string RandomState() { return RandomHex(16); }

// Joins the endpoint, its loop and the replies handed out. The mutex guards wakeFd and also the
// outcome inside each reply; shared ownership lets a reply be finished after the endpoint has
// stopped.
struct RedirectReply::Shared {
    std::mutex mutex;
    int wakeFd = -1;  // the connection loop's wake-up pipe while it runs
};

void RedirectReply::Finish(RedirectOutcome outcome)
{
    std::lock_guard lock(shared_->mutex);
    // The first outcome stands and later calls do not change it.
    if (!outcome_)
        outcome_ = std::move(outcome);
    // The write happens under the lock, so Stop cannot clear wakeFd and close the pipe between the
    // test and the write. After Stop the value is -1 and the outcome is merely recorded.
    if (shared_->wakeFd >= 0)
        (void)!write(shared_->wakeFd, "x", 1);
}

EndpointError::EndpointError(int port, const std::string& reason) : std::runtime_error(reason), port_(port) {}

// One thread serves every connection: it reads each request head against its
// deadline, answers at once what needs no work, and hands the redirects of
// pending authorisations to the handler one after another.
struct ConnectionLoop {
    // A connection moves from Reading to Queued to Working. The target and kind are meaningful
    // from Queued on, the reply from Working on. A closed one stays in the list with fd -1 until
    // the turn ends, which keeps indexes steady meanwhile.
    struct Connection {
        enum class State { Reading, Queued, Working };
        int fd = -1;  // -1 once closed
        std::chrono::steady_clock::time_point deadline;
        std::string received;
        State state = State::Reading;
        RedirectTarget target;
        RedirectKind kind = RedirectKind::Answer;
        std::shared_ptr<RedirectReply> reply;
    };
    // Connections accepted per turn, so a request already sent is read before
    // a flood of new connections can push it out.
    static constexpr int AcceptsPerTurn = 16;
    static constexpr std::size_t MaxRequestHead = 16 * 1024;

    PendingAuthorisations& pending;
    const RedirectEndpoint::Handler& handler;
    std::shared_ptr<RedirectReply::Shared> shared;
    std::vector<int> listeners;
    int wake;
    int port;
    const std::atomic<bool>& stopping;
    std::vector<Connection> connections;  // in the order accepted

    void Run()
    {
        while (!stopping) {
            std::vector<pollfd> polled;
            for (int listener : listeners)
                polled.push_back({listener, POLLIN, 0});
            polled.push_back({wake, POLLIN, 0});
            // Connection i is watched at polled[first + i], behind the listeners and the wake
            // pipe. This holds as long as connections is neither extended nor shortened before the
            // read pass below.
            const std::size_t first = polled.size();
            // Only requests still arriving are watched: a client that hangs up
            // while its redirect is worked must not wake the loop again and again.
            for (const Connection& connection : connections)
                polled.push_back({connection.state == Connection::State::Reading ? connection.fd : -1, POLLIN, 0});
            // The result is not needed: the revents start at 0, so after an interrupted call the
            // turn only handles deadlines and work.
            poll(polled.data(), polled.size(), TimeoutMs());
            if (stopping)
                break;
            char drained[64];
            // The pipe is emptied before outcomes are looked at. A Finish that comes later leaves
            // a new byte and wakes the next poll, so no outcome is missed.
            while (read(wake, drained, sizeof drained) > 0) {
            }
            for (std::size_t i = 0; i < connections.size(); ++i)
                if (polled[first + i].revents & (POLLIN | POLLHUP | POLLERR))
                    Read(connections[i]);
            // Accepting follows reading because it appends connections that have no entry in
            // polled and may close older ones to make room.
            for (std::size_t i = 0; i < listeners.size(); ++i)
                if (polled[i].revents & POLLIN)
                    Accept(listeners[i]);
            CloseOverdue();
            // Finished work is answered before new work starts, so the next queued redirect can
            // begin in the same turn. Closed entries are erased last, when no loop is walking the
            // list.
            FinishWork();
            StartNextWork();
            std::erase_if(connections, [](const Connection& connection) { return connection.fd < 0; });
        }
        // A redirect still waiting for its work learns that it will not be done.
        for (Connection& connection : connections)
            if (connection.state == Connection::State::Reading)
                Close(connection);
            else
                Answer(connection, HttpAnswer(503, "text/plain", {}));
    }

    int TimeoutMs() const
    {
        const auto now = std::chrono::steady_clock::now();
        // With no request being read, -1 lets poll wait without limit; a new connection or the
        // wake pipe ends the wait.
        long long wait = -1;
        for (const Connection& connection : connections)
            if (connection.state == Connection::State::Reading) {
                // Rounding up keeps poll from returning just before the deadline and spinning: 1.2
                // ms left becomes 2. A deadline already past gives 0 and returns at once.
                const long long left = std::max<long long>(
                    0, std::chrono::ceil<std::chrono::milliseconds>(connection.deadline - now).count());
                wait = wait < 0 ? left : std::min(wait, left);
            }
        return int(wait);
    }

    static void Close(Connection& connection)
    {
        if (connection.fd >= 0)
            close(connection.fd);
        connection.fd = -1;
    }
    static void Answer(Connection& connection, const std::string& answer)
    {
        // A single send that does not wait keeps a slow client from holding up the loop.
        // MSG_NOSIGNAL makes a vanished client an ignored error instead of a SIGPIPE, which by
        // default ends the process.
        if (connection.fd >= 0)
            (void)!send(connection.fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        Close(connection);
    }
    std::size_t Held() const
    {
        // The size of the list would count too many, since connections closed during this turn are
        // still in it.
        return std::size_t(std::count_if(connections.begin(), connections.end(),
                                         [](const Connection& connection) { return connection.fd >= 0; }));
    }

    void Accept(int listener)
    {
        for (int i = 0; i < AcceptsPerTurn; ++i) {
            // The accepted socket does not block either, so recv cannot stall the one thread.
            // Connections beyond this turn's share stay in the backlog and make the next poll
            // return.
            const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            // Room is made before the new connection is listed, so it cannot be chosen as the one
            // to drop.
            MakeRoom();
            connections.push_back({fd, std::chrono::steady_clock::now() + RequestTimeout});
        }
    }

    // At the bound, the oldest connection still sending its request goes, or
    // else the oldest redirect still queued for its work.
    void MakeRoom()
    {
        if (Held() < MaxHeldConnections)
            return;
        // The list is in order of acceptance, so the first match in a state is its oldest. A
        // connection whose work is running is not dropped. The empty answer for a reading one
        // simply closes it.
        for (const auto state : {Connection::State::Reading, Connection::State::Queued})
            for (Connection& connection : connections)
                if (connection.fd >= 0 && connection.state == state) {
                    Answer(connection, state == Connection::State::Reading ? std::string()
                                                                            : HttpAnswer(503, "text/plain", {}));
                    return;
                }
    }

    void Read(Connection& connection)
    {
        if (connection.fd < 0 || connection.state != Connection::State::Reading)
            return;
        char buffer[4096];
        const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            // Zero means that the client closed its side before the head was complete. EAGAIN and
            // EINTR are no failure; the connection waits for the next turn.
            if (got == 0 || (errno != EAGAIN && errno != EINTR))
                Close(connection);
            return;
        }
        connection.received.append(buffer, std::size_t(got));
        const auto end = RequestHeadEnd(connection.received);
        // The bound applies while the end of the head has not been found: 16384 bytes without an
        // end may still grow, 16385 are refused with 431.
        if (!end && connection.received.size() > MaxRequestHead)
            return Answer(connection, HttpAnswer(431, "text/plain", {}));
        // Only the head is passed on; anything received after it is ignored. Dispatch either
        // answers and closes or queues the connection, so it is not read again.
        if (end)
            Dispatch(connection, std::string_view(connection.received).substr(0, *end));
    }

    void Dispatch(Connection& connection, std::string_view received)
    {
        const std::optional<RequestHead> head = ParseRequestHead(received);
        if (!head)
            return Answer(connection, HttpAnswer(400, "text/plain", {}));
        if (head->method != "GET")
            return Answer(connection, HttpAnswer(405, "text/plain", {}, "Allow: GET"));
        // The host is checked before the target is looked at, so a request under a foreign name
        // cannot reach a pending authorisation.
        if (!IsLoopbackHost(head->host, port))
            return Answer(connection, HttpAnswer(403, "text/plain", {}));
        connection.target = ParseRedirectTarget(head->target);
        const std::optional<RedirectKind> kind = KindOf(connection.target);
        // Requests without an answer or a refusal, such as a browser asking for an icon, get the
        // closing page and leave the pending authorisations alone.
        if (!kind)
            return Answer(connection, HttpAnswer(200, "text/html", ClosingPage));
        connection.kind = *kind;
        connection.state = Connection::State::Queued;
    }

    void CloseOverdue()
    {
        const auto now = std::chrono::steady_clock::now();
        for (Connection& connection : connections)
            if (connection.state == Connection::State::Reading && connection.deadline <= now)
                Close(connection);
    }

    void FinishWork()
    {
        for (Connection& connection : connections) {
            if (connection.state != Connection::State::Working)
                continue;
            std::optional<RedirectOutcome> outcome;
            {
                // Finish may be running on another thread, so the outcome is copied under the lock
                // and the answer is sent after the lock is released.
                std::lock_guard lock(shared->mutex);
                outcome = connection.reply->outcome_;
            }
            if (!outcome)
                continue;
            Answer(connection, outcome->ok ? HttpAnswer(200, "text/html", ClosingPage)
                                           : HttpAnswer(500, "text/plain; charset=utf-8", outcome->message));
        }
    }

    // One redirect's work at a time: an exchange that fails puts its
    // authorisation back before the next redirect looks for it.
    void StartNextWork()
    {
        // A working connection blocks the queue until FinishWork has answered and closed it.
        for (const Connection& connection : connections)
            if (connection.fd >= 0 && connection.state == Connection::State::Working)
                return;
        for (Connection& connection : connections) {
            if (connection.fd < 0 || connection.state != Connection::State::Queued)
                continue;
            // Take removes the authorisation, so a repeated redirect finds none. It then gets the
            // plain closing page and the search goes on to the next queued one.
            std::optional<PendingAuthorisation> authorisation = pending.Take(connection.target);
            if (!authorisation) {
                Answer(connection, HttpAnswer(200, "text/html", ClosingPage));
                continue;
            }
            connection.state = Connection::State::Working;
            // State and reply are set before the handler runs, so it may call Finish at once: the
            // byte in the pipe wakes the next poll and FinishWork finds the outcome.
            connection.reply = std::shared_ptr<RedirectReply>(new RedirectReply(shared));
            // Expiry overrides what the redirect said, even a refusal. It is tested before the
            // authorisation is moved into the Redirect.
            const RedirectKind said = pending.IsExpired(*authorisation) ? RedirectKind::Expired : connection.kind;
            // The handler runs on the loop's thread, so lengthy work in it holds up the other
            // connections. An exception leaving it would end the process.
            handler(Redirect{std::move(*authorisation), connection.target, said}, connection.reply);
            return;
        }
    }
};

// Owns what one run of the endpoint needs. The thread must be joined before this is destroyed,
// because the loop uses these descriptors and the stop flag. If starting fails before there is a
// thread, the destructor releases the sockets opened so far.
struct RedirectEndpoint::Server {
    std::vector<int> listeners;
    int wake[2] = {-1, -1};
    std::atomic<bool> stopping{false};
    std::thread thread;

    ~Server()
    {
        for (int fd : listeners)
            close(fd);
        for (int fd : wake)
            if (fd >= 0)
                close(fd);
    }
};

namespace {

// A listening socket on the loopback address of `family`; -1 when it cannot be had.
int ListenOn(int family, int port)
{
    const int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int yes = 1;
    // Lets the port be bound again soon after a stop, while old connections on it are still in
    // TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_storage address{};
    socklen_t size = 0;
    if (family == AF_INET) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(std::uint16_t(port));
        v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        size = sizeof v4;
    } else {
        // An IPv6 socket that also accepted IPv4 could clash with the separate IPv4 listener on
        // the same port.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(std::uint16_t(port));
        v6.sin6_addr = in6addr_loopback;
        size = sizeof v6;
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, SOMAXCONN) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

RedirectEndpoint::RedirectEndpoint(PendingAuthorisations& pending, Handler handler)
    : pending_(pending), handler_(std::move(handler)), shared_(std::make_shared<RedirectReply::Shared>())
{
}

RedirectEndpoint::~RedirectEndpoint() { Stop(); }

bool RedirectEndpoint::IsListening() const { return server_ != nullptr; }

void RedirectEndpoint::Start(int port)
{
    if (IsListening())
        return;
    auto server = std::make_unique<Server>();
    // The IPv4 listener is required, the IPv6 one optional. Both are needed where "localhost" may
    // resolve to either address.
    const int v4 = ListenOn(AF_INET, port);
    if (v4 < 0)
        throw EndpointError(port, "Port " + std::to_string(port) + " on 127.0.0.1 is in use");
    server->listeners.push_back(v4);
    if (const int v6 = ListenOn(AF_INET6, port); v6 >= 0)  // none where the system has no IPv6 loopback
        server->listeners.push_back(v6);
    // Both ends are non-blocking: the loop can drain the pipe until it is empty, and a write to a
    // full pipe returns at once, when enough bytes are waiting to wake the loop anyway.
    if (pipe2(server->wake, O_NONBLOCK | O_CLOEXEC) != 0)
        throw EndpointError(port, "The endpoint cannot start");
    {
        std::lock_guard lock(shared_->mutex);
        shared_->wakeFd = server->wake[1];
    }
    // The thread gets the plain Server pointer, which stays valid when the unique_ptr moves into
    // server_ below. It also uses members of this object, so the endpoint must not go away before
    // Stop has joined the thread.
    server->thread = std::thread([this, port, server = server.get()] {
        ConnectionLoop{pending_, handler_, shared_, server->listeners, server->wake[0], port, server->stopping}.Run();
    });
    // The server is stored last, so IsListening stays false when an earlier step throws.
    server_ = std::move(server);
    port_ = port;
}

void RedirectEndpoint::Stop()
{
    // Without a running server there is nothing to do, so the destructor can call this after an
    // explicit Stop.
    if (!server_)
        return;
    {
        std::lock_guard lock(shared_->mutex);
        // Replies are cut off from the pipe before it closes; a late Finish could otherwise write
        // to a descriptor number that has been reused.
        shared_->wakeFd = -1;
    }
    // The flag is set before the byte is written, so the loop sees it when poll returns.
    server_->stopping = true;
    (void)!write(server_->wake[1], "x", 1);
    // The handler must not call Stop, because it runs on this very thread, which cannot join
    // itself.
    server_->thread.join();
    server_.reset();
}

}  // namespace cloud
