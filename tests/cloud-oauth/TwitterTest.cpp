/*
 * Drives the Twitter client over HTTPS against a local fake provider, from the request token
 * through the browser's redirect to the access token and the uploads. Tests that post call
 * Authorised first, which leaves the client holding an access token. The client trusts the suite's
 * test authority, and the fake is built from the same one. Two tests do without the fake's
 * answers: one scripts the replies itself, the other connects to an address where nothing answers.
 * Provider refusals are expected as ServiceError, a failed connection as HttpError.
 */
#include "cloud/OAuthService.h"
#include "cloud/Twitter.h"

#include "FakeHttpsServer.h"
#include "FakeTwitter.h"
#include "ProviderFixture.h"

#include <set>

using namespace cloud;
using namespace http;
using namespace cloudtest;


namespace {

// The same key and secret go to the fake and to the client; signatures made from different ones
// would not match.
constexpr const char* kKey = "cChZNFj6T5R0TigYB9yd1w";
constexpr const char* kSecret = "L8zk9LMpTi1stCGSHbIqzPZ1vUAPo3kJQ47MWnvSt";
constexpr const char* kCallback = "http://127.0.0.1:31240/twitter_callback";

class TwitterTest : public ProviderFixture {
protected:
    // Built with each test's fixture object, which happens after SetUpTestSuite, so ca_ already
    // points to the authority.
    FakeTwitter fake_{*ca_, kKey, kSecret};

    TTwitter Client() { return TTwitter(Options(), {fake_.BaseUrl()}, TOAuthConsumer(kKey, kSecret, kCallback)); }

    // Request token, the user's authorisation, access token: what the share's two halves do.
    void Authorised(TTwitter& twitter)
    {
        // The client remembers this token itself: GetAccessToken is given only the verifier, so
        // both calls must be made on the same object.
        const TOAuthToken requestToken = twitter.GetRequestToken();
        const Callback back = Authorise(twitter.AuthorizeURL(requestToken.TokenKey()));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(back.address, kCallback);
        ASSERT_EQ(FieldValue(back.fields, "oauth_token"), requestToken.TokenKey());
        twitter.GetAccessToken(FieldValue(back.fields, "oauth_verifier").value_or(""));
    }
};

} // namespace

TEST_F(TwitterTest, AuthorisesAndPostsEachPageWithItsOwnNonce)
{
    TTwitter twitter = Client();
    Authorised(twitter);
    // The access token has replaced the request token in the client; rfind from position 0 is a
    // prefix test.
    EXPECT_TRUE(twitter.OAuthTokenKey.rfind("at-", 0) == 0) << twitter.OAuthTokenKey;

    // Three posts as fast as they go: the fake refuses a (nonce, timestamp) it has seen.
    const std::vector<std::string> pages{Page("scan=1.jpg"), Page("Straße \xC3\xA9t\xC3\xA9.png", 1),
                                         Page(std::string(90, 'x') + ".pdf", 300000)};
    for (const std::string& page : pages)
        twitter.PostStatusWithMedia(std::filesystem::path(page).filename().string(), page);

    EXPECT_EQ(fake_.Refusals(), std::vector<std::string>{});
    const auto posts = fake_.Posts();
    ASSERT_EQ(posts.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string name = std::filesystem::path(pages[i]).filename().string();
        EXPECT_EQ(posts[i].status, name);
        EXPECT_EQ(posts[i].fileName, name);
        EXPECT_EQ(posts[i].format, "json");
        // Compared inside EXPECT_TRUE, so a mismatch prints the page's name and not its binary
        // content.
        EXPECT_TRUE(posts[i].bytes == Bytes(pages[i])) << name;
    }
}

TEST_F(TwitterTest, AuthorisationPageCarriesOnlyTheTokenAndTheCallback)
{
    const TTwitter twitter = Client();
    // The token is escaped like any query value, with the space as %20 and '/' as %2F. The
    // callback comes from the consumer given to the constructor.
    EXPECT_EQ(twitter.AuthorizeURL("a b/c"), fake_.BaseUrl() + "/oauth/authorize?oauth_token=a%20b%2Fc&oauth_callback="
                                                               "http%3A%2F%2F127.0.0.1%3A31240%2Ftwitter_callback");
}

