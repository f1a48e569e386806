#include "cloud/RedirectEndpoint.h"

#include "cloud/Multipart.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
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
    if (!value && keyName == "oauth_token")
        value = target.Param("denied");
    return value;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Each connection gets a thread of its own, up to a bound, so connections that
// send nothing hold only their own thread (for RequestLineTimeout) and never
// the one a redirect needs.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    static constexpr int MaxThreads = 256;

    void enqueue(std::function<void()> task) override
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (running_ < MaxThreads) {
            ++running_;
            std::thread([this] { Run(); }).detach();
        }
    }
    void shutdown() override
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    int running_ = 0;

    void Run()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) {
                    if (--running_ == 0)
                        idle_.notify_all();
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }
};

void OnlyReuseAddress(int socket)
{
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

std::optional<std::string> RedirectTarget::Param(std::string_view name) const
{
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
    clock_ = clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); };
}

void PendingAuthorisations::Add(PendingAuthorisation authorisation)
{
    std::lock_guard lock(mutex_);
    if (authorisation.expires == std::chrono::steady_clock::time_point{})
        authorisation.expires = clock_() + Lifetime;
    entries_.push_back(std::move(authorisation));
}

std::optional<PendingAuthorisation> PendingAuthorisations::Take(const RedirectTarget& target)
{
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    std::erase_if(entries_, [&](const PendingAuthorisation& entry) { return entry.expires + std::chrono::hours(1) <= now; });
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const auto value = KeyOf(target, it->keyName);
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

struct RedirectReply::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool busy = false;  // a redirect's work is running
};

void RedirectReply::Finish(RedirectOutcome outcome)
{
    std::lock_guard lock(shared_->mutex);
    if (!outcome_)
        outcome_ = std::move(outcome);
    shared_->changed.notify_all();
}

EndpointError::EndpointError(int port, const std::string& reason) : std::runtime_error(reason), port_(port) {}

struct RedirectEndpoint::Listener {
    httplib::Server server;
    std::thread thread;
};

RedirectEndpoint::RedirectEndpoint(PendingAuthorisations& pending, Handler handler)
    : pending_(pending), handler_(std::move(handler)), shared_(std::make_shared<RedirectReply::Shared>())
{
}

RedirectEndpoint::~RedirectEndpoint() { Stop(); }

bool RedirectEndpoint::IsListening() const { return !listeners_.empty(); }

void RedirectEndpoint::Start(int port)
{
    if (IsListening())
        return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = false;
    }
    auto handle = [this, port](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") {
            response.status = 405;
            response.set_header("Allow", "GET");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!IsLoopbackHost(request.get_header_value("Host"), port)) {
            response.status = 403;
            return httplib::Server::HandlerResponse::Handled;
        }
        response.set_content(ClosingPage, "text/html");
        const RedirectTarget target = ParseRedirectTarget(request.target);
        const std::optional<RedirectKind> kind = KindOf(target);
        if (!kind)
            return httplib::Server::HandlerResponse::Handled;

        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return !shared_->busy || shared_->stopping; });
        if (shared_->stopping) {
            response.status = 503;
            response.set_content("", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        std::optional<PendingAuthorisation> authorisation = pending_.Take(target);
        if (!authorisation)
            return httplib::Server::HandlerResponse::Handled;
        shared_->busy = true;
        auto reply = std::shared_ptr<RedirectReply>(new RedirectReply(shared_));
        lock.unlock();
        const RedirectKind said = pending_.IsExpired(*authorisation) ? RedirectKind::Expired : *kind;
        handler_(Redirect{std::move(*authorisation), target, said}, reply);
        lock.lock();
        shared_->changed.wait(lock, [&] { return reply->outcome_.has_value() || shared_->stopping; });
        shared_->busy = false;
        shared_->changed.notify_all();
        if (!reply->outcome_) {
            response.status = 503;
            response.set_content("", "text/plain");
        } else if (!reply->outcome_->ok) {
            response.status = 500;
            response.set_content(reply->outcome_->message, "text/plain; charset=utf-8");
        }
        return httplib::Server::HandlerResponse::Handled;
    };

    std::vector<std::unique_ptr<Listener>> listeners;
    for (const char* address : {"127.0.0.1", "::1"}) {
        auto listener = std::make_unique<Listener>();
        httplib::Server& server = listener->server;
        server.set_socket_options(OnlyReuseAddress);
        server.set_payload_max_length(64 * 1024);
        // A browser sends its request at once; a connection silent this long is closed.
        server.set_keep_alive_timeout(RequestLineTimeout.count());
        server.set_read_timeout(RequestLineTimeout);
        server.new_task_queue = [] { return new ThreadPerConnection; };
        server.set_keep_alive_max_count(1);
        server.set_pre_routing_handler(handle);
        if (address[0] == ':')
            server.set_address_family(AF_INET6);
        if (!server.bind_to_port(address, port)) {
            if (address[0] == ':')
                continue;  // no IPv6 loopback here
            for (auto& started : listeners) {
                started->server.stop();
                started->thread.join();
            }
            throw EndpointError(port, "Port " + std::to_string(port) + " on 127.0.0.1 is in use");
        }
        listener->thread = std::thread([&server] { server.listen_after_bind(); });
        // stop() does nothing to a server that has not begun to listen.
        while (!server.is_running())
            std::this_thread::yield();
        listeners.push_back(std::move(listener));
    }
    listeners_ = std::move(listeners);
    port_ = port;
}

void RedirectEndpoint::Stop()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->changed.notify_all();
    }
    for (auto& listener : listeners_) {
        listener->server.stop();
        listener->thread.join();
    }
    listeners_.clear();
}

}  // namespace cloud
