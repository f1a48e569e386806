/*
 * Runs a RedirectEndpoint on a free loopback port and plays the browser against it, with
 * HttpClient for whole requests and bare sockets for clients that say little or nothing. An
 * authorisation is first added to PendingAuthorisations; a request that matches it reaches the
 * endpoint's handler, whose RedirectReply decides the page sent back. What handlers record is
 * shared with the test under a mutex or as an atomic. Tests of queueing, Stop and load build their
 * own endpoint in place of the fixture's.
 */
#include <http/HttpClient.h>
#include "cloud/RedirectEndpoint.h"

#include "LoopbackPort.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

using namespace cloud;
using namespace http;
using cloudtest::FreeLoopbackPort;

namespace {

bool Connects(const char* ip, int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    inet_pton(AF_INET, ip, &address.sin_addr);
    const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

// A connection to the endpoint that sends nothing.
int IdleConnection(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return s;
}

struct Answer {
    long status = 0;
    std::string body;
};

class RedirectEndpointTest : public ::testing::Test {
protected:
    // The handler records the redirect before it finishes the reply, so once Request has its
    // answer, TakeWork finds the work. It finishes at once; a test that needs a reply held back
    // builds its own endpoint.
    RedirectEndpointTest()
        : pending_([this] { return now_; }),
          endpoint_(pending_, [this](const Redirect& redirect, std::shared_ptr<RedirectReply> reply) {
              std::lock_guard lock(mutex_);
              work_.push_back(redirect);
              reply->Finish(outcome_);
          })
    {
        port_ = FreeLoopbackPort();
        endpoint_.Start(port_);
    }

    Answer Request(const std::string& target, const std::string& method = "GET", std::string host = {})
    {
        if (host.empty())
            host = "localhost:" + std::to_string(port_);
        HttpClient client;
        HttpRequest request{method, "http://127.0.0.1:" + std::to_string(port_) + target, {{"Host", host}}, nullptr};
        try {
            const HttpResponse response = client.Send(request);
            return {response.status, response.body};
        } catch (const HttpError& error) {
            return {error.Status(), error.Body()};
        }
    }
    // Empties the list, so a call shows what has come since the one before.
    std::vector<Redirect> TakeWork()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(work_, {});
    }
    void Expect(const std::string& path, const std::string& keyName, const std::string& keyValue)
    {
        pending_.Add({path, keyName, keyValue, "secret", {"/pages/1.jpg", "/pages/3.jpg"}});
    }

    // The clock that pending_ reads. It stands still until a test adds to it, so expiry takes no
    // real waiting.
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
    PendingAuthorisations pending_;
    std::mutex mutex_;
    std::vector<Redirect> work_;
    RedirectOutcome outcome_ = RedirectOutcome::Ok();
    // Declared after what its handler uses, so it is built later and destroyed earlier than
    // pending_, mutex_, work_ and outcome_.
    RedirectEndpoint endpoint_;
    int port_ = 0;
};

}  // namespace

TEST(RedirectTarget, RawPathAndDecodedParametersInOrder)
{
    // The query is split before it is decoded: the %26 becomes an & inside the value and starts no
    // parameter, and the second = stays in the value. 1+2%203 gives "1 2 3", the empty piece
    // between && is dropped, flag without = becomes a value with an empty name, and the invalid
    // %zz stays as sent, like the path.
    const RedirectTarget target = ParseRedirectTarget("/dr%6Fp+box?uid=1+2%203&&oauth_token=a%26b=c&flag&x=%zz");
    EXPECT_EQ(target.path, "/dr%6Fp+box");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"uid", "1 2 3"}, {"oauth_token", "a&b=c"}, {"", "flag"}, {"x", "%zz"}};
    EXPECT_EQ(target.params, expected);
    EXPECT_TRUE(ParseRedirectTarget("/drive").params.empty());
    EXPECT_TRUE(ParseRedirectTarget("/drive?").params.empty());
}

