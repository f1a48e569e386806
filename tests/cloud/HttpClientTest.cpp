/*
 * Sends requests through HttpClient to an HTTPS server in the same process and checks both ends:
 * what the route handlers received and what Send returned or threw. The fixture supplies a
 * certificate authority shared by the suite, a new server per test, and options that trust it.
 * Routes are registered before a request is sent. Handlers write into the test's locals by
 * reference from the server's side, so those locals have to outlive them. Multipart bodies and log
 * redaction are checked here too.
 */
#include <http/HttpClient.h>
#include "cloud/Multipart.h"

#include "FakeHttpsServer.h"
#include "TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <filesystem>
#include <fstream>

using namespace cloud;
using namespace http;
using namespace cloudtest;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // Has to run before a fixture is constructed, because server_ dereferences ca_ in its
    // initialiser. Google Test calls it once, ahead of the suite's first test.
    static void SetUpTestSuite() { ca_ = new TestCertificateAuthority; }
    static void TearDownTestSuite() { delete ca_; }

    HttpClientOptions Trusting() const
    {
        HttpClientOptions options;
        options.caBundle = ca_->CaFile();
        return options;
    }
    // The process id in the name keeps test programs running side by side apart. The unnamed
    // stream is destroyed at the end of its statement, which closes the file before the path is
    // handed out.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))).string();
        std::ofstream(path, std::ios::binary) << bytes;
        files_.push_back(path);
        return path;
    }
    void TearDown() override
    {
        for (const auto& file : files_)
            std::remove(file.c_str());
    }

    static TestCertificateAuthority* ca_;
    FakeHttpsServer server_{ca_->CertificateFile(), ca_->KeyFile()};
    std::vector<std::string> files_;
};
TestCertificateAuthority* HttpClientTest::ca_ = nullptr;

// Bytes that show a lost, doubled or shifted block. The product alone would repeat after 256
// bytes; i / 251 moves it on, so byte 0 is 0 but byte 256 is 1. The sum repeats after 251 * 256 =
// 64256 bytes, which is no power of two, so a dropped 64 KiB block still shows.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

}  // namespace

TEST_F(HttpClientTest, ServerOutsideTheBundleIsRefusedWithACertificateError)
{
    server_.Routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    HttpClient trusting(Trusting());
    // Proves that server and route work, so the refusals below come down to the bundle.
    EXPECT_EQ(trusting.Send({"GET", server_.BaseUrl() + "/ok", {}, nullptr}).body, "fine");

    TestCertificateAuthority otherCa;
    HttpClientOptions other;
    other.caBundle = otherCa.CaFile();
    for (const HttpClientOptions& options : {other, HttpClientOptions{}}) {
        HttpClient client(options);
        try {
            client.Send({"GET", server_.BaseUrl() + "/ok", {}, nullptr});
            FAIL() << "an untrusted server was accepted";
        } catch (const HttpError& error) {
            EXPECT_EQ(error.What(), HttpError::Kind::Certificate);
            EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
        }
    }
}

TEST_F(HttpClientTest, PutStreamsAFileAndReportsProgressUpToItsSize)
{
    std::string received, contentType;
    server_.Routes().Put("/put", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        contentType = req.get_header_value("Content-Type");
        res.set_content("{}", "application/json");
    });
    // The extra 17 bytes keep the size off a round block boundary, so a tail lost in the last,
    // short piece would show.
    const std::string bytes = Pattern(3 * 1024 * 1024 + 17);
    HttpClient client(Trusting());
    std::vector<std::int64_t> sent;
    std::int64_t total = 0;
    client.Send({"PUT", server_.BaseUrl() + "/put", {}, std::make_shared<FileBody>(WriteFile("put", bytes), "application/octet-stream")},
                [&](const HttpProgress& p) {
                    sent.push_back(p.sent);
                    total = std::max(total, p.sendTotal);
                    return true;
                });
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(contentType, "application/octet-stream");
    EXPECT_EQ(total, std::int64_t(bytes.size()));
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(sent.back(), std::int64_t(bytes.size()));
}

