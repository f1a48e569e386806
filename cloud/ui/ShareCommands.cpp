// The sharing commands: the loopback endpoint that receives the browser after
// a provider's authorisation, the jobs that upload the selected pages off the
// GUI thread, and Dropbox end to end. The other providers plug in through
// StartSharing, PendingAuthorisations, RegisterRedirectWork and ReportUpload.
#include "main/ImageItem.h"
#include "main/PageListRows.h"
#include "main/UnitMain.h"
#include "cloud/share/DropboxAuthorisationWaiter.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"
#include "cloud/share/ShareUpload.h"
#include "application/DesktopOpen.h"

#include "cloud/Dropbox.h"
#include "cloud/RedirectEndpoint.h"
#include "cloud/TokenStore.h"

#include <scankit/Log.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <map>
#include <optional>

namespace {

const std::string kDropboxSection = "Dropbox";

cloud::ProtectedIni TokenStore()
{
    return cloud::ProtectedIni(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
}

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

struct Tfrm_Main::Sharing {
    struct Work {
        QString provider;
        RedirectWork work;
    };
    cloud::PendingAuthorisations pending;
    std::map<std::string, Work> work;  // by redirect path
    DropboxAuthorisationWaiter dropboxWaiter{pending};
    // The boxes of the Dropbox authorisations an upload waits for, by request token (GUI thread only).
    std::map<std::string, QPointer<QMessageBox>> dropboxBoxes;
    std::unique_ptr<cloud::RedirectEndpoint> endpoint;
    QString provider;  // of the share that runs; empty when none runs
    std::optional<cloud::PendingAuthorisation> signIn;  // awaited in the browser
    bool answerAwaited = false;  // a page is all sent; its answer has not come
};

void Tfrm_Main::SharingDeleter::operator()(Sharing* sharing) const { delete sharing; }

void Tfrm_Main::ConnectSharing()
{
    sharing_.reset(new Sharing);
    shareRunner = new ShareRunner(this);
    cloud::SetHttpLog([](std::string_view line) { scankit::WriteLog(line); });
    sharing_->endpoint = std::make_unique<cloud::RedirectEndpoint>(
        sharing_->pending, [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
            // On a connection thread: the work belongs to the GUI thread.
            QMetaObject::invokeMethod(
                this,
                [this, redirect, reply] {
                    const auto work = sharing_->work.find(redirect.authorisation.path);
                    if (sharing_->dropboxWaiter.Redirected(redirect))
                        reply->Finish(cloud::RedirectOutcome::Ok());
                    else if (work == sharing_->work.end())
                        reply->Finish(cloud::RedirectOutcome::Failed({}));
                    else if (redirect.kind != cloud::RedirectKind::Answer)
                        ReportSignInEnd(work->second.provider, redirect, reply);
                    else
                        work->second.work(redirect, reply);
                },
                Qt::QueuedConnection);
        });
    connect(Action_DB, &QAction::triggered, this, &Tfrm_Main::Action_DBExecute);
    ConnectOAuthSharing();
    connect(btn_ShareCancel, &QPushButton::clicked, this, &Tfrm_Main::CancelShare);
    connect(shareRunner, &ShareRunner::progress, this, [this](qint64 done, qint64 total) {
        // Once a page is all sent only its answer is awaited: no bar standing at 100 %.
        sharing_->answerAwaited = total > 0 && done >= total;
        pb_ScanProgress->setRange(0, sharing_->answerAwaited ? 0 : 1000);
        pb_ScanProgress->setValue(total > 0 && !sharing_->answerAwaited ? int(done * 1000 / total) : 0);
        ShowShareState();
    });
    connect(shareRunner, &ShareRunner::busyChanged, this, [this](bool busy) {
        if (!busy) {
            sharing_->answerAwaited = false;
            pb_ScanProgress->setRange(0, 1000);
            pb_ScanProgress->setValue(0);
        }
        ShowShareState();
    });
    RegisterRedirectWork("/dropbox", QStringLiteral("Dropbox"),
                         [this](const cloud::Redirect& redirect, std::shared_ptr<cloud::RedirectReply> reply) {
                             auto client = std::make_shared<cloud::Dropbox>(MakeDropbox(ShareSettings::Read()));
                             client->RequestToken = redirect.authorisation.keyValue;
                             client->RequestTokenSecret = redirect.authorisation.secret;
                             DropboxUpload(client, redirect.authorisation.files, reply, redirect.authorisation);
                         });
}

void Tfrm_Main::StopSharing()
{
    if (!sharing_)
        return;
    sharing_->endpoint->Stop();
    shareRunner->Shutdown();
}

void Tfrm_Main::RegisterRedirectWork(const std::string& path, const QString& provider, RedirectWork work)
{
    sharing_->work[path] = {provider, std::move(work)};
}

// On the upload's thread: opens the authorisation page and waits for the redirect
// or the user's answer in a box, which is needed only when no redirect comes.
bool Tfrm_Main::AwaitDropboxAuthorisation(ShareJob& job, const std::string& page, const std::string& requestToken)
{
    sharing_->dropboxWaiter.Begin(requestToken);
    QMetaObject::invokeMethod(
        this,
        [this, page, requestToken] {
            auto* box = new QMessageBox(QMessageBox::Information, tr("Uploading to %1").arg(QStringLiteral("Dropbox")),
                                        tr("Click OK when ready or Cancel to abort"),
                                        QMessageBox::Ok | QMessageBox::Cancel, this);
            box->setObjectName(QStringLiteral("DropboxAuthorizeBox"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            connect(box, &QMessageBox::finished, box, [this, requestToken](int result) {
                sharing_->dropboxWaiter.Decide(requestToken, result == QMessageBox::Ok);
            });
            sharing_->dropboxBoxes[requestToken] = box;
            box->open();
            OpenOnDesktop(QUrl::fromEncoded(QByteArray::fromStdString(page)), this);
        },
        Qt::QueuedConnection);
    const bool authorised = sharing_->dropboxWaiter.Await(requestToken, [&job] { return job.Cancelled(); });
    QMetaObject::invokeMethod(this, [this, requestToken] {
        const auto box = sharing_->dropboxBoxes.find(requestToken);
        if (box == sharing_->dropboxBoxes.end())
            return;
        if (box->second)
            box->second->close();
        sharing_->dropboxBoxes.erase(box);
    });
    return authorised;
}

bool Tfrm_Main::KeepSignInAfterRefusal(const QString& provider, const UploadOutcome& outcome,
                                       const cloud::PendingAuthorisation& authorisation,
                                       const std::shared_ptr<cloud::RedirectReply>& reply)
{
    if (outcome.failure != UploadOutcome::Failure::SignIn)
        return false;
    sharing_->pending.Add(authorisation);
    const QString refused = tr("%1 refused the sign-in: %2").arg(provider, outcome.reason);
    scankit::WriteLog(cloud::RedactForLog(provider.toStdString() + " refused a sign-in; still waiting for it: " +
                                          outcome.reason.toStdString()));
    if (reply)
        reply->Finish(cloud::RedirectOutcome::Failed(refused.toStdString()));
    ShowShareState();
    return true;
}

cloud::PendingAuthorisations& Tfrm_Main::PendingAuthorisations() { return sharing_->pending; }

bool Tfrm_Main::ShareRunning() const { return sharing_ && !sharing_->provider.isEmpty(); }

void Tfrm_Main::BeginShare(const QString& provider)
{
    sharing_->provider = provider;
    ShowShareState();
}

void Tfrm_Main::AwaitSignIn(const QString& provider, cloud::PendingAuthorisation authorisation)
{
    sharing_->provider = provider;
    sharing_->signIn = authorisation;
    sharing_->pending.Add(std::move(authorisation));
    ShowShareState();
}

void Tfrm_Main::EndShare()
{
    sharing_->provider.clear();
    sharing_->signIn.reset();
    ShowShareState();
}

void Tfrm_Main::CancelShare()
{
    if (shareRunner->Busy())
        return shareRunner->Cancel();
    if (const auto& signIn = sharing_->signIn)
        sharing_->pending.Take({signIn->path, {{signIn->keyName, signIn->keyValue}}});
    EndShare();
}

void Tfrm_Main::ShowShareState()
{
    const bool busy = shareRunner->Busy();
    QString state;
    if (busy && sharing_->answerAwaited)
        state = tr("Sent to %1, waiting for its answer…").arg(sharing_->provider);
    else if (!busy && sharing_->signIn)
        state = tr("Waiting for the sign-in at %1 in the browser…").arg(sharing_->provider);
    lb_ShareState->setText(state);
    lb_ShareState->setVisible(!state.isEmpty());
    // While the browser is open there is no progress to show, and the words need the room.
    pb_ScanProgress->setVisible(busy || !sharing_->signIn);
    btn_ShareCancel->setVisible(busy || sharing_->signIn);
    lv_ImagesChange();
}

std::optional<std::vector<std::string>> Tfrm_Main::StartSharing()
{
    const int port = ShareSettings::Read().port;
    try {
        sharing_->endpoint->Start(port);
    } catch (const cloud::EndpointError& error) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The web service's answer cannot be received: port %1 on this computer is used by "
                                "another program.").arg(error.Port()));
    }
    const QList<int> rows = SelectedRows(lv_Images);
    if (!sharing_->endpoint->IsListening() || rows.isEmpty() || editingCaption_)
        return std::nullopt;
    std::vector<std::string> files;
    for (int row : rows)
        files.push_back(FinalPathOf(lv_Images->item(row)).toStdString());
    return files;
}

void Tfrm_Main::Action_DBExecute()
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
    if (!client->Token.empty() && !client->TokenSecret.empty())
        return DropboxUpload(client, *files, {}, {});
    // Sign in first: the upload follows the provider's redirect to "/dropbox".
    auto page = std::make_shared<std::string>();
    auto outcome = std::make_shared<UploadOutcome>();
    const std::string callback = settings.RedirectAddress("/dropbox");
    shareRunner->Run(
        [client, page, outcome, callback](ShareJob& job) {
            *outcome = SignInThenUpload(job, [&] { *page = client->GetRequestToken(callback); }, {}, {});
        },
        [this, client, page, outcome, files = *files] {
            if (outcome->failure != UploadOutcome::Failure::None)
                return ReportUpload(QStringLiteral("Dropbox"), *outcome);
            cloud::ProtectedIni store = TokenStore();
            store.SetValue(kDropboxSection, "RequestToken", client->RequestToken);
            store.SetValue(kDropboxSection, "RequestTokenSecret", client->RequestTokenSecret);
            store.Save();
            AwaitSignIn(QStringLiteral("Dropbox"),
                        {"/dropbox", "oauth_token", client->RequestToken, client->RequestTokenSecret, files});
            OpenOnDesktop(QUrl::fromEncoded(QByteArray::fromStdString(*page)), this);
        });
}

