#pragma once
// The Facebook Graph API client: the login dialog's address, the code
// exchange, and a photo with its message per page.
#include <http/HttpClient.h>

#include <string>

namespace cloud {

// The provider's addresses (settings; these are the defaults).
struct FacebookAddresses {
    std::string graph = "https://graph.facebook.com";
    std::string dialog = "https://www.facebook.com/dialog/oauth";
};

class FBApi {
public:
    // `http` is the program's one Facebook client (it keeps its cookies between uploads).
    FBApi(http::HttpClient& http, FacebookAddresses addresses);

    std::string AppID, AppSecret;
    std::string RedirectURI;
    std::string LoginScope;

    // The login dialog: client_id, scope, redirect_uri and state, each encoded.
    std::string LoginURL(const std::string& state) const;

    // The access token for the code the redirect brought. The reply may be JSON
    // or form-encoded; one without a token fails with ServiceError.
    std::string ExchangeCode(const std::string& code);

    // Posts the file as a photo with `message`; returns the reply body.
    std::string UploadPhoto(const std::string& accessToken, const std::string& path, const std::string& message,
                            const http::ProgressHandler& progress = {});

private:
    http::HttpClient& http_;
    FacebookAddresses addresses_;
};

} // namespace cloud
