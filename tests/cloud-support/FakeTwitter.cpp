/*
 * Walks a client through OAuth 1.0a and then takes its posts, with the signed steps passing
 * through Verify. A request token is stored with its callback, the authorisation page gives it a
 * verifier, the exchange swaps token and verifier for an access token, and the upload route
 * accepts that token in its Authorization header. An empty verifier marks a token the user has not
 * authorised. Verify is handed the token table to check against, so one routine serves requests
 * without a token, with a request token and with an access token.
 */
#include "FakeTwitter.h"

#include "FakeRequestParsing.h"
#include "OAuth1Signature.h"
#include "TestCertificateAuthority.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace cloudtest {
namespace {

// The fields of an "OAuth " Authorization header. The server library has
// already resolved the percent-escapes of header values.
std::vector<std::pair<std::string, std::string>> HeaderFields(const std::string& header)
{
    if (header.rfind("OAuth ", 0) != 0)
        throw std::runtime_error("Authorization is not OAuth: " + header);
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 6;
    while (at < header.size()) {
        // A name runs to =" and its value to the next quote: OAuth a="1",b="2" gives (a, 1) and
        // (b, 2). A blank after the comma would become part of the next name and fail the name
        // check in Verify.
        const auto eq = header.find("=\"", at);
        const auto close = eq == std::string::npos ? eq : header.find('"', eq + 2);
        if (close == std::string::npos)
            throw std::runtime_error("malformed Authorization header");
        fields.emplace_back(header.substr(at, eq - at), header.substr(eq + 2, close - eq - 2));
        at = close + 1;
        // The index moves past the comma while testing it; the last field needs none.
        if (at < header.size() && header[at++] != ',')
            throw std::runtime_error("Authorization fields not separated by \",\"");
    }
    return fields;
}

}  // namespace

FakeTwitter::FakeTwitter(const TestCertificateAuthority& ca, std::string consumerKey, std::string consumerSecret)
    : server_(ca.CertificateFile(), ca.KeyFile()), consumerKey_(std::move(consumerKey)),
      consumerSecret_(std::move(consumerSecret))
{
    const std::vector<std::string> signedQuery{"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                               "oauth_signature",    "oauth_timestamp", "oauth_token",
                                               "oauth_version"};
    httplib::Server& routes = server_.Routes();
    routes.Get("/oauth/request_token", Checked(401, [this, signedQuery](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        std::vector<std::string> names = signedQuery;
        names.push_back("oauth_callback");  // RFC 5849 2.1: required, and signed
        // Checked here because Verify sorts the names and would not notice the order.
        if (FieldNames(fields) != names)
            throw std::runtime_error("request token query fields out of order or without oauth_callback");
        // The address goes in without its query, since Verify would otherwise sign those fields
        // twice. The empty table means oauth_token must be sent but blank.
        Verify("GET", BaseUrl() + request.path, fields, names, {});
        const std::string token = NewToken("rt");
        requestTokens_[token] = {NewToken("rts"), {}, OnlyField(fields, "oauth_callback")};
        requestTokenOrder_.push_back(token);
        response.set_content("oauth_token=" + token + "&oauth_token_secret=" + requestTokens_[token].secret +
                                 "&oauth_callback_confirmed=true",
                             "text/plain");
    }));
    routes.Get("/oauth/authorize", Checked(400, [this](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        if (FieldNames(fields) != std::vector<std::string>{"oauth_token", "oauth_callback"})
            throw std::runtime_error("authorisation page wants oauth_token and oauth_callback only");
        const auto token = requestTokens_.find(fields[0].second);
        // A token passes the page once; after a decline its verifier is still empty, so it can be
        // authorised later.
        if (token == requestTokens_.end() || !token->second.verifier.empty())
            throw std::runtime_error("unknown or already authorised request token");
        if (fields[1].second != token->second.callback)
            throw std::runtime_error("callback differs from the one the request token was given");
        response.status = 302;
        if (Fault(request.path) == FakeFault::Decline) {
            // The user pressed "Cancel" on the authorisation page.
            response.set_header("Location", token->second.callback + "?denied=" + Rfc3986(token->first));
            return;
        }
        token->second.verifier = NewToken("v");
        response.set_header("Location", token->second.callback + "?oauth_token=" + Rfc3986(token->first) +
                                            "&oauth_verifier=" + Rfc3986(token->second.verifier));
    }));
    routes.Get("/oauth/access_token", Checked(401, [this, signedQuery](const auto& request, auto& response) {
        const Fields fields = QueryFields(request.target);
        std::vector<std::string> names = signedQuery;
        names.push_back("oauth_verifier");
        // A token that has not been through the page is left out, so Verify turns it away.
        std::map<std::string, std::string> authorised;
        for (const auto& [key, token] : requestTokens_)
            if (!token.verifier.empty())
                authorised[key] = token.secret;
        const std::string used = Verify("GET", BaseUrl() + request.path, fields, names, authorised);
        // A wrong verifier leaves the token in place, so the client can try again with a new
        // nonce.
        if (OnlyField(fields, "oauth_verifier") != requestTokens_[used].verifier)
            throw std::runtime_error("wrong verifier");
        requestTokens_.erase(used);  // one exchange per request token
        const std::string token = NewToken("at"), secret = NewToken("ats");
        accessTokens_[token] = secret;
        response.set_content("oauth_token=" + token + "&oauth_token_secret=" + secret +
                                 "&user_id=4242&screen_name=quillow",
                             "text/plain");
    }));
    // The captured ending, json or xml, is read back as matches[1] and picks the format of the
    // answer.
    routes.Post(R"(/1\.1/statuses/update_with_media\.(json|xml))",
                CheckedFormData(401, [this](const auto& request, auto& response, const auto& parts) {
                    if (request.get_header_value_count("Authorization") != 1)
                        throw std::runtime_error("not exactly one Authorization header");
                    // Just the header's fields are signed: OAuth 1.0 leaves multipart body fields
                    // out of the signature.
                    const Fields oauth = HeaderFields(request.get_header_value("Authorization"));
                    Verify("POST", BaseUrl() + request.path, oauth,
                           {"oauth_consumer_key", "oauth_signature_method", "oauth_timestamp", "oauth_nonce",
                            "oauth_version", "oauth_token", "oauth_signature"},
                           accessTokens_);
                    if (parts.size() != 2 || parts[0].name != "status" || parts[1].name != "media[]" ||
                        parts[1].headers.at("content-type") != "application/octet-stream")
                        throw std::runtime_error("update_with_media wants the parts status and media[]");
                    // Failed uploads use up a number but no id: with FailUpload(1, 403), the
                    // second attempt is the first post and gets id 1.
                    const int number = ++uploads_;
                    if (failures_.contains(number)) {
                        response.status = failures_[number];
                        response.set_content(R"({"errors":[{"code":187,"message":"Status is a duplicate."}]})",
                                             "application/json");
                        return;
                    }
                    posts_.push_back({parts[0].content, request.matches[1], parts[1].fileName, parts[1].content});
                    const std::string id = std::to_string(posts_.size());
                    if (posts_.back().format == "xml")
                        response.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><status><id>" + id +
                                                 "</id></status>",
                                             "application/xml");
                    else
                        response.set_content(R"({"id":)" + id + "}", "application/json");
                }));
}

