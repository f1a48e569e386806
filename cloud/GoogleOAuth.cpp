/*
 * Runs Google's authorisation-code flow with PKCE and sends requests that carry the resulting
 * token. The caller makes a verifier and challenge, opens the authorisation address with the
 * challenge, stores the returned code in AuthCode, then exchanges it together with the verifier.
 * The exchange fills AccessToken, which later requests pick up by themselves.
 */
#include "cloud/GoogleOAuth.h"

#include "cloud/OAuthCrypto.h"
#include "cloud/OAuthEncoding.h"
#include "cloud/OAuthService.h"

namespace cloud {

std::string PkceChallenge(const std::string& verifier)
{
    // The hash runs over the verifier's text, not over the random bytes it was encoded from, as
    // S256 requires.
    return Base64UrlEncode(Sha256(verifier));
}

PkcePair MakePkcePair()
{
    // 32 random bytes give a 43-character verifier, the shortest RFC 7636 allows.
    std::string verifier = Base64UrlEncode(RandomBytes(32));
    // Must be computed before the verifier is moved into the result.
    std::string challenge = PkceChallenge(verifier);
    return {std::move(verifier), std::move(challenge)};
}

TOAuth::TOAuth(http::HttpClientOptions options, GoogleAddresses addresses)
    : http_(std::move(options)), addresses_(std::move(addresses))
{
}

std::string TOAuth::GetAuthorizationURL(const std::string& redirectURI, const std::string& state,
                                        const std::string& codeChallenge) const
{
    return addresses_.accounts + "/o/oauth2/auth?" +
           FormEncode({{"client_id", ClientID},
                       {"redirect_uri", redirectURI},
                       {"scope", Scope},
                       {"response_type", "code"},
                       {"state", state},
                       {"code_challenge", codeChallenge},
                       {"code_challenge_method", "S256"}});
}

std::string TOAuth::RequestAccessToken(const std::string& redirectURI, const std::string& codeVerifier)
{
    // The redirect URI must equal the one given to GetAuthorizationURL, and the verifier must
    // belong to the challenge sent there, or the provider rejects the code.
    const std::string form = FormEncode({{"client_id", ClientID},
                                         {"client_secret", ClientSecret},
                                         {"code", AuthCode},
                                         {"redirect_uri", redirectURI},
                                         {"grant_type", "authorization_code"},
                                         {"code_verifier", codeVerifier}});
    const std::string reply =
        SendRequest("POST", addresses_.accounts + "/o/oauth2/token",
                    std::make_shared<http::BytesBody>(form, "application/x-www-form-urlencoded"));
    // Throws before assigning when the token is missing, so the earlier three values then stay
    // untouched.
    AccessToken = RequiredJsonMember(reply, "access_token");
    ExpiresIn = JsonFieldValue(reply, "expires_in").value_or("");
    // A reply without a refresh token empties the stored one rather than keeping it.
    RefreshToken = JsonFieldValue(reply, "refresh_token").value_or("");
    return AccessToken;
}

std::string TOAuth::SendRequest(const std::string& method, const std::string& url,
                                std::shared_ptr<http::RequestBody> body, const http::ProgressHandler& progress)
{
    http::HttpRequest request{method, url, {}, std::move(body)};
    if (!AccessToken.empty())
        request.headers.emplace_back("Authorization", "Bearer " + AccessToken);
    return SendServiceRequest(http_, request, progress).body;
}

} // namespace cloud
