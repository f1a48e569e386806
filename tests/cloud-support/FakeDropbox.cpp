/*
 * Plays the storage provider over HTTPS: it issues request tokens, approves them on the
 * authorisation page, exchanges them for access tokens and takes uploads. Each route except the
 * authorisation page passes its request through Verify before it issues a token or stores a file.
 * A token's secret is kept from one step to the next, and a step accepts only tokens that the step
 * before it, or AcceptAccessToken, has recorded. Tests set up failures and read the results
 * through methods that lock mutex_.
 */
#include "FakeDropbox.h"

#include "OAuth1Signature.h"
#include "TestCertificateAuthority.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace cloudtest {

FakeDropbox::FakeDropbox(const TestCertificateAuthority& ca, std::string appKey, std::string appSecret)
    : server_(ca.CertificateFile(), ca.KeyFile()), appKey_(std::move(appKey)), appSecret_(std::move(appSecret))
{
    httplib::Server& routes = server_.Routes();
    routes.Post("/1/oauth/request_token", Checked(401, [this](const auto& request, auto& response) {
        // oauth_token is not among the names, so a request that carries one is refused, and the
        // empty token map is never consulted.
        Verify(request, {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp", "oauth_version"},
               {});
        const std::string token = NewToken("rt"), secret = NewToken("rts");
        requestTokens_[token] = secret;
        ++requestTokensIssued_;
        response.set_content("oauth_token_secret=" + secret + "&oauth_token=" + token, "text/plain");
    }));
    routes.Get("/1/oauth/authorize", Checked(400, [this](const auto& request, auto& response) {
        const Fields params = QueryFields(request.target);
        // The names are compared in order first, so params[0] and params[1] are known to exist, as
        // token and callback, when they are used.
        if (FieldNames(params) != std::vector<std::string>{"oauth_token", "oauth_callback"} ||
            !requestTokens_.contains(params[0].second))
            throw std::runtime_error("unknown request token or parameters");
        response.status = 302;
        // A declined token is not added to authorisedRequestTokens_, so a later attempt to
        // exchange it fails as unknown.
        if (Fault(request.path) == FakeFault::Decline) {
            response.set_header("Location", params[1].second + "?not_approved=true&oauth_token=" + Rfc3986(params[0].second));
            return;
        }
        authorisedRequestTokens_.insert(params[0].second);
        response.set_header("Location", params[1].second + "?uid=4242&oauth_token=" + Rfc3986(params[0].second));
    }));
    routes.Post("/1/oauth/access_token", Checked(401, [this](const auto& request, auto& response) {
        std::map<std::string, std::string> authorised;
        // Verify gets only the approved tokens with their secrets. A token that was issued but not
        // approved is therefore refused just like one never issued.
        for (const auto& token : authorisedRequestTokens_)
            authorised[token] = requestTokens_[token];
        const Fields params = Verify(request,
                                     {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                                      "oauth_token", "oauth_version"},
                                     authorised);
        const std::string requestToken = OnlyField(params, "oauth_token");
        // Reached only once Verify has passed, so a refused exchange leaves the token usable for
        // another try.
        requestTokens_.erase(requestToken);  // a request token is good for one exchange
        authorisedRequestTokens_.erase(requestToken);
        const std::string token = NewToken("at"), secret = NewToken("ats");
        accessTokens_[token] = secret;
        issuedAccessTokens_.emplace_back(token, secret);
        response.set_content("oauth_token=" + token + "&uid=4242&oauth_token_secret=" + secret, "text/plain");
    }));
    routes.Put("/1/files_put", Checked(401, [this](const auto& request, auto& response) {
        // path and root are in the list because upload fields travel in the query and are signed
        // with the rest; the body is not covered by the signature.
        const Fields params = Verify(request,
                                     {"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                                      "oauth_token", "oauth_version", "path", "root"},
                                     accessTokens_);
        const std::string path = OnlyField(params, "path");
        if (OnlyField(params, "root") != "sandbox" || path.empty() || path.find('/') != std::string::npos)
            throw RefusedWith(400, "bad root or path");
        if (request.get_header_value("Content-Type") != "application/octet-stream")
            throw RefusedWith(400, "content type " + request.get_header_value("Content-Type"));
        // Counted after the checks, so refused requests take no number, but a planned failure
        // does. With FailUpload(1, ...), the first good request fails and its retry is attempt 2,
        // stored with rev "2".
        const int attempt = ++uploadAttempts_;
        if (const auto failure = failures_.find(attempt); failure != failures_.end()) {
            response.status = failure->second.first;
            response.set_content("{\"error\": \"" + failure->second.second + "\"}", "application/json");
            return;
        }
        uploads_.push_back({path, request.body});
        const std::string size = std::to_string(request.body.size()), rev = std::to_string(attempt);
        response.set_content(
            "{\"size\": \"" + size + " bytes\", \"rev\": \"" + rev + "\", \"thumb_exists\": false, \"bytes\": " + size +
                ", \"modified\": \"Wed, 16 Dec 2026 18:01:02 +0000\", \"client_mtime\": \"Wed, 16 Dec 2026 18:01:02 +0000\","
                " \"path\": \"/" + path + "\", \"is_dir\": false, \"icon\": \"page_white_picture\","
                " \"root\": \"app_folder\", \"mime_type\": \"image/jpeg\", \"revision\": " + rev + "}",
            "application/json");
    }));
    RecordUnknownRequests(routes);
}

// Runs before server_ and the other members are destroyed, so stalls are released while the server
// still exists.
FakeDropbox::~FakeDropbox() { ReleaseStalls(); }

// Checks a signed request and returns its fields without the signature. `names` is the exact list
// in order, so a missing, extra, repeated or misplaced field is refused. `tokens` maps the tokens
// accepted at this step to their secrets.
Fields FakeDropbox::Verify(const httplib::Request& request, const std::vector<std::string>& names,
                           const std::map<std::string, std::string>& tokens)
{
    Fields params = QueryFields(request.target);
    if (params.empty() || params.back().first != "oauth_signature")
        throw RefusedWith(400, "no signature last");
    const std::string signature = params.back().second;
    // Removed before the names are compared and the base string is built, as the signature is not
    // part of what it signs.
    params.pop_back();
    if (FieldNames(params) != names)
        throw RefusedWith(400, "parameters differ");
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The timestamp may be up to 300 seconds off in either direction. Text that is not a number
    // reads as 0 and so falls far outside that range.
    if (OnlyField(params, "oauth_consumer_key") != appKey_ || OnlyField(params, "oauth_signature_method") != "HMAC-SHA1" ||
        OnlyField(params, "oauth_version") != "1.0" ||
        std::llabs(std::atoll(OnlyField(params, "oauth_timestamp").c_str()) - now) > 300)
        throw std::runtime_error("consumer key, method, version or timestamp");
    const std::string nonce = OnlyField(params, "oauth_nonce");
    // insert reports false for a nonce seen before. The nonce is recorded ahead of the token and
    // signature checks, so it is used up even if one of those fails; a short one is refused
    // without being recorded.
    if (nonce.size() < 16 || !nonces_.insert(nonce).second)
        throw std::runtime_error("nonce reused or short");
    // Stays empty when the step has no token, which leaves the token's half of the signing key
    // empty.
    std::string tokenSecret;
    if (std::find(names.begin(), names.end(), "oauth_token") != names.end()) {
        const auto token = tokens.find(OnlyField(params, "oauth_token"));
        if (token == tokens.end())
            throw std::runtime_error("unknown token");
        tokenSecret = token->second;
    }
    // The signature is computed afresh from the address without its query plus the separate
    // fields, so the client must have signed this same base address.
    if (OAuth1Signature(OAuth1SignatureBase(request.method, BaseUrl() + request.path, params), appSecret_,
                        tokenSecret) != signature)
        throw std::runtime_error("signature");
    return params;
}

// Makes a token valid for uploads without the exchange. It is not added to issuedAccessTokens_, so
// AccessTokensIssued() does not list it.
void FakeDropbox::AcceptAccessToken(const std::string& token, const std::string& secret)
{
    std::lock_guard lock(mutex_);
    accessTokens_[token] = secret;
}

// `number` counts upload attempts from 1, and a second call for the same number replaces the
// first. `error` is placed in the JSON answer as it is, so it must not contain quotes.
void FakeDropbox::FailUpload(int number, int status, const std::string& error)
{
    std::lock_guard lock(mutex_);
    failures_[number] = {status, error};
}

// Returns a copy made under the lock, so the caller's list does not change when later uploads
// arrive.
std::vector<FakeDropbox::Upload> FakeDropbox::Uploads() const
{
    std::lock_guard lock(mutex_);
    return uploads_;
}

int FakeDropbox::RequestTokensIssued() const
{
    std::lock_guard lock(mutex_);
    return requestTokensIssued_;
}

// Token and secret pairs in the order the exchanges took place.
std::vector<std::pair<std::string, std::string>> FakeDropbox::AccessTokensIssued() const
{
    std::lock_guard lock(mutex_);
    return issuedAccessTokens_;
}

}  // namespace cloudtest
