/*
 * Runs the Google client against a local fake service: authorisation address, code, token, then
 * one upload per page. Authorised does the steps up to the token and leaves the result in the
 * TOAuth object, which UploadToDrive then takes. The verifier sent with the code must belong to
 * the challenge in the address, so both come from one pair. The fake records uploads and refusals
 * for comparison. MIME types and the PKCE helpers are tested without a server.
 */
#include "cloud/GoogleDrive.h"
#include "cloud/GoogleOAuth.h"
#include "cloud/OAuthService.h"

#include "FakeGoogle.h"
#include "FakeHttpsServer.h"
#include "ProviderFixture.h"

using namespace cloud;
using namespace cloudtest;

namespace {

constexpr const char* kClientId = "123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.googleusercontent.com";
constexpr const char* kClientSecret = "Abc-defGhijk-lmnopQrstuv";
constexpr const char* kRedirect = "http://localhost:31240/drive";

class GoogleTest : public ProviderFixture {
protected:
    FakeGoogle fake_{*ca_, kClientId, kClientSecret};

    TOAuth Client(const std::string& base)
    {
        // One server plays both roles here, so the same base address is given twice.
        TOAuth google(Options(), {base, base});
        google.ClientID = kClientId;
        google.ClientSecret = kClientSecret;
        google.Scope = DriveFileScope;
        return google;
    }
    TOAuth Client() { return Client(fake_.BaseUrl()); }

    // The authorisation as the action and the redirect do it; returns the code's state.
    std::string Authorised(TOAuth& google)
    {
        const std::string state = "0123456789ABCDEF0123456789ABCDEF";
        // Only the challenge goes into the address; the verifier is held back until the token
        // request.
        const PkcePair pkce = MakePkcePair();
        const Callback back = Authorise(google.GetAuthorizationURL(kRedirect, state, pkce.challenge));
        EXPECT_EQ(back.address, kRedirect);
        // RequestAccessToken takes no code argument, so the code has to be in the object before
        // the call.
        google.AuthCode = FieldValue(back.fields, "code").value_or("");
        google.RequestAccessToken(kRedirect, pkce.verifier);
        return FieldValue(back.fields, "state").value_or("");
    }
};

} // namespace

