/*
 * Uploads files to Dropbox with OAuth 1.0 signed requests and obtains the tokens those requests
 * need. An upload without a complete access token pair first runs the authorisation: a request
 * token, the user's answer through the callback, then the exchange for the access token. Requests
 * are signed and sent in one place, which also turns error statuses into DropboxError and drops
 * the access pair on a 401. The token members are the shared state: the upload's retry relies on
 * finding them empty after that 401.
 */
#include "cloud/Dropbox.h"

#include "cloud/Multipart.h"
#include "cloud/OAuthCrypto.h"
#include "cloud/OAuthEncoding.h"
#include "cloud/OAuthService.h"
#include "cloud/RedirectEndpoint.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace cloud {

namespace {

// Only the values are encoded, so names must already be plain unreserved characters. The pairs are
// not sorted here, yet OAuth 1.0 signs parameters in name order, so callers have to supply them
// that way.
std::string JoinQuery(const std::vector<std::pair<std::string, std::string>>& query)
{
    std::string out;
    for (const auto& [name, value] : query) {
        if (!out.empty())
            out += '&';
        out += name + "=" + PercentEncode(value);
    }
    return out;
}

// The provider's reason: the status line and the "error" member of its JSON answer.
std::string Reason(const http::HttpError& error)
{
    std::string reason = error.what();
    // Parsing without exceptions gives a discarded value for a body that is not JSON; it is no
    // object, so the status line stands alone.
    const auto json = nlohmann::json::parse(error.Body(), nullptr, false);
    if (json.is_object() && json.contains("error") && json["error"].is_string())
        reason += ": " + json["error"].get<std::string>();
    return reason;
}

}  // namespace

std::string DropboxSignedUrl(const std::string& method, const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& query,
                             const std::string& consumerSecret, const std::string& tokenSecret)
{
    const std::string q = JoinQuery(query);
    // The query is encoded a second time for the signature base: a space in a value is %20 in the
    // address and %2520 here.
    const std::string base = method + "&" + PercentEncode(url) + "&" + PercentEncode(q);
    // The separator stays even without a token secret, so the request-token call signs with a key
    // that ends in "&".
    const std::string key = PercentEncode(consumerSecret) + "&" + PercentEncode(tokenSecret);
    // Base64 can contain "+", "/" and "=", which would be misread in a query unless encoded.
    return url + "?" + q + "&oauth_signature=" + PercentEncode(HmacSha1Base64(key, base));
}

// Splits at white space, so the sample date gives "Sat,", "21", "Aug", "2010", "22:31:20" and
// "+0000" as fields 0 to 5. The weekday is not looked at. An empty text gives 1900-01-01 00:00:00.
std::chrono::sys_seconds ParseDropboxDate(const std::string& text)
{
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; in >> field;)
        fields.push_back(field);
    auto number = [](const std::string& s, int fallback) {
        try {
            std::size_t used = 0;
            const int value = std::stoi(s, &used);
            // stoi stops at the first non-digit, so "21x" would pass as 21 without this check on
            // the length used. Empty or overflowing text throws and also ends in the fallback.
            return used == s.size() ? value : fallback;
        } catch (const std::exception&) {
            return fallback;
        }
    };
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    unsigned month = 1;
    for (unsigned m = 0; m < 12; ++m)
        if (field(2) == months[m])
            month = m + 1;
    const std::chrono::year_month_day date{std::chrono::year(number(field(3), 1900)), std::chrono::month(month),
                                           std::chrono::day(unsigned(number(field(1), 1)))};
    int hms[3] = {0, 0, 0};
    std::istringstream time(field(4));
    std::string part;
    // Missing parts keep their zero: "22:31" reads as 22:31:00.
    for (int i = 0; i < 3 && std::getline(time, part, ':'); ++i)
        hms[i] = number(part, 0);
    std::chrono::sys_seconds result = std::chrono::sys_days(date) + std::chrono::hours(hms[0]) +
                                      std::chrono::minutes(hms[1]) + std::chrono::seconds(hms[2]);
    const std::string zone = field(5);
    // Only a sign with four more characters counts as an offset; a zone such as "GMT" leaves the
    // time as it is.
    if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-')) {
        const int hours = number(zone.substr(1, 2), 0), minutes = number(zone.substr(3, 2), 0);
        const auto offset = std::chrono::minutes(hours * 60 + minutes);
        // With "+0200", 22:31:20 becomes 20:31:20; with "-0500" the 300 minutes are added instead.
        result -= zone[0] == '+' ? offset : -offset;  // local time minus its offset is UTC
    }
    return result;
}

