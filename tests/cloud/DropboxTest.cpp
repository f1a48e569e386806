/*
 * Tests the Dropbox client, first its URL signing and date parsing alone, then whole exchanges
 * with a fake server over HTTPS. The fixture gives the client the fake's addresses and the test
 * CA, and stands in for the user's browser on the authorisation page. Tests compare what the
 * client returns or throws with what the fake recorded, so a request that should never have been
 * sent shows up as well. Upload failures are arranged by attempt number, which makes the order of
 * uploads within a test significant.
 */
#include "cloud/Dropbox.h"

#include "FakeDropbox.h"
#include "TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace cloud;
using namespace http;
using namespace cloudtest;

namespace {

constexpr const char* kKey = "abcdefghijklmno";
constexpr const char* kSecret = "pqrstuvwxyz0123";

class DropboxTest : public ::testing::Test {
protected:
    // The CA is made once for the suite because it costs several openssl runs. It must exist
    // before a fixture object is built, as fake_ dereferences ca_ in its initialiser; the
    // framework calls this first.
    static void SetUpTestSuite() { ca_ = new TestCertificateAuthority; }
    static void TearDownTestSuite() { delete ca_; }

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillow-dropbox-XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Dropbox Client()
    {
        HttpClientOptions options;
        options.caBundle = ca_->CaFile();
        Dropbox client(options, fake_.Addresses());
        client.AppKey = kKey;
        client.AppSecret = kSecret;
        return client;
    }
    // A client with an access token pair the fake knows.
    Dropbox SignedInClient()
    {
        // The same pair goes to the fake and to the client, so uploads can start without an
        // authorisation.
        fake_.AcceptAccessToken("at", "ats");
        Dropbox client = Client();
        client.Token = "at";
        client.TokenSecret = "ats";
        return client;
    }
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder_ + "/" + name;
        // Binary mode and the string's own length keep NUL bytes and line ends as given; the
        // temporary stream is closed before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The authorisation page as the user's browser meets it: the callback it sends the browser to.
    std::string Authorise(const std::string& page)
    {
        HttpClientOptions options;
        options.caBundle = ca_->CaFile();
        HttpClient browser(options);
        const HttpResponse response = browser.Send({"GET", page, {}, nullptr});
        // The redirect itself is the result: it must come back unfollowed, as no test listens at
        // the callback address. A mismatch is recorded, but the helper still returns the header.
        EXPECT_EQ(response.status, 302);
        return response.Header("Location");
    }

    static TestCertificateAuthority* ca_;
    FakeDropbox fake_{*ca_, kKey, kSecret};
    std::string folder_;
};
TestCertificateAuthority* DropboxTest::ca_ = nullptr;

}  // namespace

// Golden values worked out with an independent OAuth 1.0 library.
TEST(DropboxSigning, MatchesThePublishedVector)
{
    const std::string url = DropboxSignedUrl("PUT", "https://content.example.test/1/files_put",
                                             {{"oauth_consumer_key", "abcdefghijklmno"},
                                              {"oauth_nonce", "E10ADC3949BA59ABBE56E057F20F883E"},
                                              {"oauth_signature_method", "HMAC-SHA1"},
                                              {"oauth_timestamp", "137131202"},
                                              {"oauth_token", "tok123"},
                                              {"oauth_version", "1.0"},
                                              {"path", "scan 1 \xC3\xA4.jpg"},
                                              {"root", "sandbox"}},
                                             "pqrstuvwxyz0123", "sec456");
    // The space becomes %20 rather than "+", the two UTF-8 bytes of the umlaut become %C3%A4, and
    // the signature comes last with its base64 "=" sent as %3D.
    EXPECT_EQ(url, "https://content.example.test/1/files_put?oauth_consumer_key=abcdefghijklmno"
                   "&oauth_nonce=E10ADC3949BA59ABBE56E057F20F883E&oauth_signature_method=HMAC-SHA1"
                   "&oauth_timestamp=137131202&oauth_token=tok123&oauth_version=1.0&path=scan%201%20%C3%A4.jpg"
                   "&root=sandbox&oauth_signature=9kQPcBqDCURGljEnUf5PbCpdJkk%3D");
}

