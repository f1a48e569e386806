#pragma once
// A strict fake of the Dropbox API over HTTPS on loopback. It checks every
// request's method, parameters, consumer key, nonce, timestamp, token and
// HMAC-SHA1 signature (computed here independently, the way the OAuth rules
// normalise parameters) and the upload's headers, and refuses anything else
// with 400 or 401, recording why. The authorisation page redirects the
// browser to the callback the client named, or with the Decline fault tells
// it the user declined.
#include "FakeHttpsServer.h"
#include "StrictFake.h"

#include "cloud/Dropbox.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority;

class FakeDropbox : public StrictFake {
public:
    FakeDropbox(const TestCertificateAuthority& ca, std::string appKey, std::string appSecret);
    ~FakeDropbox();

    std::string BaseUrl() const { return server_.BaseUrl(); }
    cloud::DropboxAddresses Addresses() const { return {BaseUrl(), BaseUrl(), BaseUrl()}; }

    // An access token pair the fake accepts from the start.
    void AcceptAccessToken(const std::string& token, const std::string& secret);
    // The upload attempt `number` (counted from 1) is answered with `status` and a JSON error.
    void FailUpload(int number, int status, const std::string& error);

    struct Upload {
        std::string name;
        std::string bytes;
    };
    std::vector<Upload> Uploads() const;
    int RequestTokensIssued() const;
    // Access tokens issued through the authorisation, in order.
    std::vector<std::pair<std::string, std::string>> AccessTokensIssued() const;

private:
    FakeHttpsServer server_;
    std::string appKey_, appSecret_;
    std::map<std::string, std::string> requestTokens_;  // token -> secret
    std::set<std::string> authorisedRequestTokens_;
    std::map<std::string, std::string> accessTokens_;
    std::vector<std::pair<std::string, std::string>> issuedAccessTokens_;
    std::set<std::string> nonces_;
    std::vector<Upload> uploads_;
    std::map<int, std::pair<int, std::string>> failures_;
    int uploadAttempts_ = 0;
    int requestTokensIssued_ = 0;

    // Checks the signed request against `tokens` (token -> secret) and returns
    // its query without the signature; throws the reason otherwise.
    Fields Verify(const httplib::Request& request, const std::vector<std::string>& names,
                  const std::map<std::string, std::string>& tokens);
};

}  // namespace cloudtest