// Never throws for malformed JSON: a text that is no object gives the default DFileInfo, whose
// dates are the 1970 epoch. In an object, a missing or wrongly typed member falls back on its own,
// and a missing date then reads as 1900.
DFileInfo ParseDFileInfo(const std::string& text)
{
    DFileInfo info;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return info;
    auto string = [&](const char* name) {
        // The contains check must come first, because operator[] on a const json has undefined
        // behaviour for an absent key.
        return json.contains(name) && json[name].is_string() ? json[name].get<std::string>() : std::string();
    };
    auto boolean = [&](const char* name) { return json.contains(name) && json[name].is_boolean() && json[name].get<bool>(); };
    info.Size = string("size");
    info.Bytes = json.contains("bytes") && json["bytes"].is_number_integer() ? json["bytes"].get<std::int64_t>() : 0;
    info.Path = string("path");
    info.IsDir = boolean("is_dir");
    info.IsDeleted = boolean("is_deleted");
    info.Rev = string("rev");
    info.ThumbExists = boolean("thumb_exists");
    info.Icon = string("icon");
    info.Modified = ParseDropboxDate(string("modified"));
    info.ClientMtime = ParseDropboxDate(string("client_mtime"));
    info.Root = string("root");
    return info;
}

Dropbox::Dropbox(http::HttpClientOptions options, DropboxAddresses addresses)
    : http_([&] {
          options.maxRedirects = 0;  // a signed address is never sent on to another host
          return options;
      }()),
      addresses_(std::move(addresses))
{
    // 16 random bytes make a nonce of 32 hex digits.
    Nonce = [] { return RandomHex(16); };
    Timestamp = [] {
        return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count());
    };
}

// The pairs are listed in name order for the signature. The "path" and "root" that UploadOnce
// appends sort after every "oauth_" name, so the order holds; a new parameter has to be put in its
// sorted place.
std::vector<std::pair<std::string, std::string>> Dropbox::OAuthQuery(const std::string& token)
{
    std::vector<std::pair<std::string, std::string>> query = {
        {"oauth_consumer_key", AppKey},
        {"oauth_nonce", Nonce()},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", std::to_string(Timestamp())},
    };
    if (!token.empty())
        query.emplace_back("oauth_token", token);
    query.emplace_back("oauth_version", "1.0");
    return query;
}

// `query` must be complete on entry, since the signature covers all of it. `tokenSecret` may refer
// to the TokenSecret member that a 401 clears below, so it must not be read after the request.
http::HttpResponse Dropbox::Send(const std::string& method, const std::string& url, const std::string& tokenSecret,
                                 std::vector<std::pair<std::string, std::string>> query,
                                 std::shared_ptr<http::RequestBody> body, const http::ProgressHandler& progress)
{
    http::HttpRequest request;
    request.method = method;
    request.url = DropboxSignedUrl(method, url, query, AppSecret, tokenSecret);
    request.body =
        body ? std::move(body) : std::make_shared<http::BytesBody>(std::string(), "application/x-www-form-urlencoded");
    try {
        return http_.Send(request, progress);
    } catch (const http::HttpError& error) {
        // Failures without an HTTP status keep their HttpError type and pass through unchanged.
        if (error.What() != http::HttpError::Kind::Status)
            throw;
        if (error.Status() == 401) {
            // Emptying the pair is what sends Upload's second attempt through Authorize.
            Token.clear();
            TokenSecret.clear();
            throw DropboxError(DropboxError::Kind::NotAuthorised, Reason(error));
        }
        throw DropboxError(DropboxError::Kind::Refused, Reason(error));
    }
}