// Runs the checks in turn and throws at the first that fails, then returns the token so that the
// caller knows which one was used. The caller gives the address, the names to expect and the
// secrets by token.
std::string FakeTwitter::Verify(const std::string& method, const std::string& url, const Fields& oauth,
                                const std::vector<std::string>& requiredNames,
                                const std::map<std::string, std::string>& tokens)
{
    // Sorted copies make the order irrelevant here, while a repeated field still makes the lists
    // differ.
    std::vector<std::string> names = FieldNames(oauth);
    std::vector<std::string> wanted = requiredNames;
    std::sort(names.begin(), names.end());
    std::sort(wanted.begin(), wanted.end());
    if (names != wanted)
        throw std::runtime_error("OAuth fields are not the expected ones");
    if (OnlyField(oauth, "oauth_consumer_key") != consumerKey_ ||
        OnlyField(oauth, "oauth_signature_method") != "HMAC-SHA1" || OnlyField(oauth, "oauth_version") != "1.0")
        throw std::runtime_error("wrong consumer key, method or version");
    const std::string timestamp = OnlyField(oauth, "oauth_timestamp");
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    // Exactly 300 seconds either way passes and 301 does not. atoll gives 0 for text without a
    // leading number, which is far from now.
    if (std::llabs(std::atoll(timestamp.c_str()) - now) > 300)
        throw std::runtime_error("timestamp too far from now");
    // The pair is what must be new: the same nonce with another timestamp passes. It is recorded
    // before the signature is checked, so a request refused for its signature has still spent its
    // nonce.
    if (!nonces_.insert({OnlyField(oauth, "oauth_nonce"), timestamp}).second)
        throw std::runtime_error("nonce used before");

    const std::string token = OnlyField(oauth, "oauth_token");
    std::string tokenSecret;
    if (tokens.empty()) {
        if (!token.empty())
            throw std::runtime_error("a token where none was expected");
    } else {
        const auto known = tokens.find(token);
        if (known == tokens.end())
            throw std::runtime_error("unknown token");
        tokenSecret = known->second;
    }

    // Parameters in the address count towards the signature as well; the calls above pass an
    // address without a query, so this starts empty for them.
    Fields signedFields = QueryFields(url);
    for (const auto& field : oauth)
        if (field.first != "oauth_signature")
            signedFields.push_back(field);
    const std::string base = OAuth1SignatureBase(method, url.substr(0, url.find('?')), signedFields);
    // tokenSecret is still empty for a request without a token, as OAuth 1.0 expects.
    if (OAuth1Signature(base, consumerSecret_, tokenSecret) != OnlyField(oauth, "oauth_signature"))
        throw std::runtime_error("bad signature of " + base);
    return token;
}

// Stalled handlers are let go before server_ joins its thread.
FakeTwitter::~FakeTwitter() { ReleaseStalls(); }

void FakeTwitter::AcceptAccessToken(const std::string& token, const std::string& secret)
{
    std::lock_guard lock(mutex_);
    accessTokens_[token] = secret;
}

void FakeTwitter::FailUpload(int number, int status)
{
    std::lock_guard lock(mutex_);
    failures_[number] = status;
}

std::vector<FakeTwitter::Post> FakeTwitter::Posts() const
{
    std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<std::string> FakeTwitter::RequestTokens() const
{
    std::lock_guard lock(mutex_);
    // A separate list, since the exchange erases tokens from requestTokens_ while these stay
    // listed in the order issued.
    return requestTokenOrder_;
}

}  // namespace cloudtest