TEST_F(HttpClientTest, ProgressHandlerCancelsTheTransfer)
{
    bool completed = false;
    // httplib reads the full body before it calls this handler, so the flag stays false when the
    // upload breaks off midway.
    server_.Routes().Put("/put", [&](const httplib::Request&, httplib::Response&) { completed = true; });
    HttpClient client(Trusting());
    try {
        // The progress handler returns false at the first report with bytes sent, which stops the
        // transfer. The 8 MiB leave plenty unsent at that point.
        client.Send({"PUT", server_.BaseUrl() + "/put", {}, std::make_shared<BytesBody>(Pattern(8 * 1024 * 1024), "application/octet-stream")},
                    [](const HttpProgress& p) { return p.sent == 0; });
        FAIL() << "the cancelled transfer completed";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.What(), HttpError::Kind::Cancelled);
    }
    EXPECT_FALSE(completed);
}

TEST_F(HttpClientTest, ErrorStatusCarriesStatusLineAndAnswer)
{
    server_.Routes().Get("/no", [](const httplib::Request&, httplib::Response& res) {
        res.status = 403;
        res.set_content("{\"error\": \"no access\"}", "application/json");
    });
    HttpClient client(Trusting());
    try {
        client.Send({"GET", server_.BaseUrl() + "/no", {}, nullptr});
        FAIL();
    } catch (const HttpError& error) {
        EXPECT_EQ(error.What(), HttpError::Kind::Status);
        EXPECT_EQ(error.Status(), 403);
        EXPECT_STREQ(error.what(), "HTTP/1.1 403 Forbidden");
        EXPECT_EQ(error.Body(), "{\"error\": \"no access\"}");
    }
}

TEST_F(HttpClientTest, CookiesLastForTheClientAndRedirectsOnlyWhenAskedAndOnlyToHttps)
{
    server_.Routes().Get("/set", [](const httplib::Request&, httplib::Response& res) { res.set_header("Set-Cookie", "session=s1; Path=/"); });
    server_.Routes().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Cookie"), "text/plain");
    });
    server_.Routes().Get("/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(server_.BaseUrl() + "/echo"); });
    server_.Routes().Get("/to-http", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://127.0.0.1:" + std::to_string(server_.Port()) + "/echo");
    });

    HttpClient client(Trusting());
    client.Send({"GET", server_.BaseUrl() + "/set", {}, nullptr});
    // With the connection gone, the cookie in the next request has to come from the client's own
    // store.
    client.CloseConnection();
    EXPECT_EQ(client.Send({"GET", server_.BaseUrl() + "/echo", {}, nullptr}).body, "session=s1");
    EXPECT_EQ(client.Send({"GET", server_.BaseUrl() + "/moved", {}, nullptr}).status, 302);

    HttpClientOptions following = Trusting();
    following.maxRedirects = 2;
    HttpClient follower(following);
    // One hop of the two allowed. /to-http needs one hop as well, so the limit is not what makes
    // the next call throw; its target differs in scheme.
    EXPECT_EQ(follower.Send({"GET", server_.BaseUrl() + "/moved", {}, nullptr}).status, 200);
    EXPECT_THROW(follower.Send({"GET", server_.BaseUrl() + "/to-http", {}, nullptr}), HttpError);
}

TEST_F(HttpClientTest, AnswerOverTheLimitIsRefused)
{
    server_.Routes().Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    HttpClientOptions options = Trusting();
    // The answer is 904 bytes over this; Send throws and does not return a cut body.
    options.maxResponseBytes = 4096;
    HttpClient client(options);
    try {
        client.Send({"GET", server_.BaseUrl() + "/big", {}, nullptr});
        FAIL();
    } catch (const HttpError& error) {
        EXPECT_EQ(error.What(), HttpError::Kind::TooLarge);
    }
}

