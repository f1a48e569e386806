#pragma once
// The Dropbox API client: request token, the user's authorisation in the
// browser, access token, and uploads of files. Requests are signed with
// HMAC-SHA1, every OAuth parameter in the query.
#include <http/HttpClient.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cloud {

// The provider's hosts (settings; these are the defaults).
struct DropboxAddresses {
    std::string api = "https://api.dropbox.com";
    std::string content = "https://api-content.dropbox.com";
    std::string web = "https://www.dropbox.com";
};

// What an upload's reply says about the stored file.
struct DFileInfo {
    std::string Size;  // readable, as the provider writes it
    std::int64_t Bytes = 0;
    std::string Path;
    bool IsDir = false;
    bool IsDeleted = false;
    std::string Rev;
    bool ThumbExists = false;
    std::string Icon;
    std::chrono::sys_seconds Modified{};
    std::chrono::sys_seconds ClientMtime{};
    std::string Root;
};

// Fills a DFileInfo from the members of an upload reply; other members are ignored.
DFileInfo ParseDFileInfo(const std::string& json);

// "Sat, 21 Aug 2010 22:31:20 +0000" as UTC; fields that are not numbers read as
// the defaults (year 1900, January, day 1, time 0), a zone other than +0000 is subtracted.
std::chrono::sys_seconds ParseDropboxDate(const std::string& text);

class DropboxError : public std::runtime_error {
public:
    enum class Kind { MissingAppKey, TooLarge, NotAuthorised, Refused, AuthorisationCancelled };
    DropboxError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind What() const { return kind_; }

private:
    Kind kind_;
};

// The signed request address: url + "?" + the query pairs (values encoded) in
// their order + "&oauth_signature=" + the encoded signature of
// method & url & query under consumerSecret & tokenSecret.
std::string DropboxSignedUrl(const std::string& method, const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& query,
                             const std::string& consumerSecret, const std::string& tokenSecret);

class Dropbox {
public:
    static constexpr std::int64_t MaxUploadBytes = 150 * 1048576;

    Dropbox(http::HttpClientOptions options, DropboxAddresses addresses);

    std::string AppKey, AppSecret;
    std::string Token, TokenSecret;
    std::string RequestToken, RequestTokenSecret;
    bool SandboxRoot = true;
    // Bytes sent of the current upload; returning false cancels it.
    std::function<bool(std::int64_t done, std::int64_t total)> OnUploadProgress;
    // Asked by Authorize once the authorisation page (given) should be open in the
    // browser, for the request token given: true once the user has authorised,
    // false when the user gave up. Unset: not authorised.
    std::function<bool(const std::string& page, const std::string& requestToken)> OnAuthorize;
    // Where the authorisation page sends the browser back (Authorize's).
    std::string CallbackUrl;
    // Tests fix these; by default a random nonce and the current time.
    std::function<std::string()> Nonce;
    std::function<std::int64_t()> Timestamp;

    // Gets a request token pair and returns the authorisation page to open in
    // the browser, which the provider sends back to `callbackUrl`.
    std::string GetRequestToken(const std::string& callbackUrl);
    // Exchanges the request token pair for the access token pair; the request token is cleared.
    void GetAccessToken();
    // The whole authorisation in one blocking call: request token, the user's
    // answer through OnAuthorize, access token. Fails with AuthorisationCancelled
    // ("Authorization cancelled by user") when the user gives up.
    void Authorize();
    // Sends the file as `name` at the top of the application's folder, authorising
    // first without an access token pair. A 401 clears the pair and leads once to
    // Authorize and a second attempt; a second 401 fails with NotAuthorised. A
    // reply that is not the stored file's metadata fails with NotConfirmedError.
    DFileInfo Upload(const std::string& path, const std::string& name);

    const std::vector<DFileInfo>& Uploaded() const { return uploaded_; }

private:
    http::HttpClient http_;
    DropboxAddresses addresses_;
    std::vector<DFileInfo> uploaded_;

    std::vector<std::pair<std::string, std::string>> OAuthQuery(const std::string& token);
    DFileInfo UploadOnce(const std::shared_ptr<http::FileBody>& body, const std::string& name);
    http::HttpResponse Send(const std::string& method, const std::string& url, const std::string& tokenSecret,
                            std::vector<std::pair<std::string, std::string>> query,
                            std::shared_ptr<http::RequestBody> body = {}, const http::ProgressHandler& progress = {});
};

}  // namespace cloud