// Each row: what the browser (or another program) sends, and exactly what happens.
TEST_F(RedirectEndpointTest, ActsOnlyOnTheRedirectOfAPendingAuthorisation)
{
    const std::string longValue(5000, 'v');
    struct Row {
        const char* what;
        std::string target;
        std::string method = "GET";
        std::string host = {};
        long status = 200;
        bool work = false;
    };
    // The order matters. One authorisation is pending for the whole table, so the rows ahead of
    // "the redirect" also prove that they do not use it up, and the row after it proves that a
    // match does. A GET with a proper Host gets the closing page even when no work comes of it.
    const Row rows[] = {
        {"no query", "/dropbox"},
        {"declined, another token", "/dropbox?not_approved=true&oauth_token=RX"},
        {"unknown path", "/nowhere?uid=1&oauth_token=RT"},
        {"wrong case", "/Dropbox?uid=1&oauth_token=RT"},
        {"percent-encoded path", "/dr%6Fpbox?uid=1&oauth_token=RT"},
        {"another token", "/dropbox?uid=1&oauth_token=RX"},
        {"HEAD", "/dropbox?uid=1&oauth_token=RT", "HEAD", {}, 405},
        {"POST", "/dropbox?uid=1&oauth_token=RT", "POST", {}, 405},
        {"foreign host", "/dropbox?uid=1&oauth_token=RT", "GET", "attacker.example:" + std::to_string(port_), 403},
        {"loopback name, other port", "/dropbox?uid=1&oauth_token=RT", "GET", "localhost:1", 403},
        {"the redirect", "/dropbox?uid=" + longValue + "&oauth_token=RT", "GET", "127.0.0.1:" + std::to_string(port_), 200, true},
        {"used", "/dropbox?uid=1&oauth_token=RT"},
    };
    Expect("/dropbox", "oauth_token", "RT");
    for (const Row& row : rows) {
        const Answer answer = Request(row.target, row.method, row.host);
        EXPECT_EQ(answer.status, row.status) << row.what;
        if (row.status == 200) {
            EXPECT_EQ(answer.body, ClosingPage) << row.what;
        }
        const auto work = TakeWork();
        ASSERT_EQ(work.size(), row.work ? 1u : 0u) << row.what;
        if (row.work) {
            EXPECT_EQ(work[0].target.path, "/dropbox");
            // uid is the first parameter; an overlong value arrives cut at MaxRedirectValue and
            // does not stop the redirect.
            EXPECT_EQ(work[0].target.params[0].second, longValue.substr(0, MaxRedirectValue));
            EXPECT_EQ(work[0].authorisation.secret, "secret");
            EXPECT_EQ(work[0].authorisation.files, (std::vector<std::string>{"/pages/1.jpg", "/pages/3.jpg"}));
        }
    }
}

// A decline or a late answer to the program's own authorisation is handed on
// so the user can be told; each provider declines in its own words.
TEST_F(RedirectEndpointTest, StateMatchesAfterDecodingDeclinesAndExpiryAreHandedOn)
{
    // Google's order: the state first.
    Expect("/drive", "state", "s 1/2");
    // s+1%2F2 decodes to the pending key "s 1/2"; the raw text would not match.
    EXPECT_EQ(Request("/drive?state=s+1%2F2&code=a+b%20c&scope=x").status, 200);
    auto work = TakeWork();
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(work[0].target.Param("code"), "a b c");
    EXPECT_EQ(work[0].kind, RedirectKind::Answer);

    const struct {
        const char* path;
        const char* keyName;
        const char* target;
    } declines[] = {
        {"/drive", "state", "/drive?error=access_denied&state=refused"},
        {"/fb", "state", "/fb?error=access_denied&error_reason=user_denied&state=refused"},
        {"/twitter_callback", "oauth_token", "/twitter_callback?denied=refused"},
        {"/dropbox", "oauth_token", "/dropbox?not_approved=true&oauth_token=refused"},
    };
    // The paths differ, so each wording gets an authorisation of its own. The /twitter_callback
    // row carries the token under denied instead of oauth_token and still has to be matched.
    for (const auto& decline : declines) {
        Expect(decline.path, decline.keyName, "refused");
        Request(decline.target);
        work = TakeWork();
        ASSERT_EQ(work.size(), 1u) << decline.target;
        EXPECT_EQ(work[0].kind, RedirectKind::Declined) << decline.target;
    }
    // Declining someone else's authorisation does nothing.
    Request("/drive?error=access_denied&state=other");
    EXPECT_TRUE(TakeWork().empty());

    Expect("/drive", "state", "late");
    // Exactly Lifetime later the authorisation is expired but still known, so the answer is handed
    // on as Expired. An hour beyond that, in the next step, it is forgotten and the request leads
    // to nothing.
    now_ += PendingAuthorisations::Lifetime;
    Request("/drive?code=x&state=late");
    work = TakeWork();
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(work[0].kind, RedirectKind::Expired);

    Expect("/drive", "state", "forgotten");
    now_ += PendingAuthorisations::Lifetime + std::chrono::hours(1);
    Request("/drive?code=x&state=forgotten");
    EXPECT_TRUE(TakeWork().empty());
}

