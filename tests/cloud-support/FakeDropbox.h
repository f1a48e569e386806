#pragma once
// A strict fake of the Dropbox API over HTTPS on loopback. It checks every
// request's method, parameters, consumer key, nonce, timestamp, token and
// HMAC-SHA1 signature (computed here independently, the way the OAuth rules
// normalise parameters) and the upload's headers, and refuses anything else
// with 400 or 401, recording why. The authorisation page redirects the
// browser to the callback the client named.
#include "FakeHttpsServer.h"

#include "cloud/Dropbox.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority;

class FakeDropbox {
public:
    FakeDropbox(const TestCertificateAuthority& ca, std::string appKey, std::string appSecret);

    std::string BaseUrl() const { return server_.BaseUrl(); }
    cloud::DropboxAddresses Addresses() const { return {BaseUrl(), BaseUrl(), BaseUrl()}; }

    // An access token pair the fake accepts from the start.
    void AcceptAccessToken(const std::string& token, const std::string& secret);
    // The user declines on the authorisation page (Dropbox then sends not_approved=true).
    void DeclineAuthorisation(bool decline);
    // The upload attempt `number` (counted from 1) is answered with `status` and a JSON error.
    void FailUpload(int number, int status, const std::string& error);

    struct Upload {
        std::string name;
        std::string bytes;
    };
    std::vector<Upload> Uploads() const;
    std::vector<std::string> Refusals() const;
    int RequestTokensIssued() const;
    // Access tokens issued through the authorisation, in order.
    std::vector<std::pair<std::string, std::string>> AccessTokensIssued() const;

private:
    using Params = std::vector<std::pair<std::string, std::string>>;
    FakeHttpsServer server_;
    std::string appKey_, appSecret_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> requestTokens_;  // token -> secret
    std::set<std::string> authorisedRequestTokens_;
    std::map<std::string, std::string> accessTokens_;
    std::vector<std::pair<std::string, std::string>> issuedAccessTokens_;
    std::set<std::string> nonces_;
    std::vector<Upload> uploads_;
    std::vector<std::string> refusals_;
    std::map<int, std::pair<int, std::string>> failures_;
    int uploadAttempts_ = 0;
    bool decline_ = false;
    int serial_ = 0;
    int requestTokensIssued_ = 0;

    // Checks the signed request; on failure records why, answers it and returns false.
    bool Verify(const httplib::Request& request, httplib::Response& response, const std::string& method,
                const std::vector<std::string>& names, const std::map<std::string, std::string>& tokens,
                Params& params, std::string& tokenSecret);
    void Refuse(httplib::Response& response, int status, const std::string& why);
    std::string NewToken(const std::string& kind);
};

}  // namespace cloudtest
