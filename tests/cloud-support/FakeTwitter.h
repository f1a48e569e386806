#pragma once
// A strict fake of the Twitter API over HTTPS on loopback. Every signed
// request is verified here with its own HMAC-SHA1 code (RFC 5849 base string):
// consumer key, a timestamp within five minutes, a (nonce, timestamp) pair never
// seen before, the token and its secret; the access-token step must be signed
// with the request-token secret and carry the verifier among the signed fields.
// The status upload must be a form-data body of "status" then "media[]".
// Anything else is refused with 400 or 401 and the reason recorded.
#include "FakeHttpsServer.h"
#include "StrictFake.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority;

class FakeTwitter : public StrictFake {
public:
    FakeTwitter(const TestCertificateAuthority& ca, std::string consumerKey, std::string consumerSecret);
    ~FakeTwitter();

    std::string BaseUrl() const { return server_.BaseUrl(); }

    // An access token pair the fake accepts from the start.
    void AcceptAccessToken(const std::string& token, const std::string& secret);
    // The status upload `number` (counted from 1) is answered with `status`.
    void FailUpload(int number, int status);

    struct Post {
        std::string status;
        std::string format;  // "json" or "xml"
        std::string fileName;
        std::string bytes;
    };
    std::vector<Post> Posts() const;
    // Request tokens issued (their keys), and the authorisations given, in order.
    std::vector<std::string> RequestTokens() const;

private:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct RequestToken {
        std::string secret;
        std::string verifier;  // set once the user authorised it
        std::string callback;  // where the authorisation page sends the browser
    };
    FakeHttpsServer server_;
    std::string consumerKey_, consumerSecret_;
    std::map<std::string, RequestToken> requestTokens_;
    std::vector<std::string> requestTokenOrder_;
    std::map<std::string, std::string> accessTokens_;
    std::set<std::pair<std::string, std::string>> nonces_;
    std::vector<Post> posts_;
    std::map<int, int> failures_;
    int uploads_ = 0;

    // Verifies the OAuth fields against `tokens` (token -> secret; empty: an
    // empty oauth_token signed with an empty secret). Returns the token used or
    // throws std::runtime_error with the reason.
    std::string Verify(const std::string& method, const std::string& url, const Fields& oauth,
                       const std::vector<std::string>& requiredNames, const std::map<std::string, std::string>& tokens);
};

}  // namespace cloudtest
