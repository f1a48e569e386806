#pragma once
// A strict fake of Facebook's login dialog and Graph API over HTTPS on
// loopback. The dialog wants the application id, the permission list, the
// redirect address and a state, and sends the browser back with a code and
// the state; the exchange wants that code once with the application's id,
// secret and the same redirect address; a photo wants the token as a form
// field, then "source" (the file) and "message". The first photo sets a
// cookie that every later one must bring back. Anything else is refused with
// 400 and the reason recorded.
#include "FakeHttpsServer.h"
#include "StrictFake.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cloudtest {

class TestCertificateAuthority;

class FakeFacebook : public StrictFake {
public:
    FakeFacebook(const TestCertificateAuthority& ca, std::string appId, std::string appSecret);
    ~FakeFacebook();

    std::string GraphUrl() const { return server_.BaseUrl(); }
    std::string DialogUrl() const { return server_.BaseUrl() + "/dialog/oauth"; }

    // The token exchange answers in the older form "access_token=...&expires=...".
    void AnswerTokenAsForm(bool form);
    // The photo `number` (counted from 1) is answered with `status`.
    void FailUpload(int number, int status);

    struct Photo {
        std::string message;
        std::string fileName;
        std::string bytes;
    };
    std::vector<Photo> Photos() const;

private:
    FakeHttpsServer server_;
    std::string appId_, appSecret_;
    std::map<std::string, std::string> codes_;  // code -> redirect address
    std::set<std::string> accessTokens_;
    std::vector<Photo> photos_;
    std::map<int, int> failures_;
    bool tokenAsForm_ = false;
    int attempts_ = 0;
    bool cookieGiven_ = false;  // an answer with the session cookie reached the client
};

}  // namespace cloudtest
