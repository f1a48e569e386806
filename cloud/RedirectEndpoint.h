#pragma once
// The loopback HTTP endpoint that receives the browser after a provider's
// authorisation page. It acts only on a redirect for an authorisation the
// program started (a random state or the expected request token), once, within
// ten minutes, and hands it to the program one redirect after another.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

// The page every handled redirect answers with: it closes the browser tab.
extern const char* const ClosingPage;

// How long a connection may take, from its accept, to send its whole request
// line and headers; a browser sends them at once.
constexpr std::chrono::seconds RequestTimeout{2};
// Connections held at once; a new one beyond them ends the oldest still
// sending its request, so slow or idle clients can neither hold the endpoint
// nor use up the program's file descriptors.
constexpr std::size_t MaxHeldConnections = 64;

// Longest parameter value handed on; longer values are cut.
constexpr std::size_t MaxRedirectValue = 4048;

struct RedirectTarget {
    std::string path;  // the request target up to "?", as sent (not decoded)
    std::vector<std::pair<std::string, std::string>> params;  // in order, decoded

    // The value of the first parameter of that name, if any.
    std::optional<std::string> Param(std::string_view name) const;
};

// Splits a request target: the raw path, then the query's "&"-separated
// parameters split at their first "=", "+" read as a blank and percent-escapes
// resolved, each value cut to MaxRedirectValue bytes.
RedirectTarget ParseRedirectTarget(std::string_view target);

struct PendingAuthorisation {
    std::string path;      // "/dropbox", "/drive", "/fb", "/twitter_callback"
    std::string keyName;   // the parameter that must carry keyValue: "state" or "oauth_token"
    std::string keyValue;  // a random state or the request token
    std::string secret;    // what the provider's next step needs (request-token secret, PKCE verifier)
    std::vector<std::string> files;  // the final files chosen when the command was given
    std::chrono::steady_clock::time_point expires{};  // set when added
};

// What a redirect for a pending authorisation says.
enum class RedirectKind {
    Answer,    // the provider's code or token: go on signing in
    Declined,  // the user declined at the provider
    Expired,   // the authorisation is older than its lifetime
};

// Authorisations the program started, waiting for their redirect.
class PendingAuthorisations {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::minutes Lifetime{10};

    explicit PendingAuthorisations(Clock clock = {});
    void SetClock(Clock clock);
    // Adds an authorisation for Lifetime from now, or puts one taken back until
    // its own expiry (an exchange that failed must not end it).
    void Add(PendingAuthorisation authorisation);
    // The authorisation this redirect answers, removed so it is used once; none
    // for another path or another key. An expired one is still found for an
    // hour (so the user can be told), then forgotten.
    std::optional<PendingAuthorisation> Take(const RedirectTarget& target);
    bool IsExpired(const PendingAuthorisation& authorisation) const;

private:
    Clock clock_;
    mutable std::mutex mutex_;
    std::vector<PendingAuthorisation> entries_;
};

// A new random state value (128 bits as hex).
std::string RandomState();

struct Redirect {
    PendingAuthorisation authorisation;
    RedirectTarget target;
    RedirectKind kind = RedirectKind::Answer;
};

struct RedirectOutcome {
    bool ok = true;
    std::string message;  // shown as plain text to the browser when not ok
    static RedirectOutcome Ok() { return {}; }
    static RedirectOutcome Failed(std::string message) { return {false, std::move(message)}; }
};

struct ConnectionLoop;

// The answer to one redirect, given from any thread once its work is done.
class RedirectReply {
public:
    void Finish(RedirectOutcome outcome);

private:
    friend class RedirectEndpoint;
    friend struct ConnectionLoop;
    struct Shared;
    explicit RedirectReply(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;
    std::optional<RedirectOutcome> outcome_;
};

class EndpointError : public std::runtime_error {
public:
    EndpointError(int port, const std::string& reason);
    int Port() const { return port_; }

private:
    int port_;
};

class RedirectEndpoint {
public:
    // Runs on the endpoint's thread, never two at once; must not block: it
    // hands the work on (to the GUI thread) and returns.
    using Handler = std::function<void(const Redirect&, std::shared_ptr<RedirectReply>)>;

    RedirectEndpoint(PendingAuthorisations& pending, Handler handler);
    ~RedirectEndpoint();
    RedirectEndpoint(const RedirectEndpoint&) = delete;
    RedirectEndpoint& operator=(const RedirectEndpoint&) = delete;

    // Listens on 127.0.0.1 and, where the system has it, ::1; nothing happens
    // when already listening. Throws EndpointError when the port is taken.
    void Start(int port);
    bool IsListening() const;
    int Port() const { return port_; }
    // Stops listening and closes every connection at once, whatever its client
    // does; a redirect still waiting for its work is answered with an error.
    void Stop();

private:
    struct Server;
    PendingAuthorisations& pending_;
    Handler handler_;
    std::shared_ptr<RedirectReply::Shared> shared_;
    std::unique_ptr<Server> server_;
    int port_ = 0;
};

}  // namespace cloud
