/*
 * Builds and signs OAuth 1.0a requests without sending them. A request gathers its fields in a
 * list, SignatureBaseString turns the method, URL and fields into one canonical text, and the
 * signature method computes a MAC of that text under the consumer and token secrets. The result
 * goes into a query string, through AddOAuthParameters and then Sign, or into a header, which
 * AuthorizationHeader builds in one call from a list of its own. Both paths overwrite the stored
 * base string and signature.
 */
#include "cloud/OAuth.h"

#include "cloud/OAuthCrypto.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace cloud {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The URL without its fragment.
std::string_view WithoutFragment(std::string_view url)
{
    return url.substr(0, url.find('#'));
}

void Insert(OAuthParameters& list, std::size_t index, FormField field)
{
    // Clamping the index turns an insertion past the end into an append, so a short list is still
    // valid to insert into.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(field));
}

} // namespace

std::string OAuthTimestamp()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::string OAuthNonce()
{
    return HexUpper(RandomBytes(16));
}

TOAuthConsumer::TOAuthConsumer(std::string key, std::string secret, std::string callbackURL)
    : key_(std::move(key)), secret_(std::move(secret)), callback_(std::move(callbackURL))
{
}

TOAuthToken::TOAuthToken(std::string key, std::string secret) : key_(std::move(key)), secret_(std::move(secret)) {}

std::string TOAuthToken::ToQueryText() const
{
    return FormEncode({{"oauth_token", key_}, {"oauth_token_secret", secret_}});
}

