#include "cloud/Facebook.h"

#include "cloud/Multipart.h"
#include "cloud/OAuthEncoding.h"
#include "cloud/OAuthService.h"

#include <filesystem>

namespace cloud {

FBApi::FBApi(http::HttpClient& http, FacebookAddresses addresses) : http_(http), addresses_(std::move(addresses)) {}

std::string FBApi::LoginURL(const std::string& state) const
{
    return addresses_.dialog + "?" +
           FormEncode({{"client_id", AppID}, {"scope", LoginScope}, {"redirect_uri", RedirectURI}, {"state", state}});
}

std::string FBApi::ExchangeCode(const std::string& code)
{
    // An error status fails with the HTTP client's own message: the status line.
    const std::string reply = http_.Send({"GET",
                                    addresses_.graph + "/oauth/access_token?" +
                                        FormEncode({{"redirect_uri", RedirectURI},
                                                    {"client_id", AppID},
                                                    {"client_secret", AppSecret},
                                                    {"code", code}}),
                                    {},
                                    {}})
                                  .body;
    // Older providers answer "access_token=...&expires=...", newer ones JSON.
    if (!reply.empty() && reply.front() == '{')
        return RequiredJsonMember(reply, "access_token");
    return RequiredFormField(reply, "access_token");
}

std::string FBApi::UploadPhoto(const std::string& accessToken, const std::string& path, const std::string& message,
                               const http::ProgressHandler& progress)
{
    auto body = std::make_shared<MultipartBody>(MultipartBody::Kind::FormData);
    // The token travels in the body, not in the address that servers and proxies log.
    body->AddText("access_token", accessToken);
    body->AddFile("source", path, std::filesystem::path(path).filename().string(), "application/octet-stream");
    body->AddText("message", message);
    // The Graph API's sign of a stored photo: its id, or the id of the post.
    return ConfirmedJsonReply(
        http_.Send({"POST", addresses_.graph + "/me/photos", {{"Accept-Charset", "UTF-8"}}, body}, progress).body,
        {"id", "post_id"});
}

} // namespace cloud