// Uploads with the stored access token pair or, for a redirect, after
// exchanging the pending request token for one; the pair is stored afterwards
// and the used request token cleared.
void Tfrm_Main::DropboxUpload(std::shared_ptr<cloud::Dropbox> client, std::vector<std::string> files,
                              std::shared_ptr<cloud::RedirectReply> reply,
                              std::optional<cloud::PendingAuthorisation> authorisation)
{
    auto outcome = std::make_shared<UploadOutcome>();
    const bool exchange = client->Token.empty();
    shareRunner->Run(
        [this, client, outcome, files = std::move(files), exchange](ShareJob& job) {
            client->OnUploadProgress = [&job](std::int64_t done, std::int64_t total) { return job.Progress(done, total); };
            client->OnAuthorize = [this, &job](const std::string& page, const std::string& requestToken) {
                return AwaitDropboxAuthorisation(job, page, requestToken);
            };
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
            if (client->Token.empty() || client->TokenSecret.empty()) {
                store.Remove(kDropboxSection, "Token");
                store.Remove(kDropboxSection, "TokenSecret");
            } else {
                store.SetValue(kDropboxSection, "Token", client->Token);
                store.SetValue(kDropboxSection, "TokenSecret", client->TokenSecret);
            }
            store.Save();
            ReportUpload(QStringLiteral("Dropbox"), *outcome, reply);
        });
}

