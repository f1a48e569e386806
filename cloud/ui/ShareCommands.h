#pragma once
// The sharing commands of the main window: "Save to Dropbox", "Save to Google
// Drive", "Post to Twitter" and "Post to Facebook", the loopback endpoint that
// receives the browser after a provider's authorisation, and the state of the
// one share that runs. The window gives them what they need through
// SharingHost; their texts are the main window's (context Tfrm_Main).
#include "SharingHost.h"

#include "cloud/RedirectEndpoint.h"
#include "cloud/share/DropboxAuthorisationWaiter.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMessageBox;
class ShareJob;
class ShareRunner;
struct UploadOutcome;
namespace cloud {
class Dropbox;
}

class ShareCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Tfrm_Main)

public:
    ShareCommands(SharingHost& host, QObject* parent);
    ~ShareCommands() override;

    void SaveToDropbox();
    void SaveToGoogleDrive();
    void PostToTwitter();
    void PostToFacebook();
    // The status line's Cancel: cancels the running upload, or gives up the
    // sign-in awaited in the browser.
    void Cancel();
    // Stops the redirect endpoint (answering a waiting redirect) and the upload jobs.
    void Stop();

    // One share at a time: from the command to its result the share commands
    // are disabled; while the provider's page is open in the browser the status
    // line says so and offers Cancel.
    bool Running() const;
    // Runs sharing jobs off the GUI thread.
    ShareRunner& Runner() { return *runner_; }
    cloud::PendingAuthorisations& PendingAuthorisations() { return pending_; }

private:
    // The work of a provider's redirect path ("/drive"), run on the GUI thread
    // for a redirect that answers one of the program's pending authorisations.
    using RedirectWork = std::function<void(const cloud::Redirect&, std::shared_ptr<cloud::RedirectReply>)>;
    struct Work {
        QString provider;
        RedirectWork work;
    };
    struct ShareCredential {
        const char* name;  // the settings value that holds it
        const std::string& value;
    };

    void ReceiveRedirect(const cloud::Redirect& redirect, const std::shared_ptr<cloud::RedirectReply>& reply);
    void RegisterRedirectWork(const std::string& path, const QString& provider, RedirectWork work);
    void RegisterOAuthRedirects();
    // The common start of every sharing command: the redirect endpoint listens,
    // a page is selected and no caption is being edited. The selected pages'
    // final files in list order, frozen now; nothing when the command stops.
    std::optional<std::vector<std::string>> StartSharing();
    // StartSharing for a provider whose application key and secret must be set;
    // nothing, after telling the user where they go, when either is empty.
    // The share runs from then on.
    std::optional<std::vector<std::string>> StartSharingWith(const QString& provider, const ShareCredential& key,
                                                             const ShareCredential& secret);
    void BeginShare(const QString& provider);
    void AwaitSignIn(const QString& provider, cloud::PendingAuthorisation authorisation);
    void EndShare();
    void ShowShareState();
    // On the upload's thread: opens the authorisation page and waits for the
    // redirect or the user's answer in a box.
    bool AwaitDropboxAuthorisation(ShareJob& job, const std::string& page, const std::string& requestToken);
    // `authorisation`: the redirect's, when the upload follows one.
    void DropboxUpload(std::shared_ptr<cloud::Dropbox> client, std::vector<std::string> files,
                       std::shared_ptr<cloud::RedirectReply> reply,
                       std::optional<cloud::PendingAuthorisation> authorisation);
    // Signs in, then sends each file of the redirect's authorisation, off the GUI
    // thread; the outcome is reported to the user and the browser.
    void RunUploads(const QString& provider, const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply,
                    std::function<void()> signIn,
                    std::function<void(ShareJob&, const std::string& path, const std::string& name)> send);
    // A refused exchange may come from a forged redirect carrying the genuine
    // state: the sign-in stays pending, the refusal is logged and told only to
    // the browser. True when the outcome was such a refusal.
    bool KeepSignInAfterRefusal(const QString& provider, const UploadOutcome& outcome,
                                const cloud::PendingAuthorisation& authorisation,
                                const std::shared_ptr<cloud::RedirectReply>& reply);
    // Tells the user how an upload to `provider` ended ("Upload complete" with
    // the count, or what failed) and answers the browser's redirect, if any.
    void ReportUpload(const QString& provider, const UploadOutcome& outcome,
                      const std::shared_ptr<cloud::RedirectReply>& reply = {});
    // A sign-in the user declined at the provider, or answered too late.
    void ReportSignInEnd(const QString& provider, const cloud::Redirect& redirect,
                         const std::shared_ptr<cloud::RedirectReply>& reply);
    void ShowShareResult(const QString& provider, const QString& problem, const QString& success,
                         const std::shared_ptr<cloud::RedirectReply>& reply);

    SharingHost& host_;
    ShareRunner* runner_ = nullptr;
    cloud::PendingAuthorisations pending_;
    std::map<std::string, Work> work_;  // by redirect path
    DropboxAuthorisationWaiter dropboxWaiter_{pending_};
    // The boxes of the Dropbox authorisations an upload waits for, by request token (GUI thread only).
    std::map<std::string, QPointer<QMessageBox>> dropboxBoxes_;
    std::unique_ptr<cloud::RedirectEndpoint> endpoint_;
    QString provider_;  // of the share that runs; empty when none runs
    std::optional<cloud::PendingAuthorisation> signIn_;  // awaited in the browser
    bool answerAwaited_ = false;  // a page is all sent; its answer has not come
};
