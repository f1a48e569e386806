// "Save to Google Drive", "Post to Twitter" and "Post to Facebook": each
// command starts the provider's authorisation in the browser and records it
// as pending; the provider's redirect to "/drive", "/twitter_callback" or
// "/fb" then signs in and uploads the pages chosen when the command was given.
#include "ShareCommands.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"
#include "cloud/share/ShareUpload.h"
#include "core/desktop/ShellOpen.h"

#include "cloud/Facebook.h"
#include "cloud/GoogleDrive.h"
#include "cloud/GoogleOAuth.h"
#include "cloud/RedirectEndpoint.h"
#include "cloud/Twitter.h"

#include <registry/Store.h>

#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace {

// The handler holds the job by reference, so it is valid only while that job exists. Each send
// makes its own, and whatever job.Progress returns goes back to the HTTP client unchanged.
http::ProgressHandler JobProgress(ShareJob& job)
{
    return [&job](const http::HttpProgress& progress) { return job.Progress(progress.sent, progress.sendTotal); };
}

void OpenInBrowser(const std::string& address)
{
    // The address arrives already percent-encoded. Parsing it as encoded keeps an escaped %26
    // inside a parameter value apart from the & that separates parameters.
    ShellOpen(QUrl::fromEncoded(QByteArray::fromStdString(address)));
}

// Called twice per share, once for the authorisation page and once for the redirect. The two
// clients share nothing, so what the second needs from the first must travel in the pending
// authorisation.
std::shared_ptr<cloud::TOAuth> MakeGoogle(const ShareSettings& settings)
{
    auto google = std::make_shared<cloud::TOAuth>(settings.http, settings.google);
    google->ClientID = settings.googleClientId;
    google->ClientSecret = settings.googleClientSecret;
    google->Scope = cloud::DriveFileScope;
    return google;
}

std::shared_ptr<cloud::TTwitter> MakeTwitter(const ShareSettings& settings)
{
    return std::make_shared<cloud::TTwitter>(
        settings.http, settings.twitter,
        cloud::TOAuthConsumer(settings.twitterConsumerKey, settings.twitterConsumerSecret,
                              settings.TwitterCallbackAddress()));
}

// Facebook's one HTTP client for the program's life: its cookies carry over
// from one photo to the next. Made again only when the CA bundle changes; a
// job still running keeps the one it started with.
std::shared_ptr<http::HttpClient> FacebookHttpClient(const http::HttpClientOptions& options)
{
    // Unlocked statics: the callers are the Facebook command and the "/fb" redirect work, both on
    // the GUI thread.
    static std::shared_ptr<http::HttpClient> client;
    static std::string caBundle;
    // The null test matters on the first call: with an empty CA bundle the strings are already
    // equal, and the comparison alone would return a null client.
    if (!client || caBundle != options.caBundle) {
        client = std::make_shared<http::HttpClient>(options);
        caBundle = options.caBundle;
    }
    return client;
}

// The Graph client together with the HTTP client it sends through.
struct FacebookSession {
    // Declared before api so that it is destroyed after it; api is constructed on a reference to
    // this client.
    std::shared_ptr<::http::HttpClient> http;
    cloud::FBApi api;
};

std::shared_ptr<FacebookSession> MakeFacebook(const ShareSettings& settings)
{
    auto http = FacebookHttpClient(settings.http);
    auto facebook = std::make_shared<FacebookSession>(FacebookSession{http, cloud::FBApi(*http, settings.facebook)});
    facebook->api.AppID = settings.facebookAppId;
    facebook->api.AppSecret = settings.facebookAppSecret;
    facebook->api.RedirectURI = settings.RedirectAddress("/fb");
    facebook->api.LoginScope = "publish_stream";
    return facebook;
}

}  // namespace

