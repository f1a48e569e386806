#pragma once
// The sharing services' settings: the redirect endpoint's port, the CA bundle,
// each provider's addresses (defaults are the providers' own) and application
// credentials (empty by default: they belong to the deployment, never to code),
// and where the protected tokens are kept.
#include "cloud/Dropbox.h"
#include "cloud/Facebook.h"
#include "cloud/GoogleOAuth.h"
#include <http/HttpClient.h>
#include "cloud/Twitter.h"

#include <QString>

struct ShareSettings {
    int port = 31240;
    ::http::HttpClientOptions http;  // CA bundle from "CABundle"
    cloud::DropboxAddresses dropbox;
    std::string dropboxAppKey, dropboxAppSecret;
    cloud::GoogleAddresses google;
    std::string googleClientId, googleClientSecret;
    cloud::TwitterAddresses twitter;
    std::string twitterConsumerKey, twitterConsumerSecret;
    cloud::FacebookAddresses facebook;
    std::string facebookAppId, facebookAppSecret;

    static ShareSettings Read();

    // The address the provider sends the browser back to for `path` ("/dropbox").
    std::string RedirectAddress(const char* path) const;
    // Twitter's callback, registered with the provider under the IPv4 loopback address.
    std::string TwitterCallbackAddress() const;
};

// The ini file of the protected tokens and the user's key that protects them.
QString SharingIniPath();
QString SharingKeyPath();
