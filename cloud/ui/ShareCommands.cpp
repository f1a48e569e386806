// The sharing commands: the loopback endpoint that receives the browser after
// a provider's authorisation, the jobs that upload the selected pages off the
// GUI thread, and Dropbox end to end. The other providers plug in through
// StartSharing, PendingAuthorisations, RegisterRedirectWork and ReportUpload.
#include "ShareCommands.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"
#include "cloud/share/ShareUpload.h"

#include "cloud/Dropbox.h"
#include "cloud/TokenStore.h"

#include <scankit/Log.h>

#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace {

const std::string kDropboxSection = "Dropbox";

// Builds a new store for each use, which reads the file again, so a caller works on what is stored
// now and not on a copy from before the user's trip to the browser.
cloud::ProtectedIni TokenStore()
{
    return cloud::ProtectedIni(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
}

// The tokens are left for the caller: SaveToDropbox fills in the stored access pair, the redirect
// work the pending request pair. DropboxUpload later tells the two cases apart by whether Token is
// empty.
cloud::Dropbox MakeDropbox(const ShareSettings& settings)
{
    cloud::Dropbox client(settings.http, settings.dropbox);
    client.AppKey = settings.dropboxAppKey;
    client.AppSecret = settings.dropboxAppSecret;
    client.SandboxRoot = true;
    client.CallbackUrl = settings.RedirectAddress("/dropbox");
    return client;
}

}  // namespace

ShareCommands::ShareCommands(SharingHost& host, QObject* parent)
    : QObject(parent), host_(host), runner_(new ShareRunner(this))
{
    http::SetHttpLog([](std::string_view line) { scankit::WriteLog(line); });
    // The endpoint is only made here; StartSharing starts it. The redirect is captured by copy and
    // the reply by shared pointer, because the queued call runs after the handler has returned.
    endpoint_ = std::make_unique<cloud::RedirectEndpoint>(
        pending_, [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
            // On a connection thread: the work belongs to the GUI thread.
            QMetaObject::invokeMethod(
                this, [this, redirect, reply] { ReceiveRedirect(redirect, reply); }, Qt::QueuedConnection);
        });
    connect(runner_, &ShareRunner::progress, this, [this](qint64 done, qint64 total) {
        // Once a page is all sent only its answer is awaited: no bar standing at 100 %.
        answerAwaited_ = total > 0 && done >= total;
        // The bar counts in thousandths: 512 of 2048 bytes gives 250. A finished page gives -1,
        // and an unknown total of 0 gives 0, which also avoids dividing by it.
        host_.ShowShareProgress(answerAwaited_ ? -1 : total > 0 ? int(done * 1000 / total) : 0);
        ShowShareState();
    });
    // The runner emits false before it calls the completion, so the bar and the waiting flag are
    // already reset when a result box opens or the next job is queued.
    connect(runner_, &ShareRunner::busyChanged, this, [this](bool busy) {
        if (!busy) {
            answerAwaited_ = false;
            host_.ShowShareProgress(0);
        }
        ShowShareState();
    });
    RegisterRedirectWork("/dropbox", QStringLiteral("Dropbox"),
                         [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
                             // The settings are read again because they may have changed while the
                             // user was in the browser. Token stays empty, which makes
                             // DropboxUpload exchange the request token first.
                             auto client = std::make_shared<cloud::Dropbox>(MakeDropbox(ShareSettings::Read()));
                             client->RequestToken = redirect.authorisation.keyValue;
                             client->RequestTokenSecret = redirect.authorisation.secret;
                             // The authorisation goes along as well, so that a refused exchange
                             // can be put back among the pending ones.
                             DropboxUpload(client, redirect.authorisation.files, reply, redirect.authorisation);
                         });
    RegisterOAuthRedirects();
}

ShareCommands::~ShareCommands() = default;

// Runs on the GUI thread and settles who owns a redirect. Every branch either finishes the reply
// or passes it on to code that has to, since the browser is waiting for it.
void ShareCommands::ReceiveRedirect(const cloud::Redirect& redirect, const std::shared_ptr<cloud::RedirectReply>& reply)
{
    const auto work = work_.find(redirect.authorisation.path);
    // The waiter is asked first because its waits share the path "/dropbox" with the ordinary
    // sign-in. Asked later, a redirect that a running upload is blocked on would start a second
    // upload.
    if (dropboxWaiter_.Redirected(redirect))
        reply->Finish(cloud::RedirectOutcome::Ok());
    else if (work == work_.end())
        reply->Finish(cloud::RedirectOutcome::Failed({}));
    else if (redirect.kind != cloud::RedirectKind::Answer)
        ReportSignInEnd(work->second.provider, redirect, reply);
    else
        work->second.work(redirect, reply);
}