TEST_F(TwitterTest, AccessTokenNeedsTheVerifierTheUserGave)
{
    TTwitter twitter = Client();
    const TOAuthToken requestToken = twitter.GetRequestToken();
    // The page is visited but the verifier it hands back is ignored, so the exchange below fails
    // for the verifier alone.
    Authorise(twitter.AuthorizeURL(requestToken.TokenKey()));
    try {
        twitter.GetAccessToken("forged");
        FAIL() << "a forged verifier was accepted";
    } catch (const ServiceError& error) {
        EXPECT_STREQ(error.what(), "Request execution error: 401 - wrong verifier");
    }
    // A failed exchange must leave the request token in place in the client.
    EXPECT_EQ(twitter.OAuthTokenKey, requestToken.TokenKey());
}

TEST_F(TwitterTest, OutputFormats)
{
    TTwitter twitter = Client();
    Authorised(twitter);
    const std::string page = Page("page.jpg");
    twitter.PostStatusWithMedia("page.jpg", page, TTwitterOutputFormatType::xml);
    ASSERT_EQ(fake_.Posts().size(), 1u);
    EXPECT_EQ(fake_.Posts()[0].format, "xml");

    // Taken before the loop and compared after it, to show that an unsupported format is refused
    // before anything is sent.
    const int requests = fake_.RequestCount();
    for (const auto format : {TTwitterOutputFormatType::rss, TTwitterOutputFormatType::atom})
        EXPECT_THROW(
            {
                try {
                    // EXPECT_THROW checks only the type, so the inner handler checks the text and
                    // throws the error on.
                    twitter.PostStatusWithMedia("page.jpg", page, format);
                } catch (const ServiceError& error) {
                    EXPECT_STREQ(error.what(), "Update supports only XML and JSON output format.");
                    throw;
                }
            },
            ServiceError);
    EXPECT_EQ(fake_.RequestCount(), requests);
}

TEST_F(TwitterTest, FailedPostReportsTheProvidersAnswer)
{
    TTwitter twitter = Client();
    Authorised(twitter);
    // The first upload is answered with 403. The error text then joins the status and the
    // provider's body unchanged.
    fake_.FailUpload(1, 403);
    try {
        twitter.PostStatusWithMedia("page.jpg", Page("page.jpg"));
        FAIL();
    } catch (const ServiceError& error) {
        EXPECT_STREQ(error.what(),
                     R"(Request execution error: 403 - {"errors":[{"code":187,"message":"Status is a duplicate."}]})");
    }
    EXPECT_TRUE(fake_.Posts().empty());
}

TEST_F(TwitterTest, RepliesAreReadByName)
{
    // A provider that answers in another order, or leaves out the secret.
    FakeHttpsServer server(ca_->CertificateFile(), ca_->KeyFile());
    // The route captures this by reference, so each assignment below changes the next answer
    // without a new server.
    std::string reply;
    server.Routes().Get("/oauth/request_token",
                        [&](const httplib::Request&, httplib::Response& r) { r.set_content(reply, "text/plain"); });
    TTwitter twitter(Options(), {server.BaseUrl()}, TOAuthConsumer(kKey, kSecret, kCallback));

    // The secret comes before the token and after a field the client does not need; "s%2F1" must
    // be decoded to "s/1".
    reply = "oauth_callback_confirmed=true&oauth_token_secret=s%2F1&oauth_token=t1";
    const TOAuthToken token = twitter.GetRequestToken();
    EXPECT_EQ(token.TokenKey(), "t1");
    EXPECT_EQ(token.TokenSecretText(), "s/1");

    // A missing secret, an empty token and an empty body each have to end in ServiceError, not in
    // a half-filled token.
    for (const char* bad : {"oauth_token=t1&oauth_callback_confirmed=true", "oauth_token=&oauth_token_secret=s", ""}) {
        reply = bad;
        EXPECT_THROW(twitter.GetRequestToken(), ServiceError) << bad;
    }
}

// The user is told the provider could not be reached, not that it refused.
TEST_F(TwitterTest, NoConnectionStaysATransportError)
{
    // Nothing is expected to listen on port 1, so the connection fails before any HTTP status
    // exists.
    TTwitter twitter(Options(), {"https://127.0.0.1:1"}, TOAuthConsumer(kKey, kSecret, kCallback));
    try {
        twitter.GetRequestToken();
        FAIL();
    } catch (const HttpError& error) {
        EXPECT_EQ(error.What(), HttpError::Kind::Transport);
    }
}
