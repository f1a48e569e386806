#pragma once
// A strict fake of Google's OAuth 2.0 endpoints and the Drive v2 multipart
// upload over HTTPS on loopback. The authorisation page wants the client id,
// the Drive file scope, a state and an S256 PKCE challenge, and sends the
// browser back with a code and the state; the token exchange wants that code
// once, the client secret, the same redirect address and the verifier whose
// challenge was sent; an upload wants the Bearer token and a multipart/related
// body of JSON metadata {"title": name} then the file with its content type.
// Anything else is refused with 400 or 401 and the reason recorded.
#include "FakeHttpsServer.h"
#include "StrictFake.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority;

class FakeGoogle : public StrictFake {
public:
    FakeGoogle(const TestCertificateAuthority& ca, std::string clientId, std::string clientSecret);
    ~FakeGoogle();

    std::string BaseUrl() const { return server_.BaseUrl(); }

    // An access token the fake accepts from the start.
    void AcceptAccessToken(const std::string& token);
    // The upload `number` (counted from 1) is answered with `status`.
    void FailUpload(int number, int status);
    // The upload `number`, its body received, is not answered until
    // ReleaseHeldUpload (or the fake's end). The fake takes no other request meanwhile.
    void HoldUpload(int number);
    bool UploadIsHeld() const;
    void ReleaseHeldUpload();

    struct Upload {
        std::string title;
        std::string contentType;
        std::string bytes;
    };
    std::vector<Upload> Uploads() const;

private:
    struct Grant {
        std::string redirectUri, challenge;
    };
    FakeHttpsServer server_;
    std::string clientId_, clientSecret_;
    std::map<std::string, Grant> codes_;
    std::set<std::string> accessTokens_;
    std::vector<Upload> uploads_;
    std::map<int, int> failures_;
    int attempts_ = 0;

    struct Hold {
        std::mutex mutex;
        std::condition_variable released;
        int number = 0;
        bool arrived = false, open = false;
    };
    mutable Hold hold_;  // apart from mutex_, which the held request keeps
    void WaitIfHeld(int number);
};

}  // namespace cloudtest