TEST_F(RedirectEndpointTest, FailedWorkIsAPlainTextErrorPage)
{
    outcome_ = RedirectOutcome::Failed("Uploading <b>2.jpg</b> failed");
    Expect("/fb", "state", "S");
    const Answer answer = Request("/fb?code=c&state=S");
    EXPECT_EQ(answer.status, 500);
    // The markup comes back as it was given, neither escaped nor dropped.
    EXPECT_EQ(answer.body, "Uploading <b>2.jpg</b> failed");
}

TEST_F(RedirectEndpointTest, ListensOnlyOnTheLoopbackAddressesAndReportsATakenPort)
{
    EXPECT_TRUE(Connects("127.0.0.1", port_));
    EXPECT_FALSE(Connects("127.0.0.2", port_));
    HttpClient client;
    // The IPv6 loopback shares the port, and its bracketed form is accepted as Host.
    EXPECT_EQ(client.Send({"GET", "http://[::1]:" + std::to_string(port_) + "/x", {{"Host", "[::1]:" + std::to_string(port_)}}, nullptr}).body,
              ClosingPage);

    endpoint_.Start(port_);  // already listening: nothing changes
    EXPECT_TRUE(endpoint_.IsListening());

    PendingAuthorisations other;
    RedirectEndpoint second(other, [](const Redirect&, std::shared_ptr<RedirectReply>) {});
    try {
        second.Start(port_);
        FAIL() << "a second endpoint listened on the same port";
    } catch (const EndpointError& error) {
        EXPECT_EQ(error.Port(), port_);
    }
    EXPECT_FALSE(second.IsListening());
}

// Redirects are worked one after another, and stopping answers one still
// waiting for its work instead of leaving the browser hanging.
TEST(RedirectEndpointLifetime, OneRedirectAtATimeAndStopAnswersTheWaitingOne)
{
    PendingAuthorisations pending;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<RedirectReply>> replies;
    int running = 0, mostAtOnce = 0;
    // Leaves the reply unfinished, so a redirect stays in work until the test ends it. running
    // goes up here and down in the test; mostAtOnce would reach 2 if another redirect were started
    // meanwhile.
    RedirectEndpoint endpoint(pending, [&](const Redirect&, std::shared_ptr<RedirectReply> reply) {
        std::lock_guard lock(mutex);
        mostAtOnce = std::max(mostAtOnce, ++running);
        replies.push_back(std::move(reply));
        changed.notify_all();
    });
    const int port = FreeLoopbackPort();
    endpoint.Start(port);
    for (const char* state : {"one", "two"})
        pending.Add({"/drive", "state", state, {}, {}});
    auto get = [port](const std::string& state) {
        HttpClient client;
        try {
            return client.Send({"GET", "http://127.0.0.1:" + std::to_string(port) + "/drive?code=c&state=" + state,
                                {{"Host", "127.0.0.1:" + std::to_string(port)}}, nullptr}).status;
        } catch (const HttpError& error) {
            return error.Status();
        }
    };
    // Either request may be worked first, hence the min and max over the two results below.
    auto first = std::async(std::launch::async, get, "one");
    auto second = std::async(std::launch::async, get, "two");
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return replies.size() == 1; });
        // Counted down before Finish, which lets the endpoint start the next redirect: running
        // goes 1, 0, 1. The lock is given up inside the wait, so that is when the second handler
        // can get in.
        --running;
        replies[0]->Finish(RedirectOutcome::Ok());
        changed.wait(lock, [&] { return replies.size() == 2; });
    }
    // The second reply is still unfinished here, so its 503 comes from Stop and not from the
    // handler. The lock was released with the block above.
    endpoint.Stop();
    const long a = first.get(), b = second.get();
    EXPECT_EQ(std::min(a, b), 200);
    EXPECT_EQ(std::max(a, b), 503);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_FALSE(endpoint.IsListening());
}

// Many connections that never send a request hold no thread a redirect needs:
// the genuine redirect is worked at once, and the silent ones are closed soon.
TEST_F(RedirectEndpointTest, SilentConnectionsDoNotHoldUpARedirect)
{
    // Well beyond the handful of threads a shared pool would have.
    std::vector<int> idle;
    for (int i = 0; i < 60; ++i)
        idle.push_back(IdleConnection(port_));
    Expect("/fb", "state", "S");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Request("/fb?code=c&state=S").body, ClosingPage);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(TakeWork().size(), 1u);
    // Far below what a queue behind 60 silent connections would cost.
    EXPECT_LT(waited, std::chrono::seconds(20));
    // The server ends a silent connection by itself.
    char byte = 0;
    // Blocks until the server acts: 0 means that it closed the connection, where data would give 1
    // and an error -1.
    EXPECT_EQ(recv(idle.back(), &byte, 1, 0), 0);
    for (int s : idle)
        close(s);
}

