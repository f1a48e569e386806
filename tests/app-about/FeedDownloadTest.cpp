// The update feed's download against servers on the loopback address.
#include "LocalHttpServer.h"
#include <http/HttpClient.h>
#include "core/update/Updater.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

namespace {

QUrl FeedUrl(const LocalHttpServer& server)
{
    return QUrl(server.Address() + QStringLiteral("/download/quillow-pro.xml"));
}

// The 15 seconds serve the tests whose server answers or refuses at once; a test that must run
// into the timeout passes a shorter one.
QByteArray Download(const QUrl& address, int timeoutSeconds = 15)
{
    return DownloadFeed({address, {}, timeoutSeconds});
}

// A port that accepts connections (the system completes them) but never answers.
class SilentServer {
public:
    // The address is zeroed first, so its port stays 0 and bind lets the system choose a free one.
    // Nothing here calls accept: a client gets its connection through the listen queue and then
    // waits for a reply that never comes, so only its own time limit can end the request.
    SilentServer()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 8);
        // The chosen port is known only after bind, so it is read back from the socket; it arrives
        // in network byte order and needs ntohs before it goes into a URL.
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/download/quillow-pro.xml").arg(port_)); }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST(FeedDownloadTest, ReturnsTheBodyAndSendsTheClientsHeaders)
{
    LocalHttpServer server;
    std::string accept, agent;
    // The handler runs on a server thread and writes to the test's locals. Reading them after
    // Download is in order because the response leaves only once the handler has filled them.
    server.Routes().Get("/download/quillow-pro.xml", [&](const httplib::Request& req, httplib::Response& res) {
        accept = req.get_header_value("Accept");
        agent = req.get_header_value("User-Agent");
        res.set_content(LocalHttpServer::Feed("3.8"), "text/xml");
    });
    EXPECT_EQ(Download(FeedUrl(server)).toStdString(), LocalHttpServer::Feed("3.8"));
    EXPECT_EQ(accept, "text/html, */*");
    EXPECT_EQ(agent, "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(FeedDownloadTest, FollowsRedirectsKeepingTheirCookies)
{
    LocalHttpServer server;
    std::string cookie;
    server.Routes().Get("/download/quillow-pro.xml", [](const httplib::Request&, httplib::Response& res) {
        // Path=/ matters: without it a cookie set under /download would by default apply to that
        // folder only and would not be sent to /files/feed.xml.
        res.set_header("Set-Cookie", "visit=1; Path=/");
        res.set_redirect("/files/feed.xml", 302);
    });
    server.Routes().Get("/files/feed.xml", [&](const httplib::Request& req, httplib::Response& res) {
        cookie = req.get_header_value("Cookie");
        res.set_content("moved", "text/plain");
    });
    EXPECT_EQ(Download(FeedUrl(server)), QByteArray("moved"));
    // Only the name and value travel back to the server; the Path attribute stays with the client.
    EXPECT_EQ(cookie, "visit=1");
}

TEST(FeedDownloadTest, FailuresThrowWithAReadableMessage)
{
    LocalHttpServer server;
    server.Routes().Get("/download/quillow-pro.xml", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("gone", "text/plain");
    });
    server.Routes().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        // A client that followed this would read a local file that usually exists on Linux, return
        // its text and throw nothing, so the expectation would catch it.
        res.set_redirect("file:///etc/hostname", 302);
    });
    server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // 1 << 20 is 1,048,576 bytes, so the case holds only while the client's limit lies below
        // one mebibyte.
        res.set_content(std::string(1 << 20, 'x'), "text/xml");
    });
    // A plain try block instead of EXPECT_THROW, because the message is examined too. It must name
    // the status, here 404; an exception of another type escapes the catch and fails the test.
    try {
        Download(FeedUrl(server));
        ADD_FAILURE() << "an error status must fail";
    } catch (const http::HttpError& error) {
        EXPECT_NE(std::string(error.what()).find("404"), std::string::npos) << error.what();
    }
    // A redirect may not lead the client to another kind of address.
    EXPECT_THROW(Download(QUrl(server.Address() + QStringLiteral("/to-file"))), http::HttpError);
    // The feed is small: a huge answer is cut off, not read into memory.
    EXPECT_THROW(Download(QUrl(server.Address() + QStringLiteral("/big"))), http::HttpError);
}

TEST(FeedDownloadTest, NoServerOrASilentOneFails)
{
    // The server takes a free port and is destroyed as the lambda returns, which leaves a port
    // number with no listener behind it.
    const int closedPort = [] {
        LocalHttpServer gone;
        return gone.Port();
    }();
    EXPECT_THROW(Download(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort))), http::HttpError);

    SilentServer silent;
    // Connecting succeeds here, unlike the case above, so it is the wait for the answer that has
    // to run out, after one second.
    EXPECT_THROW(Download(silent.Url(), 1), http::HttpError);
}

// What the updater's signal delivered, read after the thread has ended.
struct Delivered {
    std::mutex mutex;
    QList<QByteArray> feeds;
    void Connect(Updater& updater)
    {
        // A direct connection runs the lambda in the thread that emits. These tests run no event
        // loop, so a queued delivery to the updater's own thread would never arrive. The mutex
        // guards the list because the emitting thread fills it and the test thread reads it.
        QObject::connect(
            &updater, &Updater::FeedDownloaded, &updater,
            [this](const QByteArray& feed) {
                std::lock_guard lock(mutex);
                feeds << feed;
            },
            Qt::DirectConnection);
    }
};

// Runs an updater against the server's feed to its end.
QList<QByteArray> FeedsDeliveredBy(const LocalHttpServer& server)
{
    Updater updater({FeedUrl(server), {}});
    Delivered delivered;
    delivered.Connect(updater);
    updater.start();
    // The wait comes before the read, so a feed delivered late in the run is still counted. EXPECT
    // is used since ASSERT cannot return from a function that has a result.
    EXPECT_TRUE(updater.wait(QDeadlineTimer(60000)));
    std::lock_guard lock(delivered.mutex);
    return delivered.feeds;
}

TEST(UpdaterTest, HandsOverTheDownloadedFeedOnce)
{
    LocalHttpServer server;
    server.ServeFeed(LocalHttpServer::Feed("3.8"));
    const QList<QByteArray> feeds = FeedsDeliveredBy(server);
    // Stops the test when the list is empty, before feeds[0] is touched.
    ASSERT_EQ(feeds.size(), 1);
    EXPECT_EQ(feeds[0].toStdString(), LocalHttpServer::Feed("3.8"));
}

TEST(UpdaterTest, AFailedDownloadEndsTheThreadWithoutASignal)
{
    LocalHttpServer server;
    // The error answer still carries a body, which shows that the status decides and that
    // "missing" is not handed over as a feed.
    server.ServeFeed("missing", 500);
    EXPECT_TRUE(FeedsDeliveredBy(server).isEmpty());
}

TEST(UpdaterTest, GoingAwayAbandonsADownloadThatHangs)
{
    SilentServer silent;
    // Declared outside the block so that it outlives the updater, whose thread could still call
    // the lambda while the destructor waits for it.
    Delivered delivered;
    {
        Updater updater({silent.Url(), {}, 3600});
        delivered.Connect(updater);
        updater.start();
        // Gives the thread time to get into the download, so that the destructor meets a request
        // under way and not a thread that has barely started.
        QThread::msleep(100);
    }  // the destructor cancels and waits instead of hanging for the hour
    std::lock_guard lock(delivered.mutex);
    EXPECT_TRUE(delivered.feeds.isEmpty());
}

}  // namespace