TEST(GoogleDrive, MimeTypeOfFile)
{
    // Letter case does not matter, but the spelling does: ".jpeg" and ".tif" fall back to the
    // general type. A dot in a folder name is not an extension, as "/p.jpg/a" shows.
    const std::pair<const char*, const char*> cases[] = {
        {"/p/a.jpg", "image/jpeg"},         {"/p/a.JPG", "image/jpeg"},       {"/p/a.png", "image/png"},
        {"/p/a.tiff", "image/tiff"},        {"/p/a.pdf", "application/pdf"},  {"/p/a.jpeg", "application/octet-stream"},
        {"/p/a.tif", "application/octet-stream"}, {"/p/a.bmp", "application/octet-stream"},
        {"/p/a.jp2", "application/octet-stream"}, {"/p.jpg/a", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(MimeTypeOfFile(path), type) << path;
}

TEST_F(GoogleTest, AuthorisationAddressEncodesEveryValue)
{
    TOAuth google = Client("https://accounts.example.test");
    // Unencoded, the ampersand would end the value and start a parameter x; it must arrive as
    // "id%26x%3D1".
    google.ClientID = "id&x=1";
    EXPECT_EQ(google.GetAuthorizationURL(kRedirect, "st ate", "ch"),
              "https://accounts.example.test/o/oauth2/auth?client_id=id%26x%3D1&redirect_uri=http%3A%2F%2Flocalhost%"
              "3A31240%2Fdrive&scope=https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fdrive.file&response_type=code&state="
              "st%20ate&code_challenge=ch&code_challenge_method=S256");
}

TEST_F(GoogleTest, ExchangesTheCodeWithPkceAndUploadsEachPage)
{
    TOAuth google = Client();
    EXPECT_EQ(Authorised(google), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(google.AccessToken.rfind("ya29-", 0) == 0) << google.AccessToken;
    EXPECT_EQ(google.ExpiresIn, "3599");
    EXPECT_EQ(google.RefreshToken, "1/refresh");

    // Names a hand-built JSON text or part header would break.
    const std::vector<std::string> pages{Page("scan \"1\".jpg"), Page("back\\slash.JPG", 0), Page("tab\tnew.jpeg"),
                                         Page("\xD1\x81\xD0\xBA\xD0\xB0\xD0\xBD.pdf", 400000)};
    for (const std::string& page : pages)
        UploadToDrive(google, page);

    EXPECT_EQ(fake_.Refusals(), std::vector<std::string>{});
    const auto uploads = fake_.Uploads();
    ASSERT_EQ(uploads.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The title is compared with the raw file name, so quotes, backslash, tab and Cyrillic
        // letters must survive the trip through the request unchanged.
        EXPECT_EQ(uploads[i].title, std::filesystem::path(pages[i]).filename().string());
        // Follows the table above: the ".JPG" page is sent as image/jpeg, the ".jpeg" page as
        // application/octet-stream.
        EXPECT_EQ(uploads[i].contentType, MimeTypeOfFile(pages[i]));
        EXPECT_TRUE(uploads[i].bytes == Bytes(pages[i])) << pages[i];
    }
}

TEST_F(GoogleTest, ExchangeRefusesAWrongVerifierAndAReusedCode)
{
    TOAuth google = Client();
    const PkcePair pkce = MakePkcePair();
    const Callback back = Authorise(google.GetAuthorizationURL(kRedirect, "0123456789ABCDEF", pkce.challenge));
    google.AuthCode = FieldValue(back.fields, "code").value_or("");
    // A fresh pair has a verifier that does not fit the challenge sent with the address.
    EXPECT_THROW(google.RequestAccessToken(kRedirect, MakePkcePair().verifier), ServiceError);
    // The refused attempt used the code up.
    EXPECT_THROW(google.RequestAccessToken(kRedirect, pkce.verifier), ServiceError);
    EXPECT_TRUE(google.AccessToken.empty());
    // Both attempts reached the service and were refused there; the client did not stop the second
    // one itself.
    EXPECT_EQ(fake_.Refusals().size(), 2u);
}

TEST_F(GoogleTest, FailedUploadStopsWithTheProvidersAnswer)
{
    TOAuth google = Client();
    Authorised(google);
    // The second upload is answered with 403. The exception then leaves the loop, so the third
    // page is never sent and only the first one is stored.
    fake_.FailUpload(2, 403);
    const std::vector<std::string> pages{Page("1.jpg"), Page("2.jpg"), Page("3.jpg")};
    try {
        for (const std::string& page : pages)
            UploadToDrive(google, page);
        FAIL();
    } catch (const ServiceError& error) {
        EXPECT_STREQ(error.what(),
                     R"(Request execution error: 403 - {"error":{"code":403,"message":"Rate Limit Exceeded"}})");
    }
    ASSERT_EQ(fake_.Uploads().size(), 1u);
    EXPECT_EQ(fake_.Uploads()[0].title, "1.jpg");
}

TEST_F(GoogleTest, TokenReplyWithoutAnAccessTokenIsAnError)
{
    FakeHttpsServer server(ca_->CertificateFile(), ca_->KeyFile());
    std::string reply;
    server.Routes().Post("/o/oauth2/token",
                         [&](const httplib::Request&, httplib::Response& r) { r.set_content(reply, "application/json"); });
    TOAuth google = Client(server.BaseUrl());
    // The last reply holds the wanted text inside another string, so a search in the raw text
    // would be fooled where a JSON parser is not. The number 7 is refused because a token must be
    // a string.
    for (const char* bad : {R"({"error":"invalid_grant"})", R"({"access_token":""})", R"({"access_token":7})",
                            "access_token=abc", R"({"x":"\"access_token\": \"abc\""})"}) {
        reply = bad;
        try {
            google.RequestAccessToken(kRedirect, "v");
            // Records the failure without leaving the test, so the remaining replies are still
            // tried.
            ADD_FAILURE() << bad;
        } catch (const ServiceError& error) {
            EXPECT_STREQ(error.what(), "The provider's reply has no \"access_token\"") << bad;
        }
    }
}

TEST(GooglePkce, ChallengeIsTheS256OfARandomVerifier)
{
    const PkcePair a = MakePkcePair(), b = MakePkcePair();
    // 43 characters is the shortest verifier PKCE allows, and the length of 32 bytes in Base64url
    // without padding.
    EXPECT_EQ(a.verifier.size(), 43u);
    EXPECT_NE(a.verifier, b.verifier);
    EXPECT_EQ(a.challenge, PkceChallenge(a.verifier));
    EXPECT_EQ(PkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}
