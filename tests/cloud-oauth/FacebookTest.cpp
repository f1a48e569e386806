/*
 * Runs the Facebook client against a local fake service, from the login address through the
 * exchange of the code to the photo upload. LoggedIn does the first two steps and returns the
 * token that the upload needs. The fake keeps the photos it received and the requests it refused,
 * and the tests read these afterwards. Failures are expected as HttpError for a bad status and as
 * ServiceError for a reply without a usable token.
 */
#include "cloud/Facebook.h"
#include "cloud/OAuthService.h"

#include "FakeFacebook.h"
#include "FakeHttpsServer.h"
#include "ProviderFixture.h"

using namespace cloud;
using namespace http;
using namespace cloudtest;

namespace {

constexpr const char* kAppId = "123456789012345";
constexpr const char* kAppSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kRedirect = "http://localhost:31240/fb";

class FacebookTest : public ProviderFixture {
protected:
    // Members are initialised before SetUp runs, so ca_ must be set by the time the base class is
    // constructed.
    FakeFacebook fake_{*ca_, kAppId, kAppSecret};
    HttpClient http_{Options()};

    // Both addresses can be chosen, so a test can use a server of its own or only look at the
    // login address that is built.
    FBApi Client(const std::string& graph, const std::string& dialog)
    {
        FBApi facebook(http_, {graph, dialog});
        facebook.AppID = kAppId;
        facebook.AppSecret = kAppSecret;
        facebook.RedirectURI = kRedirect;
        facebook.LoginScope = "publish_stream";
        return facebook;
    }
    FBApi Client() { return Client(fake_.GraphUrl(), fake_.DialogUrl()); }

    // Follows the login address to the redirect and checks that the state comes back unchanged. A
    // missing code is passed on as an empty text, so the exchange has to deal with it.
    std::string LoggedIn(FBApi& facebook)
    {
        const Callback back = Authorise(facebook.LoginURL("0123456789ABCDEF0123456789ABCDEF"));
        EXPECT_EQ(back.address, kRedirect);
        EXPECT_EQ(FieldValue(back.fields, "state"), "0123456789ABCDEF0123456789ABCDEF");
        return facebook.ExchangeCode(FieldValue(back.fields, "code").value_or(""));
    }
};

} // namespace

TEST_F(FacebookTest, LoginAddressListsItsValuesInOrderEncoded)
{
    FBApi facebook = Client("https://graph.example.test", "https://www.example.test/dialog/oauth");
    // Colons and slashes of the redirect address are encoded, so it stays a single value in the
    // query.
    EXPECT_EQ(facebook.LoginURL("s"), "https://www.example.test/dialog/oauth?client_id=123456789012345&scope=publish_"
                                      "stream&redirect_uri=http%3A%2F%2Flocalhost%3A31240%2Ffb&state=s");
}

TEST_F(FacebookTest, PostsEachPageAsAPhotoWithItsNameKeepingTheSessionCookie)
{
    for (const bool form : {false, true}) {
        SCOPED_TRACE(form ? "token reply as a form" : "token reply as JSON");
        fake_.AnswerTokenAsForm(form);
        FBApi facebook = Client();
        const std::string token = LoggedIn(facebook);
        EXPECT_TRUE(token.rfind("EAAB-", 0) == 0) << token;

        // File names that look like the upload's own form fields are still just the message.
        const std::vector<std::string> pages{Page("photofile=1.jpg"), Page("access_token=2.jpg", 10),
                                             Page("\xC3\xA9t\xC3\xA9 3.png")};
        // The fake lives through both rounds and keeps earlier photos: the second round starts at
        // 3 and must end at 6.
        const std::size_t before = fake_.Photos().size();
        for (const std::string& page : pages)
            facebook.UploadPhoto(token, page, std::filesystem::path(page).filename().string());
        const auto photos = fake_.Photos();
        ASSERT_EQ(photos.size(), before + pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(photos[before + i].message, std::filesystem::path(pages[i]).filename().string());
            // Comparing inside EXPECT_TRUE keeps the image bytes out of the failure message.
            EXPECT_TRUE(photos[before + i].bytes == Bytes(pages[i]));
        }
    }
    EXPECT_EQ(fake_.Refusals(), std::vector<std::string>{});
}

TEST_F(FacebookTest, CodeIsGoodOnceAndEncodedWhereItIsInserted)
{
    FBApi facebook = Client();
    const Callback back = Authorise(facebook.LoginURL("0123456789ABCDEF"));
    const std::string code = FieldValue(back.fields, "code").value_or("");
    // A code that tries to bring its own client id along.
    EXPECT_THROW(facebook.ExchangeCode(code + "&client_id=1"), HttpError);
    // Must still succeed after the refused attempt above, which shows that the longer text was
    // taken as an unknown code and did not use up the real one.
    facebook.ExchangeCode(code);
    try {
        facebook.ExchangeCode(code);
        // Reached only if nothing was thrown; without it a second successful exchange would pass
        // unnoticed.
        FAIL();
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Status(), 400);
        EXPECT_EQ(std::string(error.what()), "HTTP/1.1 400 Bad Request");
    }
}

TEST_F(FacebookTest, FailedPhotoReportsTheStatusLine)
{
    FBApi facebook = Client();
    const std::string token = LoggedIn(facebook);
    fake_.FailUpload(1, 403);
    try {
        facebook.UploadPhoto(token, Page("1.jpg"), "1.jpg");
        FAIL();
    } catch (const HttpError& error) {
        EXPECT_EQ(std::string(error.what()), "HTTP/1.1 403 Forbidden");
    }
    EXPECT_TRUE(fake_.Photos().empty());
}

TEST_F(FacebookTest, TokenReplyWithoutATokenIsAnError)
{
    // A separate server lets the test set the reply. The handler holds it by reference, so each
    // assignment changes the answer to the next request.
    FakeHttpsServer server(ca_->CertificateFile(), ca_->KeyFile());
    std::string reply;
    server.Routes().Get("/oauth/access_token",
                        [&](const httplib::Request&, httplib::Response& r) { r.set_content(reply, "text/plain"); });
    FBApi facebook = Client(server.BaseUrl(), server.BaseUrl());
    reply = "access_token=abc";
    EXPECT_EQ(facebook.ExchangeCode("c"), "abc");
    // These replies arrive with status 200, so the error must come from reading the body. An empty
    // token counts as none, even with another field after it.
    for (const char* bad : {R"({"error":{"message":"bad code"}})", "expires=5183999", "access_token=&expires=1", ""}) {
        reply = bad;
        EXPECT_THROW(facebook.ExchangeCode("c"), ServiceError) << bad;
    }
}