namespace {

int OpenDescriptors()
{
    // The iterator holds a descriptor of its own while it counts, in each call alike, so the
    // difference between two counts is not affected.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

}  // namespace

// More slow and idle clients than the endpoint holds (any local process can
// connect): the genuine redirect is answered while they still trickle, the
// endpoint holds few descriptors so the program can still create files, and
// Stop closes every connection while they trickle on.
TEST(RedirectEndpointLoad, TricklingAndIdleClientsHoldNeitherTheEndpointNorTheProgramsFiles)
{
    constexpr int Trickling = 256, Idle = 700;
    const int baseline = OpenDescriptors();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The limit applies to the whole process, so it is put back at the end for the tests that
    // follow.
    const rlimit saved = limit;
    // Room for the clients here, and little beyond what the endpoint may hold.
    limit.rlim_cur = rlim_t(baseline + Trickling + Idle + int(MaxHeldConnections) + 32);
    ASSERT_LE(limit.rlim_cur, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    PendingAuthorisations pending;
    std::atomic<int> worked = 0;
    RedirectEndpoint endpoint(pending, [&](const Redirect&, std::shared_ptr<RedirectReply> reply) {
        ++worked;
        reply->Finish(RedirectOutcome::Ok());
    });
    const int port = FreeLoopbackPort();
    endpoint.Start(port);
    std::vector<int> trickling, idle;
    for (int i = 0; i < Trickling; ++i)
        trickling.push_back(IdleConnection(port));
    std::atomic<bool> keepTrickling = true, gaveUp = false;
    // Sends each connection one byte of the request about every 200 ms. The request has 55 bytes,
    // so it takes about 11 s to complete. After 40 s the thread stops by itself and sets gaveUp,
    // which would mean that the checks no longer ran against trickling clients.
    std::thread trickle([&] {
        const std::string request = "GET /drive?code=c&state=S HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        for (std::size_t at = 0; keepTrickling; ++at) {
            if (std::chrono::steady_clock::now() > cap) {
                gaveUp = true;
                return;
            }
            // The endpoint may close these sockets meanwhile: MSG_NOSIGNAL turns the SIGPIPE that
            // would end the test program into an error, and MSG_DONTWAIT keeps one full connection
            // from holding up the rest.
            for (int s : trickling)
                send(s, &request[at % request.size()], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    for (int i = 0; i < Idle; ++i)
        idle.push_back(IdleConnection(port));

    pending.Add({"/drive", "state", "S", {}, {}});
    const auto asked = std::chrono::steady_clock::now();
    {
        HttpClient client;
        const HttpResponse answer = client.Send({"GET", "http://127.0.0.1:" + std::to_string(port) + "/drive?code=c&state=S",
                                                 {{"Host", "127.0.0.1:" + std::to_string(port)}}, nullptr});
        EXPECT_EQ(answer.body, ClosingPage);
    }
    RecordProperty("redirect_ms", int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - asked).count()));
    EXPECT_FALSE(gaveUp);  // answered while the slow clients still trickled
    EXPECT_EQ(worked, 1);

    // Both ends of a connection live in this process, so the 956 client sockets count next to
    // those the endpoint holds. The bound is 24 below the limit set above (8 against 32), which
    // leaves room for the file opened next.
    EXPECT_LE(OpenDescriptors(), baseline + Trickling + Idle + int(MaxHeldConnections) + 8);
    const std::string file = testing::TempDir() + "/endpoint-load-" + std::to_string(getpid());
    std::FILE* written = std::fopen(file.c_str(), "w");
    EXPECT_NE(written, nullptr) << std::strerror(errno);
    if (written)
        std::fclose(written);
    std::remove(file.c_str());

    const auto stopping = std::chrono::steady_clock::now();
    endpoint.Stop();
    RecordProperty("stop_ms", int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - stopping).count()));
    EXPECT_FALSE(gaveUp);  // stopped while they still trickled
    // The thread must be gone before the sockets are closed, or it could send to descriptor
    // numbers that by then belong to something else.
    keepTrickling = false;
    trickle.join();
    // Every connection was closed by the endpoint: none just waits.
    char byte = 0;
    errno = 0;
    // A connection still open with nothing to read would give EAGAIN. An orderly close gives 0 and
    // a reset another error, and both pass. errno is cleared first because a successful recv
    // leaves it as it was.
    EXPECT_FALSE(recv(idle.back(), &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN);
    for (int s : trickling)
        close(s);
    for (int s : idle)
        close(s);
    setrlimit(RLIMIT_NOFILE, &saved);
}
