#pragma once
// OAuth 1.0a (RFC 5849) requests signed with HMAC-SHA1: a signed query for
// query-signed requests, an "OAuth " Authorization header for the others.
#include "cloud/OAuthEncoding.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cloud {

using OAuthParameters = FormFields;

// The whole seconds since 1970-01-01 UTC, as decimal text.
std::string OAuthTimestamp();
// 128 random bits as 32 upper-case hex digits, new for every call.
std::string OAuthNonce();

// Where a request takes its timestamps and nonces; tests pin both.
struct TOAuthClock {
    std::function<std::string()> timestamp = OAuthTimestamp;
    std::function<std::string()> nonce = OAuthNonce;
};

// The application's credentials. The callback address is carried for the caller;
// the signer never puts it into a request.
class TOAuthConsumer {
public:
    TOAuthConsumer(std::string key, std::string secret, std::string callbackURL);
    const std::string& ConsumerKey() const { return key_; }
    const std::string& ConsumerSecret() const { return secret_; }
    const std::string& CallbackURL() const { return callback_; }

private:
    std::string key_, secret_, callback_;
};

class TOAuthToken {
public:
    TOAuthToken(std::string key, std::string secret);
    const std::string& TokenKey() const { return key_; }
    const std::string& TokenSecretText() const { return secret_; }
    // "oauth_token=K&oauth_token_secret=S", both encoded.
    std::string ToQueryText() const;

private:
    std::string key_, secret_;
};

// RFC 5849 3.4.1: METHOD & PE(base URI) & PE(normalised parameters). The base URI has
// the scheme and host in lower case and no default port, query or fragment; the URL's
// query fields join `parameters`, and all are encoded and sorted by name, then value.
// An "oauth_signature" field is left out.
std::string SignatureBaseString(std::string_view method, std::string_view url,
                                const OAuthParameters& parameters);

// The scheme, authority and path of `url` as the base string uses them.
std::string BaseStringURI(std::string_view url);

class TOAuthSignatureMethod {
public:
    virtual ~TOAuthSignatureMethod() = default;
    virtual std::string MethodName() const = 0;
    // The signature of the base string (not percent-encoded).
    virtual std::string ComputeSignature(std::string_view baseString, const TOAuthConsumer& consumer,
                                         const TOAuthToken* token) const = 0;
};

// Base64(HMAC-SHA1(PE(consumer secret) & PE(token secret), base string)); without a
// token the key ends at the "&".
class TOAuthSignatureMethod_HMAC_SHA1 : public TOAuthSignatureMethod {
public:
    std::string MethodName() const override { return "HMAC-SHA1"; }
    std::string ComputeSignature(std::string_view baseString, const TOAuthConsumer& consumer,
                                 const TOAuthToken* token) const override;
};

// One signed request. Signed query:  TOAuthRequest r("GET", url);
//   r.AddOAuthParameters(consumer, &token); [r.AddParameter("oauth_verifier", v);]
//   r.Sign(method, consumer, &token); send url + "?" + r.SignedQuery().
// Header:  TOAuthRequest r("POST", url); value = r.AuthorizationHeader(consumer, &token).
class TOAuthRequest {
public:
    TOAuthRequest(std::string httpMethod, std::string url, TOAuthClock clock = {});

    void SetURL(std::string url);
    const std::string& URL() const { return url_; }
    // The URL before its first "?", and the text after it (none without a "?").
    std::string BaseURL() const;
    std::optional<std::string> Query() const;
    const std::string& HttpMethod() const { return method_; }
    const std::string& Version() const { return version_; }

    // Clears Parameters, then: oauth_consumer_key, oauth_nonce, oauth_timestamp,
    // oauth_token (only with a token, also an empty one), oauth_version.
    TOAuthRequest& AddOAuthParameters(const TOAuthConsumer& consumer, const TOAuthToken* token);
    // A further signed field such as oauth_verifier or oauth_callback, appended.
    void AddParameter(std::string name, std::string value);
    const OAuthParameters& Parameters() const { return parameters_; }

    // Inserts oauth_signature_method as the third entry and oauth_signature as the
    // fourth; call once after AddOAuthParameters (and AddParameter).
    void Sign(const TOAuthSignatureMethod& method, const TOAuthConsumer& consumer, const TOAuthToken* token);

    // The Parameters after Sign as name=value, each encoded, joined by "&".
    const std::string& SignedQuery() const { return signedQuery_; }
    // The last signature, percent-encoded.
    const std::string& Signature() const { return signature_; }
    // The last signature base string.
    const std::string& BaseString() const { return baseString_; }

    // "OAuth " + oauth_consumer_key, oauth_signature_method, oauth_timestamp,
    // oauth_nonce, oauth_version, oauth_token (with a token) and oauth_signature as
    // name="encoded value" joined by ",". `extra` (for example form fields of the
    // body) is signed but not put into the header. Parameters is not used.
    std::string AuthorizationHeader(const TOAuthConsumer& consumer, const TOAuthToken* token,
                                    const OAuthParameters& extra = {});

private:
    std::string method_;
    std::string url_;
    std::string version_ = "1.0";
    TOAuthClock clock_;
    OAuthParameters parameters_;
    std::string signedQuery_, signature_, baseString_;
};

} // namespace cloud