TEST(DropboxDate, FieldsAndFallbacks)
{
    using namespace std::chrono;
    // The offset is taken off to reach UTC: 22:31:20 at +0200 is 20:31:20, and at -0130 it is
    // 00:01:20 on the next day. Unreadable fields fall back one by one: in the fourth row day,
    // month, year and hour take their defaults, the lower-case "aug" included, while the minutes
    // 31 survive.
    const std::pair<std::string, sys_seconds> cases[] = {
        {"Sat, 21 Aug 2010 22:31:20 +0000", sys_days(2010y / August / 21) + 22h + 31min + 20s},
        {"Sat, 21 Aug 2010 22:31:20 +0200", sys_days(2010y / August / 21) + 20h + 31min + 20s},
        {"Sat, 21 Aug 2010 22:31:20 -0130", sys_days(2010y / August / 22) + 0h + 1min + 20s},
        {"Sat, xx aug yyyy aa:31", sys_days(1900y / January / 1) + 31min},
        {"", sys_days(1900y / January / 1)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseDropboxDate(text), expected) << text;
}

TEST_F(DropboxTest, AuthorisesThroughTheBrowserAndUploadsByteForByte)
{
    Dropbox client = Client();
    const std::string page = client.GetRequestToken("http://localhost:31240/dropbox");
    // rfind from position 0 tests for a prefix only, so further parameters may follow the
    // callback.
    EXPECT_EQ(page.rfind(fake_.BaseUrl() + "/1/oauth/authorize?oauth_token=" + client.RequestToken +
                             "&oauth_callback=http%3A%2F%2Flocalhost%3A31240%2Fdropbox", 0), 0u) << page;
    EXPECT_FALSE(client.RequestTokenSecret.empty());
    EXPECT_EQ(Authorise(page), "http://localhost:31240/dropbox?uid=4242&oauth_token=" + client.RequestToken);

    // This must come after the authorisation. It trades the request token pair for an access token
    // pair and leaves the request pair empty.
    client.GetAccessToken();
    EXPECT_TRUE(client.RequestToken.empty());
    EXPECT_TRUE(client.RequestTokenSecret.empty());
    ASSERT_EQ(fake_.AccessTokensIssued().size(), 1u);
    EXPECT_EQ(client.Token, fake_.AccessTokensIssued()[0].first);
    EXPECT_EQ(client.TokenSecret, fake_.AccessTokensIssued()[0].second);

    // The explicit length 14 keeps the NUL and the CR LF after it, where a plain C string would
    // end at the NUL. With the filler the file has 40014 bytes.
    const std::string bytes = std::string("\xFF\xD8 page one\0\r\n", 14) + std::string(40000, 'q');
    // The space, the UTF-8 letter and the "&" would each damage the name if it were not encoded in
    // the signed request.
    const DFileInfo info = client.Upload(File("a.jpg", bytes), "scan 1 \xC3\xA4 & more.jpg");
    EXPECT_EQ(info.Bytes, std::int64_t(bytes.size()));
    EXPECT_EQ(info.Path, "/scan 1 \xC3\xA4 & more.jpg");
    EXPECT_EQ(info.Root, "app_folder");
    EXPECT_EQ(info.Icon, "page_white_picture");
    EXPECT_FALSE(info.IsDir);
    EXPECT_EQ(info.Modified, std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) + std::chrono::hours(18) +
                                  std::chrono::minutes(1) + std::chrono::seconds(2));
    ASSERT_EQ(fake_.Uploads().size(), 1u);
    EXPECT_EQ(fake_.Uploads()[0].name, "scan 1 \xC3\xA4 & more.jpg");
    EXPECT_EQ(fake_.Uploads()[0].bytes, bytes);
    EXPECT_TRUE(fake_.Refusals().empty()) << fake_.Refusals().front();
}

TEST_F(DropboxTest, RequestTokenIsGoodForOneExchangeOnly)
{
    Dropbox client = Client();
    Authorise(client.GetRequestToken("http://localhost:1/dropbox"));
    // The exchange clears both fields, so copies are kept and put back to make the second attempt
    // with the same pair.
    const std::string requestToken = client.RequestToken, requestSecret = client.RequestTokenSecret;
    client.GetAccessToken();
    client.RequestToken = requestToken;
    client.RequestTokenSecret = requestSecret;
    EXPECT_THROW(client.GetAccessToken(), DropboxError);
    // Still one pair: the second exchange failed at the fake too, not just in the client.
    EXPECT_EQ(fake_.AccessTokensIssued().size(), 1u);
}

TEST_F(DropboxTest, WrongSecretOrMissingKeyIsRefused)
{
    Dropbox noKey = Client();
    noKey.AppKey.clear();
    try {
        noKey.GetRequestToken("http://localhost:1/dropbox");
        FAIL();
    } catch (const DropboxError& error) {
        EXPECT_STREQ(error.what(), "Provide app key and secret key");
    }
    Dropbox wrong = Client();
    wrong.AppSecret = "wrongwrongwrong";
    EXPECT_THROW(wrong.GetRequestToken("http://localhost:1/dropbox"), DropboxError);
    // Just one refusal for two failed calls: the client without a key threw before it sent
    // anything.
    ASSERT_EQ(fake_.Refusals().size(), 1u);
    EXPECT_NE(fake_.Refusals()[0].find("signature"), std::string::npos);
}