std::string BaseStringURI(std::string_view url)
{
    url = WithoutFragment(url);
    url = url.substr(0, url.find('?'));
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::string(url);
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    const std::size_t pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    const std::string_view path = pathStart == std::string_view::npos ? "/" : rest.substr(pathStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view host = authority, port;
    const std::size_t colon = authority.rfind(':');
    // A "]" after the last colon means that the colon belongs to a bracketed IPv6 address: "[::1]"
    // has no port, "[::1]:8080" has port 8080.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    std::string out = scheme + "://" + Lower(host);
    const bool defaultPort = (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
    if (!port.empty() && !defaultPort)
        out += ":" + std::string(port);
    out += path;
    return out;
}

std::string SignatureBaseString(std::string_view method, std::string_view url, const OAuthParameters& parameters)
{
    const std::string_view bare = WithoutFragment(url);
    const std::size_t question = bare.find('?');
    // The query is decoded here and encoded again below, which brings different spellings to one:
    // "+" and "%20" both end as "%20", and "%7e" ends as "~".
    OAuthParameters all =
        question == std::string_view::npos ? OAuthParameters{} : ParseFormEncoded(bare.substr(question + 1));
    all.insert(all.end(), parameters.begin(), parameters.end());

    std::vector<std::pair<std::string, std::string>> encoded;
    for (const FormField& field : all)
        if (field.name != "oauth_signature")
            encoded.emplace_back(PercentEncode(field.name), PercentEncode(field.value));
    // Sorting follows encoding because the order is that of the encoded text: a raw "{" sorts
    // after "a", but its "%7B" sorts before it. Repeated names are kept, ordered by value.
    std::sort(encoded.begin(), encoded.end());
    std::string normalised;
    for (const auto& [name, value] : encoded) {
        if (!normalised.empty())
            normalised += '&';
        normalised += name + "=" + value;
    }

    std::string upperMethod(method);
    std::transform(upperMethod.begin(), upperMethod.end(), upperMethod.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // The parameters are encoded a second time, so that their own "=" and "&" differ from the
    // separators: "a=1&b=2" appears as "a%3D1%26b%3D2".
    return upperMethod + "&" + PercentEncode(BaseStringURI(url)) + "&" + PercentEncode(normalised);
}

std::string TOAuthSignatureMethod_HMAC_SHA1::ComputeSignature(std::string_view baseString,
                                                              const TOAuthConsumer& consumer,
                                                              const TOAuthToken* token) const
{
    // Encoding turns a "&" inside a secret into "%26", so the joining "&" stays unambiguous. A
    // null token and a token with an empty secret give the same key.
    std::string key = PercentEncode(consumer.ConsumerSecret()) + "&";
    if (token)
        key += PercentEncode(token->TokenSecretText());
    return HmacSha1Base64(key, baseString);
}

TOAuthRequest::TOAuthRequest(std::string httpMethod, std::string url, TOAuthClock clock)
    : method_(std::move(httpMethod)), url_(std::move(url)), clock_(std::move(clock))
{
}

void TOAuthRequest::SetURL(std::string url)
{
    url_ = std::move(url);
}

std::string TOAuthRequest::BaseURL() const
{
    return url_.substr(0, url_.find('?'));
}

std::optional<std::string> TOAuthRequest::Query() const
{
    const std::size_t question = url_.find('?');
    if (question == std::string::npos)
        return std::nullopt;
    return url_.substr(question + 1);
}

TOAuthRequest& TOAuthRequest::AddOAuthParameters(const TOAuthConsumer& consumer, const TOAuthToken* token)
{
    // Fields from AddParameter are dropped here too, so they have to be added after this call.
    parameters_.clear();
    parameters_.push_back({"oauth_consumer_key", consumer.ConsumerKey()});
    parameters_.push_back({"oauth_nonce", clock_.nonce()});
    parameters_.push_back({"oauth_timestamp", clock_.timestamp()});
    if (token)
        parameters_.push_back({"oauth_token", token->TokenKey()});
    parameters_.push_back({"oauth_version", version_});
    return *this;
}

void TOAuthRequest::AddParameter(std::string name, std::string value)
{
    parameters_.push_back({std::move(name), std::move(value)});
}

void TOAuthRequest::Sign(const TOAuthSignatureMethod& method, const TOAuthConsumer& consumer,
                         const TOAuthToken* token)
{
    // The method name is itself signed, so it must be in the list before the base string is built.
    // Index 2 places it behind the consumer key and the nonce.
    Insert(parameters_, 2, {"oauth_signature_method", method.MethodName()});
    baseString_ = SignatureBaseString(method_, url_, parameters_);
    const std::string signature = method.ComputeSignature(baseString_, consumer, token);
    signature_ = PercentEncode(signature);
    // The list takes the raw signature because FormEncode escapes it below; the encoded one would
    // be escaped twice, "=" becoming "%253D".
    Insert(parameters_, 3, {"oauth_signature", signature});
    signedQuery_ = FormEncode(parameters_);
}

std::string TOAuthRequest::AuthorizationHeader(const TOAuthConsumer& consumer, const TOAuthToken* token,
                                               const OAuthParameters& extra)
{
    const TOAuthSignatureMethod_HMAC_SHA1 method;
    OAuthParameters header{{"oauth_consumer_key", consumer.ConsumerKey()},
                           {"oauth_signature_method", method.MethodName()},
                           {"oauth_timestamp", clock_.timestamp()},
                           {"oauth_nonce", clock_.nonce()},
                           {"oauth_version", version_}};
    if (token)
        header.push_back({"oauth_token", token->TokenKey()});
    // Copying the header fields reuses their timestamp and nonce; asking the clock again would
    // sign values that the header does not carry.
    OAuthParameters signing = header;
    signing.insert(signing.end(), extra.begin(), extra.end());
    baseString_ = SignatureBaseString(method_, url_, signing);
    const std::string signature = method.ComputeSignature(baseString_, consumer, token);
    signature_ = PercentEncode(signature);
    header.push_back({"oauth_signature", signature});

    std::string out = "OAuth ";
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i > 0)
            out += ',';
        out += header[i].name + "=\"" + PercentEncode(header[i].value) + "\"";
    }
    return out;
}

} // namespace cloud