TEST_F(HttpClientTest, MultipartFormDataCarriesFieldsAndFileWithEscapedNames)
{
    httplib::MultipartFormDataItems items;
    std::string length;
    server_.Routes().Post("/form", [&](const httplib::Request& req, httplib::Response&) {
        length = req.get_header_value("Content-Length");
        // req.files is a multimap keyed by field name, so its order is not that of the body; the
        // checks below look parts up by name.
        for (const auto& [name, item] : req.files)
            items.push_back(item);
    });
    const std::string bytes = Pattern(70000);
    auto body = std::make_shared<MultipartBody>(MultipartBody::Kind::FormData);
    body->AddText("message", "scan \"1\".jpg");
    // Written out as it stands, the quote would end the file name and the line break would start a
    // header of its own. The expected name has them as %22, %0D and %0A.
    body->AddFile("source", WriteFile("form", bytes), "evil\"\r\nX-Injected: 1.jpg", "application/octet-stream");
    HttpClient client(Trusting());
    client.Send({"POST", server_.BaseUrl() + "/form", {}, body});

    ASSERT_EQ(items.size(), 2u);
    const auto file = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.name == "source"; });
    ASSERT_NE(file, items.end());
    EXPECT_EQ(file->content, bytes);
    EXPECT_EQ(file->filename, "evil%22%0D%0AX-Injected: 1.jpg");
    const auto text = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.name == "message"; });
    ASSERT_NE(text, items.end());
    EXPECT_EQ(text->content, "scan \"1\".jpg");
    // The length is announced ahead of the body, so Size() has to count boundaries and part
    // headers as well as the 70000 file bytes.
    EXPECT_EQ(std::to_string(body->Size()), length);
}