// A refused upload says why; a refused sign-in clears the access token pair
// and leads to the authorisation, which nobody answers here.
TEST_F(DropboxTest, RefusedUploadsSayWhy)
{
    struct Row {
        int status;
        DropboxError::Kind kind;
        const char* message;
        bool tokensKept;
    };
    const Row rows[] = {
        {401, DropboxError::Kind::AuthorisationCancelled, "Authorization cancelled by user", false},
        {507, DropboxError::Kind::Refused, "HTTP/1.1 507 Insufficient Storage: token revoked", true},
    };
    int attempt = 0;
    for (const Row& row : rows) {
        Dropbox client = SignedInClient();
        // Both rows share one fake, so the count runs on: the first row is attempt 1 and the
        // second attempt 2. That holds because the 401 is not tried again when the authorisation
        // is not given.
        fake_.FailUpload(++attempt, row.status, "token revoked");
        try {
            client.Upload(File("p.jpg", "x"), "p.jpg");
            ADD_FAILURE() << row.status;
        } catch (const DropboxError& error) {
            EXPECT_EQ(error.What(), row.kind);
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(!client.Token.empty() && !client.TokenSecret.empty(), row.tokensKept);
    }
    EXPECT_TRUE(fake_.Uploads().empty());
    // The one request token belongs to the 401 row; the 507 must not start an authorisation.
    EXPECT_EQ(fake_.RequestTokensIssued(), 1);
}

// A 401 leads to exactly one authorisation and one more attempt, which sends
// the whole file again; a second 401 is passed on. The user's "Cancel" ends it.
TEST_F(DropboxTest, A401IsAuthorisedOnceAndTriedOnceMore)
{
    const std::string path = File("p.jpg", "page bytes");
    int asked = 0;
    Dropbox client = SignedInClient();
    client.CallbackUrl = "http://localhost:1/dropbox";
    client.OnAuthorize = [&](const std::string& page, const std::string& requestToken) {
        ++asked;
        EXPECT_NE(page.find("oauth_token=" + requestToken), std::string::npos);
        // The page has to be visited before true is returned, since the client then exchanges the
        // request token, which the fake must have seen authorised.
        EXPECT_EQ(Authorise(page).rfind(client.CallbackUrl + "?", 0), 0u);
        return true;
    };
    // Attempt 1 is refused and attempt 2, after the authorisation, succeeds within the same Upload
    // call.
    fake_.FailUpload(1, 401, "token revoked");
    client.Upload(path, "p.jpg");
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(fake_.Uploads().size(), 1u);
    EXPECT_EQ(fake_.Uploads()[0].bytes, "page bytes");
    ASSERT_EQ(fake_.AccessTokensIssued().size(), 1u);
    EXPECT_EQ(client.Token, fake_.AccessTokensIssued()[0].first);

    // The first upload used attempts 1 and 2, so 3 and 4 are both tries of the next one. Failing
    // both shows that the new sign-in does not lead to a third try.
    fake_.FailUpload(3, 401, "token revoked");  // attempts are counted across uploads
    fake_.FailUpload(4, 401, "token revoked");
    try {
        client.Upload(path, "p.jpg");
        FAIL();
    } catch (const DropboxError& error) {
        // The user did agree this time, so the kind differs from that of a cancelled
        // authorisation.
        EXPECT_EQ(error.What(), DropboxError::Kind::NotAuthorised);
    }
    // One question for each Upload call so far; the second 401 in a row asked nothing.
    EXPECT_EQ(asked, 2);

    // No failure is arranged for this upload. The question comes up because the last 401 left the
    // client without an access token pair.
    client.OnAuthorize = [](const std::string&, const std::string&) { return false; };
    try {
        client.Upload(path, "p.jpg");
        FAIL();
    } catch (const DropboxError& error) {
        EXPECT_STREQ(error.what(), "Authorization cancelled by user");
    }
    EXPECT_EQ(fake_.Uploads().size(), 1u);
}

// The limit is checked before anything is sent; one byte less is sent (and
// cancelled here as soon as the first bytes went out).
TEST_F(DropboxTest, FilesOf150MegabytesAreRefusedUnsent)
{
    Dropbox client = SignedInClient();
    const std::string path = File("big.pdf", "");
    // truncate extends the empty file to the limit without writing its bytes, which keeps the test
    // quick and the disk free.
    ASSERT_EQ(::truncate(path.c_str(), Dropbox::MaxUploadBytes), 0);
    bool sending = false;
    client.OnUploadProgress = [&](std::int64_t done, std::int64_t) {
        // The flag stays set once any byte was reported. Returning false cancels, so a call with
        // done at 0 lets the transfer start and the first one above 0 stops it.
        sending = sending || done > 0;
        return done == 0;
    };
    try {
        client.Upload(path, "big.pdf");
        FAIL();
    } catch (const DropboxError& error) {
        EXPECT_STREQ(error.what(), "Dropbox API does not allow to upload files larger than 150MB");
    }
    EXPECT_FALSE(sending);

    // The limit is exclusive: MaxUploadBytes itself was refused above, and one byte less has to
    // pass the check.
    ASSERT_EQ(::truncate(path.c_str(), Dropbox::MaxUploadBytes - 1), 0);
    try {
        client.Upload(path, "big.pdf");
        FAIL();
    } catch (const HttpError& error) {
        // A cancelled transfer reaches the caller as the HTTP layer's own error, not as a
        // DropboxError.
        EXPECT_EQ(error.What(), HttpError::Kind::Cancelled);
    }
    EXPECT_TRUE(sending);
    // The fake keeps no upload from a body that was cut short.
    EXPECT_TRUE(fake_.Uploads().empty());
}
