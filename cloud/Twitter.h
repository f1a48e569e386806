#pragma once
// The Twitter API client over OAuth 1.0a: request token, the authorisation
// page, access token (signed with the request-token secret, the verifier among
// the signed fields), and a status with one picture per page.
#include <http/HttpClient.h>
#include "cloud/OAuth.h"

#include <string>

namespace cloud {

// The provider's host (a setting; this is the default).
struct TwitterAddresses {
    std::string api = "https://api.twitter.com";
};

enum class TTwitterOutputFormatType { json, xml, rss, atom };
std::string OutputFormatName(TTwitterOutputFormatType format);

class TTwitter {
public:
    // The callback address is where the provider sends the browser back.
    TTwitter(http::HttpClientOptions options, TwitterAddresses addresses, TOAuthConsumer consumer,
             TOAuthClock clock = {});

    // The current token pair: empty, then the request token, then the access token.
    std::string OAuthTokenKey, OAuthTokenSecret;

    // GETs `url` signed with the current token pair (oauth_token empty while there
    // is none) and the extra signed fields; returns the reply body.
    std::string SignedGet(const std::string& url, const OAuthParameters& extra = {});

    // Asks for a request token; the pair becomes the current one and is returned.
    TOAuthToken GetRequestToken();
    // The page where the user authorises the request token; it sends the browser
    // back to the consumer's callback address.
    std::string AuthorizeURL(const std::string& requestToken) const;
    // Exchanges the current (request) token pair and the verifier for the access token pair.
    void GetAccessToken(const std::string& verifier);

    // Posts `status` with the file as its picture; returns the reply body. Only
    // json and xml replies exist: other formats fail before anything is sent.
    std::string PostStatusWithMedia(const std::string& status, const std::string& mediaPath,
                                    TTwitterOutputFormatType format = TTwitterOutputFormatType::json,
                                    const http::ProgressHandler& progress = {});

private:
    http::HttpClient http_;
    TwitterAddresses addresses_;
    TOAuthConsumer consumer_;
    TOAuthClock clock_;

    void TakeTokenPair(const std::string& reply);
};

} // namespace cloud
