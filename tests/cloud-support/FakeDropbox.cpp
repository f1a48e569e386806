#include "FakeDropbox.h"

#include "TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace cloudtest {

namespace {

std::string Encode(const std::string& text)
{
    std::string out;
    char hex[4];
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(char(c));
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string Decode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(char(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The query of the raw target, decoded, in the order sent.
std::vector<std::pair<std::string, std::string>> QueryOf(const std::string& target)
{
    std::vector<std::pair<std::string, std::string>> params;
    const auto question = target.find('?');
    if (question == std::string::npos)
        return params;
    std::string query = target.substr(question + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto amp = std::min(query.find('&', start), query.size());
        const std::string piece = query.substr(start, amp - start);
        const auto equals = piece.find('=');
        params.emplace_back(Decode(piece.substr(0, equals)), equals == std::string::npos ? "" : Decode(piece.substr(equals + 1)));
        start = amp + 1;
    }
    return params;
}

std::string Signature(const std::string& key, const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
         &length);
    unsigned char base64[64];
    const int n = EVP_EncodeBlock(base64, digest, int(length));
    return std::string(reinterpret_cast<char*>(base64), std::size_t(n));
}

}  // namespace

FakeDropbox::FakeDropbox(const TestCertificateAuthority& ca, std::string appKey, std::string appSecret)
    : server_(ca.CertificateFile(), ca.KeyFile()), appKey_(std::move(appKey)), appSecret_(std::move(appSecret))
{
    httplib::Server& routes = server_.Routes();
    routes.Post("/1/oauth/request_token", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        Params params;
        std::string tokenSecret;
        if (!Verify(request, response, "POST",
                    {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp", "oauth_version"}, {},
                    params, tokenSecret))
            return;
        const std::string token = NewToken("rt"), secret = NewToken("rts");
        requestTokens_[token] = secret;
        ++requestTokensIssued_;
        response.set_content("oauth_token_secret=" + secret + "&oauth_token=" + token, "text/plain");
    });
    routes.Get("/1/oauth/authorize", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto params = QueryOf(request.target);
        if (params.size() != 2 || params[0].first != "oauth_token" || params[1].first != "oauth_callback" ||
            !requestTokens_.contains(params[0].second))
            return Refuse(response, 400, "authorisation page: unknown request token or parameters");
        response.status = 302;
        if (decline_) {
            response.set_header("Location", params[1].second + "?not_approved=true&oauth_token=" + Encode(params[0].second));
            return;
        }
        authorisedRequestTokens_.insert(params[0].second);
        response.set_header("Location", params[1].second + "?uid=4242&oauth_token=" + Encode(params[0].second));
    });
    routes.Post("/1/oauth/access_token", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        Params params;
        std::string tokenSecret;
        std::map<std::string, std::string> authorised;
        for (const auto& token : authorisedRequestTokens_)
            authorised[token] = requestTokens_[token];
        if (!Verify(request, response, "POST",
                    {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp", "oauth_token",
                     "oauth_version"},
                    authorised, params, tokenSecret))
            return;
        const std::string requestToken =
            std::find_if(params.begin(), params.end(), [](const auto& p) { return p.first == "oauth_token"; })->second;
        requestTokens_.erase(requestToken);  // a request token is good for one exchange
        authorisedRequestTokens_.erase(requestToken);
        const std::string token = NewToken("at"), secret = NewToken("ats");
        accessTokens_[token] = secret;
        issuedAccessTokens_.emplace_back(token, secret);
        response.set_content("oauth_token=" + token + "&uid=4242&oauth_token_secret=" + secret, "text/plain");
    });
    routes.Put("/1/files_put", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        Params params;
        std::string tokenSecret;
        if (!Verify(request, response, "PUT",
                    {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp", "oauth_token",
                     "oauth_version", "path", "root"},
                    accessTokens_, params, tokenSecret))
            return;
        std::map<std::string, std::string> values(params.begin(), params.end());
        if (values["root"] != "sandbox" || values["path"].empty() || values["path"].find('/') != std::string::npos)
            return Refuse(response, 400, "files_put: bad root or path");
        if (request.get_header_value("Content-Type") != "application/octet-stream")
            return Refuse(response, 400, "files_put: content type " + request.get_header_value("Content-Type"));
        const int attempt = ++uploadAttempts_;
        if (const auto failure = failures_.find(attempt); failure != failures_.end()) {
            response.status = failure->second.first;
            response.set_content("{\"error\": \"" + failure->second.second + "\"}", "application/json");
            return;
        }
        uploads_.push_back({values["path"], request.body});
        response.set_content(
            "{\"size\": \"" + std::to_string(request.body.size()) + " bytes\", \"rev\": \"" + std::to_string(attempt) +
                "\", \"thumb_exists\": false, \"bytes\": " + std::to_string(request.body.size()) +
                ", \"modified\": \"Wed, 16 Dec 2026 18:01:02 +0000\", \"client_mtime\": \"Wed, 16 Dec 2026 18:01:02 +0000\","
                " \"path\": \"/" + values["path"] + "\", \"is_dir\": false, \"icon\": \"page_white_picture\","
                " \"root\": \"app_folder\", \"mime_type\": \"image/jpeg\", \"revision\": " + std::to_string(attempt) + "}",
            "application/json");
    });
    routes.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (response.status == 404) {
            std::lock_guard lock(mutex_);
            refusals_.push_back("unknown request " + request.method + " " + request.path);
        }
    });
}