TEST_F(HttpClientTest, MultipartRelatedStartsWithLibraryJsonAndCanBeSentAgain)
{
    std::vector<std::string> bodies;
    std::string contentType;
    server_.Routes().Post("/related", [&](const httplib::Request& req, httplib::Response&) {
        bodies.push_back(req.body);
        contentType = req.get_header_value("Content-Type");
    });
    // One body object serves two requests. The second has to start again from the first byte, file
    // part included, with the same boundary, or the recordings would differ.
    auto body = std::make_shared<MultipartBody>(MultipartBody::Kind::Related);
    body->AddJson({{"title", "a \"quoted\"\\ name\n.pdf"}});
    body->AddFile("", WriteFile("related", "PDFDATA"), "x.pdf", "application/pdf");
    HttpClient client(Trusting());
    client.Send({"POST", server_.BaseUrl() + "/related", {}, body});
    client.Send({"POST", server_.BaseUrl() + "/related", {}, body});

    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(contentType, "multipart/related; boundary=" + body->Boundary());
    const std::string b = body->Boundary();
    // Compared byte for byte. A part is the delimiter line, its headers, an empty line, the
    // content and a line break; the closing delimiter has two more dashes. The title's quotes,
    // backslash and newline come out as JSON escapes.
    EXPECT_EQ(bodies[0], "--" + b + "\r\nContent-Disposition: form-data; name=\"\"\r\n"
                         "Content-Type: application/json; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                         "{\"title\":\"a \\\"quoted\\\"\\\\ name\\n.pdf\"}\r\n--" + b +
                         "\r\nContent-Disposition: form-data; name=\"\"; filename=\"x.pdf\"\r\n"
                         "Content-Type: application/pdf\r\nContent-Transfer-Encoding: binary\r\n\r\nPDFDATA\r\n--" + b + "--\r\n");
}

TEST(RedactForLog, HidesSecretValuesAndKeepsTheRest)
{
    // Names are matched whole: code is hidden while barcode is kept, and oauth_token does not
    // stand in for oauth_token_secret. A value runs to the next & or the end, so S%3D goes as a
    // unit. URLs, form bodies and bare paths are accepted alike.
    const std::pair<std::string, std::string> cases[] = {
        {"https://h/1/files_put?oauth_consumer_key=k&oauth_nonce=n1&oauth_token=T0K&path=a.jpg&oauth_signature=S%3D",
         "https://h/1/files_put?oauth_consumer_key=k&oauth_nonce=***&oauth_token=***&path=a.jpg&oauth_signature=***"},
        {"code=abc&client_secret=xyz&redirect_uri=http://localhost", "code=***&client_secret=***&redirect_uri=http://localhost"},
        {"oauth_token=a&oauth_token_secret=b", "oauth_token=***&oauth_token_secret=***"},
        {"/drive?state=s&barcode=5", "/drive?state=***&barcode=5"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RedactForLog(in), out);
}

// An answer that does not come whole: a request without a body timed out or
// broke; one whose body went out may have been acted on, whether its answer
// timed out, broke off after "200 OK" or was given up by a cancel, which ends
// the wait at once. None is sent twice.
TEST_F(HttpClientTest, AnAnswerThatDoesNotComeIsToldApartAndNothingIsSentTwice)
{
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    int arrived = 0;
    int left = 0;
    // Holds a request unanswered until the test sets open; the 30 s bound frees the handler even
    // if that never happens. left is raised under the lock on the way out, and the notify wakes
    // the wait that ends the test.
    const auto stall = [&](const httplib::Request&, httplib::Response&) {
        std::unique_lock lock(mutex);
        ++arrived;
        released.wait_for(lock, std::chrono::seconds(30), [&] { return open; });
        ++left;
        released.notify_all();
    };
    server_.Routes().Get("/stall", stall);
    server_.Routes().Post("/stall", stall);
    std::atomic<int> broken = 0;
    // Announces 64 bytes with status 200, then the provider returns false, so the answer breaks
    // off after its headers.
    const auto breakAfterStatus = [&](const httplib::Request&, httplib::Response& response) {
        ++broken;
        response.set_content_provider(64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    };
    server_.Routes().Get("/broken", breakAfterStatus);
    server_.Routes().Post("/broken", breakAfterStatus);
    HttpClientOptions options = Trusting();
    options.readTimeoutSeconds = 1;
    // Makes a client per call, so no connection is carried over, and reads options by reference,
    // so the longer time-out set below takes effect. Status stands for a Send that did not throw;
    // no check expects it.
    const auto kindOf = [&](const HttpRequest& request) {
        HttpClient client(options);
        try {
            client.Send(request);
        } catch (const HttpError& error) {
            return error.What();
        }
        return HttpError::Kind::Status;
    };
    const std::string url = server_.BaseUrl() + "/stall";
    EXPECT_EQ(kindOf({"GET", url, {}, nullptr}), HttpError::Kind::TimedOut);
    EXPECT_EQ(kindOf({"POST", url, {}, std::make_shared<BytesBody>("page", "text/plain")}),
              HttpError::Kind::Unanswered);
    const std::string brokenUrl = server_.BaseUrl() + "/broken";
    EXPECT_EQ(kindOf({"GET", brokenUrl, {}, nullptr}), HttpError::Kind::Transport);
    EXPECT_EQ(kindOf({"POST", brokenUrl, {}, std::make_shared<BytesBody>("page", "text/plain")}),
              HttpError::Kind::Unanswered);
    // One arrival for the GET and one for the POST; a silent retry would add another.
    EXPECT_EQ(broken, 2);
    {
        options.readTimeoutSeconds = 30;
        const auto start = std::chrono::steady_clock::now();
        // The user cancels once the page is with the provider, awaiting its answer.
        const CancelScope cancel([&] {
            // The earlier GET and POST to /stall made arrived 2, so 3 means that this request has
            // reached its handler.
            std::lock_guard lock(mutex);
            return arrived == 3;
        });
        EXPECT_EQ(kindOf({"POST", url, {}, std::make_shared<BytesBody>("page", "text/plain")}),
                  HttpError::Kind::Unanswered);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // not the 30 s time-out
    }
    {
        std::lock_guard lock(mutex);
        open = true;
        EXPECT_EQ(arrived, 3);
    }
    released.notify_all();
    // The handlers use this frame's lock: they must be gone before it is.
    std::unique_lock lock(mutex);
    // server_ belongs to the fixture and outlives these locals, so a handler still waiting would
    // touch a destroyed mutex. The wait gives up the lock while it sleeps, which lets the handlers
    // finish.
    released.wait(lock, [&] { return left == arrived; });
}
