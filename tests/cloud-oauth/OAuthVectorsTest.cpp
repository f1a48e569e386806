// Published OAuth 1.0 examples and the program's own requests with a pinned clock.
#include "cloud/OAuth.h"

#include <gtest/gtest.h>

#include <set>

using namespace cloud;

namespace {

// Captures both strings by value, so the clock stays valid after the arguments are gone and gives
// the same timestamp and nonce on each call. A signature covers both, so it can only be compared
// with a constant when they are fixed.
TOAuthClock Pinned(std::string timestamp, std::string nonce)
{
    return {[timestamp] { return timestamp; }, [nonce] { return nonce; }};
}

// The keys arrive with each call as consumer and token, so one const object can serve all the
// tests.
const TOAuthSignatureMethod_HMAC_SHA1 hmac;

} // namespace

// Parameters are decoded, encoded again, sorted and joined, and the joined list is then encoded
// once more. So b5 arrives as "%3D%253D", decodes to "=%3D", becomes "%3D%253D" in the list and
// "%253D%25253D" in the base string.
TEST(OAuthVectors, Rfc5849NormalisationExample)
{
    // RFC 5849 section 3.4.1.1: query with escapes, form body fields, a repeated name.
    const OAuthParameters fields{{"oauth_consumer_key", "9djdj82h48djs9d2"},
                                 {"oauth_token", "kkg2d1bg8f75shh5"},
                                 {"oauth_signature_method", "HMAC-SHA1"},
                                 {"oauth_timestamp", "137131201"},
                                 {"oauth_nonce", "7d8f3e4a"},
                                 {"oauth_signature", "ignored"},
                                 {"c2", ""},
                                 {"a3", "2 q"}};
    // Sorting uses the encoded names: "c%40" comes before "c2" because '%' is below '2', while a
    // plain '@' would sort after it. Equal names are ordered by value, so a3 with "2%20q" precedes
    // a3 with "a". The oauth_signature field is given but must not appear in the result.
    EXPECT_EQ(SignatureBaseString("POST", "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", fields),
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540%"
              "3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%"
              "3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

// SignatureBaseString signs the fields it is given and adds none, so leaving out oauth_version
// here leaves it out of the expected text too.
TEST(OAuthVectors, Rfc5849ResourceRequest)
{
    // RFC 5849 section 1.2 (its fields carry no oauth_version).
    const OAuthParameters fields{{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                 {"oauth_token", "nnpp935s01sl7vtp"},
                                 {"oauth_signature_method", "HMAC-SHA1"},
                                 {"oauth_timestamp", "137131202"},
                                 {"oauth_nonce", "chapoH"}};
    // The query of the address is merged into the sorted list with the fields: "file" lands before
    // the oauth_ names and "size" after them.
    const std::string base =
        SignatureBaseString("GET", "http://photos.example.net/photos?file=vacation.jpg&size=original", fields);
    EXPECT_EQ(base,
              "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpf43f3p2l4k3l03%"
              "26oauth_nonce%3DchapoH%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131202%26oauth_token%"
              "3Dnnpp935s01sl7vtp%26size%3Doriginal");
    const TOAuthConsumer consumer("dpf43f3p2l4k3l03", "kd24iq12o263ja94", "");
    const TOAuthToken token("nnpp935s01sl7vtp", "pfsferu6ol9j7j98");
    // ComputeSignature returns plain Base64, with '/' and '=' unescaped, unlike
    // TOAuthRequest::Signature(), which returns the escaped form.
    EXPECT_EQ(hmac.ComputeSignature(base, consumer, &token), "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

TEST(OAuthVectors, OAuthCore10AppendixA)
{
    const std::string url = "http://photos.example.net/photos?file=vacation.jpg&size=original";
    const TOAuthConsumer consumer("dpf43f3p2l4k3l03", "kd24iq12o263ja94", "");
    const TOAuthToken token("nnpp935s01sl7vtp", "pfsferu6ol9j7j98");
    TOAuthRequest request("GET", url, Pinned("1191242096", "kltj2428dn5320fy"));
    // The parameters have to be in place before Sign, since the signature is computed over them.
    request.AddOAuthParameters(consumer, &token).Sign(hmac, consumer, &token);
    // Already percent-encoded for use in a query: '+' became %2B, '/' became %2F and the closing
    // '=' became %3D.
    EXPECT_EQ(request.Signature(), "tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D");
    EXPECT_EQ(request.BaseURL(), "http://photos.example.net/photos");
    // Signing leaves Query() as the address's own part; the oauth_ fields show up in SignedQuery()
    // instead.
    EXPECT_EQ(request.Query(), "file=vacation.jpg&size=original");
}

TEST(OAuthVectors, RequestTokenQueryWithEmptyToken)
{
    const TOAuthConsumer consumer("dpf43f3p2l4k3l03", "kd24iq12o263ja94", "http://127.0.0.1:31240/twitter_callback");
    // A token with empty texts is not the same as no token: oauth_token is still sent and signed
    // with an empty value, and the token's half of the signing key is empty.
    const TOAuthToken empty("", "");
    TOAuthRequest request("GET", "https://api.example.test/oauth/request_token",
                          Pinned("137131200", "5E286A7297F7FCE4EA523A7691DA1160"));
    request.AddOAuthParameters(consumer, &empty).Sign(hmac, consumer, &empty);
    // Read after Sign, yet it holds no oauth_signature, because a signature cannot cover itself.
    EXPECT_EQ(request.BaseString(),
              "GET&https%3A%2F%2Fapi.example.test%2Foauth%2Frequest_token&oauth_consumer_key%3Ddpf43f3p2l4k3l03%26oauth_"
              "nonce%3D5E286A7297F7FCE4EA523A7691DA1160%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%"
              "3D137131200%26oauth_token%3D%26oauth_version%3D1.0");
    // The signature is the fourth entry; the empty token stays as "oauth_token=".
    EXPECT_EQ(request.SignedQuery(),
              "oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=5E286A7297F7FCE4EA523A7691DA1160&oauth_signature_method="
              "HMAC-SHA1&oauth_signature=9JWbSWphV9GskvUUJs%2BNcVwTuJo%3D&oauth_timestamp=137131200&oauth_token=&oauth_"
              "version=1.0");
    // The callback address is never sent.
    EXPECT_EQ(request.SignedQuery().find("callback"), std::string::npos);
}

// AuthorizationHeader adds the oauth_ parameters and signs in one call, so neither
// AddOAuthParameters nor Sign is called first. The signature comes last, escaped and in quotes
// like the other values.
TEST(OAuthVectors, StatusUploadHeader)
{
    const TOAuthConsumer consumer("dpf43f3p2l4k3l03", "kd24iq12o263ja94", "");
    const TOAuthToken token("nnpp935s01sl7vtp", "pfsferu6ol9j7j98");
    TOAuthRequest request("POST", "https://api.example.test/1.1/statuses/update_with_media.json",
                          Pinned("137131201", "5B11DD6C5FD7785F97D98548C7C8C928"));
    // The header lists the timestamp before the nonce; the base string sorts them.
    EXPECT_EQ(request.AuthorizationHeader(consumer, &token),
              "OAuth oauth_consumer_key=\"dpf43f3p2l4k3l03\",oauth_signature_method=\"HMAC-SHA1\",oauth_timestamp="
              "\"137131201\",oauth_nonce=\"5B11DD6C5FD7785F97D98548C7C8C928\",oauth_version=\"1.0\",oauth_token="
              "\"nnpp935s01sl7vtp\",oauth_signature=\"TXUkB%2B2aO12QWxVOpNsyPYQMX2g%3D\"");
    // The base string can still be read after the header was made. Finding the nonce directly
    // before the signature method proves the sorted order, which differs from the header's.
    EXPECT_NE(request.BaseString().find("oauth_nonce%3D5B11DD6C5FD7785F97D98548C7C8C928%26oauth_signature_method"),
              std::string::npos);
}

TEST(OAuthVectors, QuerySignedUploadWithItsOwnFields)
{
    // A query-signed PUT whose path field is not ASCII (checked with oauthlib).
    const TOAuthConsumer consumer("abcdefghijklmno", "pqrstuvwxyz0123", "");
    const TOAuthToken token("tok123", "sec456");
    TOAuthRequest request("PUT", "https://content.example.test/1/files_put",
                          Pinned("137131202", "E1DB6F0379E148A24BE84916D1457BD0"));
    // Sign comes after both AddParameter calls because path and root are part of what is signed; a
    // field added later would not be covered by the signature.
    request.AddOAuthParameters(consumer, &token);
    request.AddParameter("path", "scan 1 \xC3\xA4.jpg");
    request.AddParameter("root", "sandbox");
    request.Sign(hmac, consumer, &token);
    EXPECT_EQ(request.Signature(), "9kQPcBqDCURGljEnUf5PbCpdJkk%3D");
    // The name is escaped byte by byte: the two UTF-8 bytes C3 A4 become %C3%A4, and a space
    // becomes %20, not '+'.
    EXPECT_NE(request.SignedQuery().find("&path=scan%201%20%C3%A4.jpg&root=sandbox"), std::string::npos);
}

TEST(OAuthVectors, AccessTokenStepSignsTheVerifierWithTheRequestTokenSecret)
{
    const TOAuthConsumer consumer("ck", "cs", "");
    const TOAuthToken requestToken("rt", "rts");
    TOAuthRequest request("GET", "https://api.example.test/oauth/access_token", Pinned("1", "n"));
    request.AddOAuthParameters(consumer, &requestToken);
    // The '+' shows the two levels of escaping: it is %2B in the signed query and %252B in the
    // base string, where the '%' is itself escaped.
    request.AddParameter("oauth_verifier", "v+1");
    request.Sign(hmac, consumer, &requestToken);
    EXPECT_NE(request.BaseString().find("oauth_verifier%3Dv%252B1"), std::string::npos);
    EXPECT_NE(request.SignedQuery().find("&oauth_verifier=v%2B1"), std::string::npos);
    // Same base string and same token key, but no secret. A different result shows that the
    // request token's secret really enters the signing key.
    const TOAuthToken withoutSecret("rt", "");
    EXPECT_NE(hmac.ComputeSignature(request.BaseString(), consumer, &requestToken),
              hmac.ComputeSignature(request.BaseString(), consumer, &withoutSecret));
}

TEST(OAuthVectors, BaseStringURINormalisation)
{
    // Scheme and host are lowered while the path keeps its case and escapes; query and fragment
    // are dropped. A port goes only when it is the default of its own scheme, so 443 is removed
    // under https but kept under http. A missing path becomes "/", and the brackets of an IPv6
    // host stay.
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP://Example.COM:80/r%20v/X?id=123#frag", "http://example.com/r%20v/X"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
        {"https://api.example.test:443/a", "https://api.example.test/a"},
        {"http://api.example.test:443/a", "http://api.example.test:443/a"},
        {"https://localhost", "https://localhost/"},
        {"https://[::1]:8443/x", "https://[::1]:8443/x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BaseStringURI(in), out) << in;
}

TEST(OAuthVectors, NoncesAreRandomAndNewForEveryRequest)
{
    const TOAuthConsumer consumer("ck", "cs", "");
    const TOAuthToken token("t", "s");
    std::set<std::string> nonces;
    for (int i = 0; i < 3; ++i) {
        // No clock is passed, so the request uses its default source of timestamp and nonce
        // instead of pinned values.
        TOAuthRequest request("POST", "https://api.example.test/x");
        const std::string header = request.AuthorizationHeader(consumer, &token);
        // 13 is the length of the text searched for, including its opening quote, so the value
        // starts right at this position and runs to the next quote.
        const std::size_t at = header.find("oauth_nonce=\"") + 13;
        const std::string nonce = header.substr(at, header.find('"', at) - at);
        EXPECT_EQ(nonce.size(), 32u);
        EXPECT_EQ(nonce.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        nonces.insert(nonce);
    }
    // The set drops duplicates, so a size of 3 means that no two requests shared a nonce.
    EXPECT_EQ(nonces.size(), 3u);
    EXPECT_NE(OAuthNonce(), OAuthNonce());
}
