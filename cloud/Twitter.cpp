/*
 * Runs the OAuth 1.0a sign-in and posts a status with one picture over a single HTTP client. The
 * public token pair carries the state between the calls: GetRequestToken empties and refills it,
 * AuthorizeURL builds the page for that token, and GetAccessToken signs with the request pair
 * before overwriting it with the access pair. The calls have to come in that order, because
 * signing uses whatever pair is current.
 */
#include "cloud/Twitter.h"

#include "cloud/Multipart.h"
#include "cloud/OAuthService.h"

#include <filesystem>

namespace cloud {

std::string OutputFormatName(TTwitterOutputFormatType format)
{
    switch (format) {
    case TTwitterOutputFormatType::json:
        return "json";
    case TTwitterOutputFormatType::xml:
        return "xml";
    case TTwitterOutputFormatType::rss:
        return "rss";
    case TTwitterOutputFormatType::atom:
        return "atom";
    }
    // Reached only by a value outside the enum, which gets an empty name.
    return {};
}

TTwitter::TTwitter(http::HttpClientOptions options, TwitterAddresses addresses, TOAuthConsumer consumer,
                   TOAuthClock clock)
    : http_(std::move(options)), addresses_(std::move(addresses)), consumer_(std::move(consumer)),
      clock_(std::move(clock))
{
}

std::string TTwitter::SignedGet(const std::string& url, const OAuthParameters& extra)
{
    const TOAuthToken token(OAuthTokenKey, OAuthTokenSecret);
    TOAuthRequest request("GET", url, clock_);
    request.AddOAuthParameters(consumer_, &token);
    for (const FormField& field : extra)
        request.AddParameter(field.name, field.value);
    request.Sign(TOAuthSignatureMethod_HMAC_SHA1(), consumer_, &token);
    // The signed parameters extend a query the address may already have: "/a?b=1" is continued
    // with '&', while "/a" gets a '?'.
    const char joint = url.find('?') == std::string::npos ? '?' : '&';
    return SendServiceRequest(http_, {"GET", url + joint + request.SignedQuery(), {}, {}}).body;
}

void TTwitter::TakeTokenPair(const std::string& reply)
{
    // Both fields are read into locals before a member changes, so an exception from either read
    // leaves the current pair whole instead of mixing a new key with an old secret.
    std::string key = RequiredFormField(reply, "oauth_token");
    std::string secret = RequiredFormField(reply, "oauth_token_secret");
    OAuthTokenKey = std::move(key);
    OAuthTokenSecret = std::move(secret);
}

TOAuthToken TTwitter::GetRequestToken()
{
    // The request is signed with these members, so a pair left from an earlier sign-in must not
    // take part. When the request fails they stay empty.
    OAuthTokenKey.clear();
    OAuthTokenSecret.clear();
    // RFC 5849 2.1: the callback is signed into the temporary-credentials request.
    TakeTokenPair(SignedGet(addresses_.api + "/oauth/request_token", {{"oauth_callback", consumer_.CallbackURL()}}));
    return TOAuthToken(OAuthTokenKey, OAuthTokenSecret);
}

std::string TTwitter::AuthorizeURL(const std::string& requestToken) const
{
    return addresses_.api + "/oauth/authorize?" +
           FormEncode({{"oauth_token", requestToken}, {"oauth_callback", consumer_.CallbackURL()}});
}

void TTwitter::GetAccessToken(const std::string& verifier)
{
    TakeTokenPair(SignedGet(addresses_.api + "/oauth/access_token", {{"oauth_verifier", verifier}}));
}

std::string TTwitter::PostStatusWithMedia(const std::string& status, const std::string& mediaPath,
                                          TTwitterOutputFormatType format, const http::ProgressHandler& progress)
{
    if (format != TTwitterOutputFormatType::json && format != TTwitterOutputFormatType::xml)
        throw ServiceError("Update supports only XML and JSON output format.");
    // The reply format is chosen by the extension: json gives
    // "/1.1/statuses/update_with_media.json".
    const std::string url = addresses_.api + "/1.1/statuses/update_with_media." + OutputFormatName(format);
    auto body = std::make_shared<MultipartBody>(MultipartBody::Kind::FormData);
    body->AddText("status", status);
    body->AddFile("media[]", mediaPath, std::filesystem::path(mediaPath).filename().string(),
                  "application/octet-stream");
    const TOAuthToken token(OAuthTokenKey, OAuthTokenSecret);
    // The status and the picture are not added to the signed request, because OAuth 1.0a leaves a
    // multipart body out of the signature.
    TOAuthRequest request("POST", url, clock_);
    const http::HttpRequest post{"POST", url, {{"Authorization", request.AuthorizationHeader(consumer_, &token)}},
                                 body};
    const std::string reply = SendServiceRequest(http_, post, progress).body;
    // The sign of a posted status is the status with its id.
    if (format == TTwitterOutputFormatType::json)
        return ConfirmedJsonReply(reply, {"id", "id_str"});
    // The XML is searched as text, not parsed, and both marks must be there: a reply with
    // "<status" but no "<id>" is not confirmed.
    if (reply.find("<status") == std::string::npos || reply.find("<id>") == std::string::npos)
        throw NotConfirmed(reply);
    return reply;
}

} // namespace cloud