// Blocks until the running job returns, and jobs given to the runner afterwards are dropped. An
// upload waiting for an authorisation does not hold this up for long: its wait looks for a cancel
// every tenth of a second and does not need the box to be answered.
void ShareCommands::Stop()
{
    endpoint_->Stop();
    runner_->Shutdown();
}

void ShareCommands::RegisterRedirectWork(const std::string& path, const QString& provider, RedirectWork work)
{
    // Registering a path again replaces its earlier work.
    work_[path] = {provider, std::move(work)};
}

// On the upload's thread: opens the authorisation page and waits for the redirect
// or the user's answer in a box, which is needed only when no redirect comes.
bool ShareCommands::AwaitDropboxAuthorisation(ShareJob& job, const std::string& page, const std::string& requestToken)
{
    // Must come before the box and the browser are opened: Decide ignores a token it does not
    // know, so an answer given before Begin would be lost and the wait would go on.
    dropboxWaiter_.Begin(requestToken);
    // Widgets belong to the GUI thread, so the worker only posts this and goes on to wait. The
    // page and the token are captured by copy because the call may run late.
    QMetaObject::invokeMethod(
        this,
        [this, page, requestToken] {
            auto* box = new QMessageBox(QMessageBox::Information, tr("Uploading to %1").arg(QStringLiteral("Dropbox")),
                                        tr("Click OK when ready or Cancel to abort"),
                                        QMessageBox::Ok | QMessageBox::Cancel, &host_.SharingOwner());
            box->setObjectName(QStringLiteral("DropboxAuthorizeBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            // Closing the box from the code after the wait lands here too, with a result other
            // than Ok. The wait has ended by then, so Decide ignores it.
            connect(box, &QMessageBox::finished, box, [this, requestToken](int result) {
                dropboxWaiter_.Decide(requestToken, result == QMessageBox::Ok);
            });
            dropboxBoxes_[requestToken] = box;
            // Opens without blocking, so the browser is started right after it and the GUI thread
            // goes on handling redirects.
            box->open();
            host_.OpenInBrowser(QUrl::fromEncoded(QByteArray::fromStdString(page)));
        },
        Qt::QueuedConnection);
    // A cancelled job ends the wait with false, just as the user's Cancel in the box does.
    const bool authorised = dropboxWaiter_.Await(requestToken, [&job] { return job.Cancelled(); });
    // Called from the worker, so this is queued as well. Posted calls arrive in order, so it runs
    // after the one that opened the box, even when a cancel ends the wait at once.
    QMetaObject::invokeMethod(this, [this, requestToken] {
        const auto box = dropboxBoxes_.find(requestToken);
        if (box == dropboxBoxes_.end())
            return;
        // The box deletes itself on closing, so it may be gone already when the user answered in
        // it.
        if (box->second)
            box->second->close();
        dropboxBoxes_.erase(box);
    });
    return authorised;
}

// Returns true when the sign-in was refused and has been dealt with here; the caller must then
// neither change the stored tokens nor report an end. With any other failure it returns false and
// leaves the reply unfinished for the caller.
bool ShareCommands::KeepSignInAfterRefusal(const QString& provider, const UploadOutcome& outcome,
                                           const cloud::PendingAuthorisation& authorisation,
                                           const std::shared_ptr<cloud::RedirectReply>& reply)
{
    if (outcome.failure != UploadOutcome::Failure::SignIn)
        return false;
    // Pending again, so a later redirect with the same token can still complete the share. The
    // provider and the sign-in are not cleared either, which keeps the window showing that it
    // waits.
    pending_.Add(authorisation);
    const QString refused = tr("%1 refused the sign-in: %2").arg(provider, outcome.reason);
    // The line contains the provider's own words, so it passes through RedactForLog before it is
    // written.
    scankit::WriteLog(http::RedactForLog(provider.toStdString() + " refused a sign-in; still waiting for it: " +
                                         outcome.reason.toStdString()));
    if (reply)
        reply->Finish(cloud::RedirectOutcome::Failed(refused.toStdString()));
    ShowShareState();
    return true;
}

// The provider's name doubles as the flag for a share in progress: BeginShare and AwaitSignIn set
// it and EndShare clears it, so a share must not begin with an empty name.
bool ShareCommands::Running() const { return !provider_.isEmpty(); }

void ShareCommands::BeginShare(const QString& provider)
{
    provider_ = provider;
    ShowShareState();
}

void ShareCommands::AwaitSignIn(const QString& provider, cloud::PendingAuthorisation authorisation)
{
    provider_ = provider;
    // This copy is what Cancel later uses to withdraw the sign-in, and it has to be made before
    // the original is moved into the pending list.
    signIn_ = authorisation;
    pending_.Add(std::move(authorisation));
    ShowShareState();
}

void ShareCommands::EndShare()
{
    provider_.clear();
    signIn_.reset();
    ShowShareState();
}

// With a job running this only asks it to stop; its completion reports the result and ends the
// share. With no job there is no completion to wait for, so the pending sign-in is withdrawn and
// the share ends here.
void ShareCommands::Cancel()
{
    if (runner_->Busy())
        return runner_->Cancel();
    if (const auto& signIn = signIn_)
        pending_.Take({signIn->path, {{signIn->keyName, signIn->keyValue}}});
    EndShare();
}

// `signIn_` can still be set while the job after a redirect runs, so the busy state decides first:
// the browser text appears only when nothing runs, and the answer text only once a page has been
// sent whole.
void ShareCommands::ShowShareState()
{
    const bool busy = runner_->Busy();
    QString state;
    if (busy && answerAwaited_)
        state = tr("Sent to %1, waiting for its answer…").arg(provider_);
    else if (!busy && signIn_)
        state = tr("Waiting for the sign-in at %1 in the browser…").arg(provider_);
    // While the browser is open there is no progress to show, and the words need the room.
    host_.ShowShareState(state, busy || signIn_, busy || !signIn_);
}

// Gives the pages to share, or nothing when the endpoint does not listen or no page is selected.
// The port is read for each share, so a changed setting is used the next time.
std::optional<std::vector<std::string>> ShareCommands::StartSharing()
{
    const int port = ShareSettings::Read().port;
    try {
        endpoint_->Start(port);
    } catch (const cloud::EndpointError& error) {
        QWidget& owner = host_.SharingOwner();
        QMessageBox::warning(&owner, owner.windowTitle(),
                             tr("The web service's answer cannot be received: port %1 on this computer is used by "
                                "another program.").arg(error.Port()));
    }
    std::vector<std::string> files = host_.PagesToShare();
    // A port that could not be opened was reported above and ends the share here, without a second
    // message.
    if (!endpoint_->IsListening() || files.empty())
        return std::nullopt;
    return files;
}

// Takes one of two ways. With a stored access pair the upload starts at once; without one a first
// job fetches a request token, the browser opens, and the upload follows later from the redirect
// work registered in the constructor.
void ShareCommands::SaveToDropbox()
{
    const ShareSettings settings = ShareSettings::Read();
    const auto files = StartSharingWith(QStringLiteral("Dropbox"), {"DropboxAppKey", settings.dropboxAppKey},
                                        {"DropboxAppSecret", settings.dropboxAppSecret});
    if (!files)
        return;
    auto client = std::make_shared<cloud::Dropbox>(MakeDropbox(settings));
    const cloud::ProtectedIni store = TokenStore();
    client->Token = store.Value(kDropboxSection, "Token");
    client->TokenSecret = store.Value(kDropboxSection, "TokenSecret");
    // Signing needs both halves, so a single stored one counts as not signed in. The two empty
    // arguments say that no browser waits for a reply and that there is no pending sign-in to
    // keep.
    if (!client->Token.empty() && !client->TokenSecret.empty())
        return DropboxUpload(client, *files, {}, {});
    // Sign in first: the upload follows the provider's redirect to "/dropbox".
    auto page = std::make_shared<std::string>();
    // Shared by the work and its completion. The worker writes and the GUI thread reads only after
    // the work has returned, so no lock is needed.
    auto outcome = std::make_shared<UploadOutcome>();
    const std::string callback = settings.RedirectAddress("/dropbox");
    // The file list is empty, so SignInThenUpload performs the sign-in step alone and sorts its
    // failures the same way as those of an upload.
    runner_->Run(
        [client, page, outcome, callback](ShareJob& job) {
            *outcome = SignInThenUpload(job, [&] { *page = client->GetRequestToken(callback); }, {}, {});
        },
        [this, client, page, outcome, files = *files] {
            if (outcome->failure != UploadOutcome::Failure::None)
                return ReportUpload(QStringLiteral("Dropbox"), *outcome);
            // These two entries last until the exchange: DropboxUpload removes them when it is
            // over, unless a refused sign-in is kept waiting.
            cloud::ProtectedIni store = TokenStore();
            store.SetValue(kDropboxSection, "RequestToken", client->RequestToken);
            store.SetValue(kDropboxSection, "RequestTokenSecret", client->RequestTokenSecret);
            store.Save();
            // Has to come before the browser opens, or a quick redirect would find no pending
            // sign-in to match. The files travel with it, so the pages chosen now are the ones
            // uploaded later, whatever is selected then.
            AwaitSignIn(QStringLiteral("Dropbox"),
                        {"/dropbox", "oauth_token", client->RequestToken, client->RequestTokenSecret, files});
            host_.OpenInBrowser(QUrl::fromEncoded(QByteArray::fromStdString(*page)));
        });
}

// Uploads with the stored access token pair or, for a redirect, after
// exchanging the pending request token for one; the pair is stored afterwards
// and the used request token cleared.
void ShareCommands::DropboxUpload(std::shared_ptr<cloud::Dropbox> client, std::vector<std::string> files,
                                  std::shared_ptr<cloud::RedirectReply> reply,
                                  std::optional<cloud::PendingAuthorisation> authorisation)
{
    auto outcome = std::make_shared<UploadOutcome>();
    // Decided before the job is queued: the exchange changes the client's token, and the
    // completion still has to know which case this was.
    const bool exchange = client->Token.empty();
    runner_->Run(
        [this, client, outcome, files = std::move(files), exchange](ShareJob& job) {
            // The two callbacks hold a reference to the job, which exists only while this work
            // runs, so both are cleared again at the end; the client itself lives on in the
            // completion.
            client->OnUploadProgress = [&job](std::int64_t done, std::int64_t total) { return job.Progress(done, total); };
            client->OnAuthorize = [this, &job](const std::string& page, const std::string& requestToken) {
                return AwaitDropboxAuthorisation(job, page, requestToken);
            };
            // An empty function makes SignInThenUpload skip the sign-in step and go straight to
            // the files.
            const std::function<void()> signIn = exchange ? std::function<void()>([&] { client->GetAccessToken(); }) : nullptr;
            *outcome = SignInThenUpload(job, signIn, files, [&](const std::string& path, const std::string& name) {
                client->Upload(path, name);
            });
            client->OnUploadProgress = nullptr;
            client->OnAuthorize = nullptr;
        },
        [this, client, outcome, reply, exchange, authorisation] {
            // The request token stays stored while its sign-in is kept waiting.
            if (authorisation && KeepSignInAfterRefusal(QStringLiteral("Dropbox"), *outcome, *authorisation, reply))
                return;
            cloud::ProtectedIni store = TokenStore();
            if (exchange) {
                store.Remove(kDropboxSection, "RequestToken");
                store.Remove(kDropboxSection, "RequestTokenSecret");
            }
            // What the client holds after the job decides, not how the upload ended. When the
            // exchange works and the second file then fails, the new access pair is still stored
            // and the next share needs no sign-in; an incomplete pair removes the stored one.
            if (client->Token.empty() || client->TokenSecret.empty()) {
                store.Remove(kDropboxSection, "Token");
                store.Remove(kDropboxSection, "TokenSecret");
            } else {
                store.SetValue(kDropboxSection, "Token", client->Token);
                store.SetValue(kDropboxSection, "TokenSecret", client->TokenSecret);
            }
            store.Save();
            // Comes after saving because the report opens a message box and returns only when the
            // user closes it; the tokens are stored by then.
            ReportUpload(QStringLiteral("Dropbox"), *outcome, reply);
        });
}

// Turns the outcome into one text. An empty `problem` stands for success, and otherwise the count
// of uploaded pages is added below it, so the user knows how far a failed share got.
void ShareCommands::ReportUpload(const QString& provider, const UploadOutcome& outcome,
                                 const std::shared_ptr<cloud::RedirectReply>& reply)
{
    // Two pages stored and a third left without an answer read "Pages uploaded: 2, sent but not
    // confirmed: 1".
    const QString uploaded = outcome.unconfirmed == 0
                                 ? tr("Pages uploaded: %1").arg(outcome.uploaded)
                                 : tr("Pages uploaded: %1, sent but not confirmed: %2")
                                       .arg(outcome.uploaded)
                                       .arg(outcome.unconfirmed);
    const QString notSent = tr("The pages after it were not sent.");
    QString problem;
    switch (outcome.failure) {
    case UploadOutcome::Failure::None:
        break;
    case UploadOutcome::Failure::Cancelled:
        problem = tr("The upload was cancelled.");
        break;
    case UploadOutcome::Failure::NotAuthorised:
        problem = tr("%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign "
                     "in.").arg(provider);
        break;
    case UploadOutcome::Failure::Certificate:
        // Both texts go into one arg call, which fills the places in a single pass. With chained
        // calls, a "%2" inside an inserted text would itself be taken for a place.
        problem = tr("The secure connection to %1 was refused: its certificate is not trusted (%2).")
                      .arg(provider, outcome.reason);
        break;
    case UploadOutcome::Failure::SignIn:
        problem = tr("%1 refused the sign-in: %2").arg(provider, outcome.reason);
        break;
    case UploadOutcome::Failure::File:
        problem = tr("%1 could not be uploaded to %2: %3").arg(outcome.file, provider, outcome.reason) + QLatin1Char('\n') +
                  notSent;
        break;
    case UploadOutcome::Failure::AuthorisationCancelled:
        problem = tr("Authorization cancelled by user");
        break;
    case UploadOutcome::Failure::TimedOut:
        problem = tr("%1 did not answer in time.").arg(provider);
        break;
    case UploadOutcome::Failure::Unreachable:
        problem = tr("The connection to %1 failed.").arg(provider);
        break;
    case UploadOutcome::Failure::Unconfirmed:
        // This case can carry a cancel as well, so the text may already have a first line, and the
        // next statement appends to it instead of assigning.
        if (outcome.cancelled)
            problem = tr("The upload was cancelled.") + QLatin1Char('\n');
        problem += tr("%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may "
                     "not have arrived.").arg(outcome.file, provider) + QLatin1Char('\n') + notSent;
        break;
    case UploadOutcome::Failure::NotStored:
        // The translated text names the provider first, so its places are numbered the other way
        // round while the arguments keep the order file, provider. An empty reason is left out
        // together with its line break.
        problem = tr("%2 did not confirm that %1 was stored.").arg(outcome.file, provider) +
                  (outcome.reason.isEmpty() ? QString() : QLatin1Char('\n') + outcome.reason) + QLatin1Char('\n') +
                  notSent;
        break;
    }
    // Ends the share before the box opens, since the window would otherwise show it as still going
    // on until the user closes the box.
    EndShare();
    ShowShareResult(provider, problem.isEmpty() ? QString() : problem + QLatin1Char('\n') + uploaded,
                    tr("Upload complete") + QLatin1Char('\n') + uploaded, reply);
}

// Handles a redirect that brought no approval. A decline leaves the provider and the sign-in set,
// so the window goes on waiting and Cancel can still withdraw it; an expired sign-in ends the
// share.
void ShareCommands::ReportSignInEnd(const QString& provider, const cloud::Redirect& redirect,
                                    const std::shared_ptr<cloud::RedirectReply>& reply)
{
    // A decline may be forged with the genuine state: an approval that still
    // comes before the expiry completes the share.
    if (redirect.kind == cloud::RedirectKind::Declined)
        pending_.Add(redirect.authorisation);
    else
        EndShare();
    ShowShareResult(provider,
                    redirect.kind == cloud::RedirectKind::Declined
                        ? tr("You declined the sign-in at %1, so nothing was uploaded.").arg(provider)
                        : tr("The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the "
                             "command again to sign in.").arg(provider),
                    {}, reply);
}

// The browser learns the outcome too: the same words as its page.
void ShareCommands::ShowShareResult(const QString& provider, const QString& problem, const QString& success,
                                    const std::shared_ptr<cloud::RedirectReply>& reply)
{
    const QString title = tr("Uploading to %1").arg(provider);
    if (problem.isEmpty()) {
        // The reply goes out before the box, which blocks until it is closed; the browser would
        // otherwise wait for the user to return to the program. It is null when the share did not
        // come from a redirect.
        if (reply)
            reply->Finish(cloud::RedirectOutcome::Ok());
        QMessageBox::information(&host_.SharingOwner(), title, success);
        return;
    }
    if (reply)
        reply->Finish(cloud::RedirectOutcome::Failed(problem.toStdString()));
    QMessageBox::warning(&host_.SharingOwner(), title, problem);
}