bool FakeDropbox::Verify(const httplib::Request& request, httplib::Response& response, const std::string& method,
                         const std::vector<std::string>& names, const std::map<std::string, std::string>& tokens,
                         Params& params, std::string& tokenSecret)
{
    const std::string where = request.path + ": ";
    if (request.method != method) {
        Refuse(response, 400, where + "method " + request.method);
        return false;
    }
    params = QueryOf(request.target);
    if (params.empty() || params.back().first != "oauth_signature") {
        Refuse(response, 400, where + "no signature last");
        return false;
    }
    const std::string signature = params.back().second;
    params.pop_back();
    std::vector<std::string> sent;
    for (const auto& [name, value] : params)
        sent.push_back(name);
    if (sent != names) {
        Refuse(response, 400, where + "parameters differ");
        return false;
    }
    std::map<std::string, std::string> values(params.begin(), params.end());
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (values["oauth_consumer_key"] != appKey_ || values["oauth_signature_method"] != "HMAC-SHA1" ||
        values["oauth_version"] != "1.0" || std::llabs(std::atoll(values["oauth_timestamp"].c_str()) - now) > 300) {
        Refuse(response, 401, where + "consumer key, method, version or timestamp");
        return false;
    }
    if (values["oauth_nonce"].size() < 16 || !nonces_.insert(values["oauth_nonce"]).second) {
        Refuse(response, 401, where + "nonce reused or short");
        return false;
    }
    if (values.contains("oauth_token")) {
        const auto token = tokens.find(values["oauth_token"]);
        if (token == tokens.end()) {
            Refuse(response, 401, where + "unknown token");
            return false;
        }
        tokenSecret = token->second;
    }
    // The normalised parameters: encoded, sorted by name and value, joined.
    std::vector<std::string> pairs;
    for (const auto& [name, value] : params)
        pairs.push_back(Encode(name) + "=" + Encode(value));
    std::sort(pairs.begin(), pairs.end());
    std::string normalised;
    for (const std::string& pair : pairs)
        normalised += (normalised.empty() ? "" : "&") + pair;
    const std::string base = method + "&" + Encode(BaseUrl() + request.path) + "&" + Encode(normalised);
    if (Signature(Encode(appSecret_) + "&" + Encode(tokenSecret), base) != signature) {
        Refuse(response, 401, where + "signature");
        return false;
    }
    return true;
}

void FakeDropbox::Refuse(httplib::Response& response, int status, const std::string& why)
{
    refusals_.push_back(why);
    response.status = status;
    response.set_content("{\"error\": \"refused\"}", "application/json");
}

std::string FakeDropbox::NewToken(const std::string& kind) { return kind + std::to_string(++serial_) + "q7"; }

void FakeDropbox::AcceptAccessToken(const std::string& token, const std::string& secret)
{
    std::lock_guard lock(mutex_);
    accessTokens_[token] = secret;
}

void FakeDropbox::FailUpload(int number, int status, const std::string& error)
{
    std::lock_guard lock(mutex_);
    failures_[number] = {status, error};
}

std::vector<FakeDropbox::Upload> FakeDropbox::Uploads() const
{
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::vector<std::string> FakeDropbox::Refusals() const
{
    std::lock_guard lock(mutex_);
    return refusals_;
}

int FakeDropbox::RequestTokensIssued() const
{
    std::lock_guard lock(mutex_);
    return requestTokensIssued_;
}

std::vector<std::pair<std::string, std::string>> FakeDropbox::AccessTokensIssued() const
{
    std::lock_guard lock(mutex_);
    return issuedAccessTokens_;
}

}  // namespace cloudtest

namespace cloudtest {

void FakeDropbox::DeclineAuthorisation(bool decline)
{
    std::lock_guard lock(mutex_);
    decline_ = decline;
}

}  // namespace cloudtest