std::string Dropbox::GetRequestToken(const std::string& callbackUrl)
{
    if (AppKey.empty() || AppSecret.empty())
        throw DropboxError(DropboxError::Kind::MissingAppKey, "Provide app key and secret key");
    http_.CloseConnection();
    // The old access pair goes before the request, so a failure from here on leaves the client
    // unauthorised.
    Token.clear();
    TokenSecret.clear();
    const http::HttpResponse response = Send("POST", addresses_.api + "/1/oauth/request_token", {}, OAuthQuery({}));
    // The answer is form-encoded; the leading "?" lets the redirect parser read it as a query.
    const RedirectTarget reply = ParseRedirectTarget("?" + response.body);
    const std::string token = reply.Param("oauth_token").value_or(std::string());
    if (response.status != 200 || token.empty())
        throw DropboxError(DropboxError::Kind::Refused, "No request token in the answer: " + response.statusLine);
    RequestToken = token;
    RequestTokenSecret = reply.Param("oauth_token_secret").value_or(std::string());
    return addresses_.web + "/1/oauth/authorize?oauth_token=" + PercentEncode(RequestToken) +
           "&oauth_callback=" + PercentEncode(callbackUrl);
}

void Dropbox::GetAccessToken()
{
    const http::HttpResponse response =
        Send("POST", addresses_.api + "/1/oauth/access_token", RequestTokenSecret, OAuthQuery(RequestToken));
    const RedirectTarget reply = ParseRedirectTarget("?" + response.body);
    const std::string token = reply.Param("oauth_token").value_or(std::string());
    if (response.status != 200 || token.empty())
        throw DropboxError(DropboxError::Kind::Refused, "No access token in the answer: " + response.statusLine);
    // The request pair is dropped only after a usable answer; the failures above leave it in
    // place.
    RequestToken.clear();
    RequestTokenSecret.clear();
    Token = token;
    TokenSecret = reply.Param("oauth_token_secret").value_or(std::string());
}

void Dropbox::Authorize()
{
    const std::string page = GetRequestToken(CallbackUrl);
    // A copy, so that the handler's argument stays the same even if the handler changes
    // RequestToken.
    const std::string requestToken = RequestToken;
    if (!OnAuthorize || !OnAuthorize(page, requestToken))
        throw DropboxError(DropboxError::Kind::AuthorisationCancelled, "Authorization cancelled by user");
    GetAccessToken();
}

DFileInfo Dropbox::Upload(const std::string& path, const std::string& name)
{
    auto body = std::make_shared<http::FileBody>(path, "application/octet-stream");
    // The limit itself is refused too: 157,286,400 bytes is too large, one byte less is accepted.
    // Checking here spares the user an authorisation for a file that cannot be sent.
    if (body->Size() >= MaxUploadBytes)
        throw DropboxError(DropboxError::Kind::TooLarge, "Dropbox API does not allow to upload files larger than 150MB");
    for (int attempt = 1;; ++attempt) {
        // Authorize stands outside the try block, so a refusal or cancellation during
        // authorisation ends the upload instead of using up the retry.
        if (Token.empty() || TokenSecret.empty())
            Authorize();
        try {
            return UploadOnce(body, name);
        } catch (const DropboxError& error) {
            if (attempt == 2 || error.What() != DropboxError::Kind::NotAuthorised)
                throw;
        }
    }
}

DFileInfo Dropbox::UploadOnce(const std::shared_ptr<http::FileBody>& body, const std::string& name)
{
    // Built anew for each attempt, so a retry carries the new token, a fresh nonce and the current
    // time.
    auto query = OAuthQuery(Token);
    query.emplace_back("path", name);
    query.emplace_back("root", SandboxRoot ? "sandbox" : "dropbox");
    http::ProgressHandler progress = [this](const http::HttpProgress& p) {
        return !OnUploadProgress || OnUploadProgress(p.sent, p.sendTotal);
    };
    const http::HttpResponse response =
        Send("PUT", addresses_.content + "/1/files_put", TokenSecret, std::move(query), body, progress);
    // Dropbox's sign of a stored file is its metadata with the revision.
    uploaded_.push_back(ParseDFileInfo(ConfirmedJsonReply(response.body, {"rev"})));
    return uploaded_.back();
}

}  // namespace cloud