void Tfrm_Main::ReportUpload(const QString& provider, const UploadOutcome& outcome,
                             const std::shared_ptr<cloud::RedirectReply>& reply)
{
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
        if (outcome.cancelled)
            problem = tr("The upload was cancelled.") + QLatin1Char('\n');
        problem += tr("%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may "
                     "not have arrived.").arg(outcome.file, provider) + QLatin1Char('\n') + notSent;
        break;
    case UploadOutcome::Failure::NotStored:
        problem = tr("%2 did not confirm that %1 was stored.").arg(outcome.file, provider) +
                  (outcome.reason.isEmpty() ? QString() : QLatin1Char('\n') + outcome.reason) + QLatin1Char('\n') +
                  notSent;
        break;
    }
    EndShare();
    ShowShareResult(provider, problem.isEmpty() ? QString() : problem + QLatin1Char('\n') + uploaded,
                    tr("Upload complete") + QLatin1Char('\n') + uploaded, reply);
}

void Tfrm_Main::ReportSignInEnd(const QString& provider, const cloud::Redirect& redirect,
                                const std::shared_ptr<cloud::RedirectReply>& reply)
{
    // A decline may be forged with the genuine state: an approval that still
    // comes before the expiry completes the share.
    if (redirect.kind == cloud::RedirectKind::Declined)
        sharing_->pending.Add(redirect.authorisation);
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
void Tfrm_Main::ShowShareResult(const QString& provider, const QString& problem, const QString& success,
                                const std::shared_ptr<cloud::RedirectReply>& reply)
{
    const QString title = tr("Uploading to %1").arg(provider);
    if (problem.isEmpty()) {
        if (reply)
            reply->Finish(cloud::RedirectOutcome::Ok());
        QMessageBox::information(this, title, success);
        return;
    }
    if (reply)
        reply->Finish(cloud::RedirectOutcome::Failed(problem.toStdString()));
    QMessageBox::warning(this, title, problem);
}