// Each redirect work builds a fresh client from the settings as they are then, and shares it
// between two closures: the sign-in leaves its tokens in the client and the sends use them. The
// sign-in therefore has to come first, which SignInThenUpload sees to.
void ShareCommands::RegisterOAuthRedirects()
{
    RegisterRedirectWork("/drive", QStringLiteral("Google Drive"), [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
        const ShareSettings settings = ShareSettings::Read();
        auto google = MakeGoogle(settings);
        google->AuthCode = redirect.target.Param("code").value_or("");
        // The exchange has to name the same redirect address as the authorisation page did, so
        // both take it from RedirectAddress("/drive").
        const std::string callback = settings.RedirectAddress("/drive");
        RunUploads(QStringLiteral("Google Drive"), redirect, reply,
                   [google, callback, verifier = redirect.authorisation.secret] {
                       google->RequestAccessToken(callback, verifier);
                   },
                   [google](ShareJob& job, const std::string& path, const std::string&) {
                       cloud::UploadToDrive(*google, path, JobProgress(job));
                   });
    });
    RegisterRedirectWork("/twitter_callback", QStringLiteral("Twitter"),
                         [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
                             auto twitter = MakeTwitter(ShareSettings::Read());
                             // Puts the request token and its secret, saved by PostToTwitter, into
                             // the new client; the exchange for an access token is signed with
                             // them.
                             twitter->OAuthTokenKey = redirect.authorisation.keyValue;
                             twitter->OAuthTokenSecret = redirect.authorisation.secret;
                             RunUploads(QStringLiteral("Twitter"), redirect, reply,
                                        [twitter, verifier = redirect.target.Param("oauth_verifier").value_or("")] {
                                            twitter->GetAccessToken(verifier);
                                        },
                                        [twitter](ShareJob& job, const std::string& path, const std::string& name) {
                                            twitter->PostStatusWithMedia(name, path,
                                                                         cloud::TTwitterOutputFormatType::json,
                                                                         JobProgress(job));
                                        });
                         });
    RegisterRedirectWork("/fb", QStringLiteral("Facebook"), [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
        auto facebook = MakeFacebook(ShareSettings::Read());
        // The sign-in fills this string later, on the job's thread. Both closures share it through
        // the pointer; a string captured by value would stay empty in the sending one.
        auto token = std::make_shared<std::string>();
        RunUploads(QStringLiteral("Facebook"), redirect, reply,
                   [facebook, token, code = redirect.target.Param("code").value_or("")] {
                       *token = facebook->api.ExchangeCode(code);
                   },
                   [facebook, token](ShareJob& job, const std::string& path, const std::string& name) {
                       facebook->api.UploadPhoto(*token, path, name, JobProgress(job));
                   });
    });
}

// The redirect is only borrowed for this call, so its files and authorisation are copied into the
// closures. The outcome is shared: the job writes it off the GUI thread, and the finishing closure
// reads it afterwards.
void ShareCommands::RunUploads(const QString& provider, const cloud::Redirect& redirect,
                               std::shared_ptr<cloud::RedirectReply> reply, std::function<void()> signIn,
                               std::function<void(ShareJob&, const std::string&, const std::string&)> send)
{
    auto outcome = std::make_shared<UploadOutcome>();
    runner_->Run(
        [outcome, signIn, send, files = redirect.authorisation.files](ShareJob& job) {
            *outcome = SignInThenUpload(job, signIn, files, [&](const std::string& path, const std::string& name) {
                send(job, path, name);
            });
        },
        [this, provider, outcome, reply, authorisation = redirect.authorisation] {
            // A refusal that keeps the sign-in pending has already been answered in the browser;
            // reporting it as well would tell the user and answer the same redirect twice.
            if (!KeepSignInAfterRefusal(provider, *outcome, authorisation, reply))
                ReportUpload(provider, *outcome, reply);
        });
}

