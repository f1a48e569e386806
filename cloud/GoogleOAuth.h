#pragma once
// Google's OAuth 2.0 authorisation-code flow for installed programs, with a
// state value and PKCE (S256), and Bearer-authorised requests to its APIs.
#include <http/HttpClient.h>

#include <string>

namespace cloud {

// The provider's hosts (settings; these are the defaults).
struct GoogleAddresses {
    std::string accounts = "https://accounts.google.com";
    std::string api = "https://www.googleapis.com";
};

// The Drive permission for the files the program itself makes.
inline constexpr const char* DriveFileScope = "https://www.googleapis.com/auth/drive.file";

// RFC 7636: a random verifier kept by the program, its S256 challenge sent with the authorisation.
struct PkcePair {
    std::string verifier;
    std::string challenge;
};
PkcePair MakePkcePair();
std::string PkceChallenge(const std::string& verifier);

class TOAuth {
public:
    TOAuth(http::HttpClientOptions options, GoogleAddresses addresses);

    std::string ClientID, ClientSecret, Scope;
    std::string AuthCode;
    std::string AccessToken, ExpiresIn, RefreshToken;

    const GoogleAddresses& Addresses() const { return addresses_; }

    // The authorisation page: client_id, redirect_uri, scope, response_type=code,
    // state, code_challenge and code_challenge_method=S256, every value encoded.
    std::string GetAuthorizationURL(const std::string& redirectURI, const std::string& state,
                                    const std::string& codeChallenge) const;

    // Exchanges AuthCode (with the PKCE verifier) for the tokens and returns
    // AccessToken. Throws ServiceError on an error status or a reply without an access token.
    std::string RequestAccessToken(const std::string& redirectURI, const std::string& codeVerifier);

    // Sends a request with "Authorization: Bearer <AccessToken>" (none while the
    // token is empty); returns the reply body or throws ServiceError.
    std::string SendRequest(const std::string& method, const std::string& url,
                            std::shared_ptr<http::RequestBody> body, const http::ProgressHandler& progress = {});

private:
    http::HttpClient http_;
    GoogleAddresses addresses_;
};

} // namespace cloud