// The credentials hold references to strings of the caller's settings, which must outlive the
// call. BeginShare comes last, so that a return of nothing never leaves a share running.
std::optional<std::vector<std::string>> ShareCommands::StartSharingWith(const QString& provider, const ShareCredential& key,
                                                                        const ShareCredential& secret)
{
    auto files = StartSharing();
    if (files && (key.value.empty() || secret.value.empty())) {
        QWidget& owner = host_.SharingOwner();
        // All four texts go into a single arg call, which substitutes in one pass: a %2 occurring
        // in the file path stays as it is.
        QMessageBox::warning(
            &owner, owner.windowTitle(),
            tr("Sharing with %1 needs the application's key and secret, which are not part of the program. Write them "
               "as the string values %2 and %3 into the settings file %4, as the \"Sharing\" section of the README "
               "explains.")
                .arg(provider, QLatin1String(key.name), QLatin1String(secret.name), registry::Store::defaultFilePath()));
        return std::nullopt;
    }
    if (files)
        BeginShare(provider);
    return files;
}

void ShareCommands::SaveToGoogleDrive()
{
    const ShareSettings settings = ShareSettings::Read();
    const auto files = StartSharingWith(QStringLiteral("Google Drive"), {"GoogleClientID", settings.googleClientId},
                                        {"GoogleClientSecret", settings.googleClientSecret});
    if (!files)
        return;
    // The provider sends this random value back in the redirect's "state" parameter, which is how
    // the redirect is matched to this command.
    const std::string state = cloud::RandomState();
    const cloud::PkcePair pkce = cloud::MakePkcePair();
    // Recorded before the browser opens, so that the redirect finds it. The PKCE verifier stays
    // here as the secret, and only the challenge derived from it goes into the address; the
    // "/drive" work later presents the verifier.
    AwaitSignIn(QStringLiteral("Google Drive"), {"/drive", "state", state, pkce.verifier, *files});
    OpenInBrowser(MakeGoogle(settings)->GetAuthorizationURL(settings.RedirectAddress("/drive"), state, pkce.challenge));
}

void ShareCommands::PostToFacebook()
{
    const ShareSettings settings = ShareSettings::Read();
    const auto files = StartSharingWith(QStringLiteral("Facebook"), {"FacebookAppID", settings.facebookAppId},
                                        {"FacebookAppSecret", settings.facebookAppSecret});
    if (!files)
        return;
    const std::string state = cloud::RandomState();
    // The secret is left empty: the Facebook sign-in uses no PKCE, and the "/fb" work reads only
    // the code and the files.
    AwaitSignIn(QStringLiteral("Facebook"), {"/fb", "state", state, {}, *files});
    OpenInBrowser(MakeFacebook(settings)->api.LoginURL(state));
}

void ShareCommands::PostToTwitter()
{
    const ShareSettings settings = ShareSettings::Read();
    const auto files = StartSharingWith(QStringLiteral("Twitter"), {"TwitterConsumerKey", settings.twitterConsumerKey},
                                        {"TwitterConsumerSecret", settings.twitterConsumerSecret});
    if (!files)
        return;
    // The request token comes from the provider: asked for off the GUI thread.
    auto twitter = MakeTwitter(settings);
    auto outcome = std::make_shared<UploadOutcome>();
    // This job only signs in: with no files there is nothing to send, so the empty send function
    // is not needed. The share already counts as running, and the pages are copied into the second
    // closure because the local list ends with this method.
    runner_->Run(
        [twitter, outcome](ShareJob& job) {
            *outcome = SignInThenUpload(job, [&] { twitter->GetRequestToken(); }, {}, {});
        },
        [this, twitter, outcome, files = *files] {
            // No redirect has come yet, so there is no reply to pass. Reporting is still required,
            // as the share began in StartSharingWith.
            if (outcome->failure != UploadOutcome::Failure::None)
                return ReportUpload(QStringLiteral("Twitter"), *outcome);
            // The request token takes the place of a random state: Twitter returns it as
            // "oauth_token". Its secret is kept for the "/twitter_callback" work.
            AwaitSignIn(QStringLiteral("Twitter"),
                        {"/twitter_callback", "oauth_token", twitter->OAuthTokenKey, twitter->OAuthTokenSecret, files});
            OpenInBrowser(twitter->AuthorizeURL(twitter->OAuthTokenKey));
        });
}
