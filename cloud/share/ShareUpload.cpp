/*
 * Runs a job's sign-in and transfers and turns the exception that ends them into an UploadOutcome.
 * Classify picks the failure from the exception's type and from the step it came from, then
 * AfterCancel lets the user's cancel take precedence. Pages sent before a failure stay counted,
 * and those after it are not tried.
 */
#include "ShareUpload.h"

#include "cloud/Dropbox.h"
#include <http/HttpClient.h>
#include "cloud/OAuthService.h"

#include <filesystem>

namespace {

// `otherwise` is the fallback and also tells the step: File for a transfer, SignIn for the
// sign-in.
UploadOutcome::Failure FailureOf(http::HttpError::Kind kind, UploadOutcome::Failure otherwise)
{
    using Kind = http::HttpError::Kind;
    switch (kind) {
    case Kind::Cancelled:
        return UploadOutcome::Failure::Cancelled;
    case Kind::Certificate:
        return UploadOutcome::Failure::Certificate;
    case Kind::TimedOut:
        return UploadOutcome::Failure::TimedOut;
    case Kind::Transport:
        return UploadOutcome::Failure::Unreachable;
    case Kind::Unanswered:
        // A sign-in step that lost its answer is simply not done.
        return otherwise == UploadOutcome::Failure::File ? UploadOutcome::Failure::Unconfirmed
                                                         : UploadOutcome::Failure::Unreachable;
    default:
        return otherwise;
    }
}

// Sorts an exception from a sign-in or a transfer into the outcome.
void Classify(UploadOutcome& outcome, UploadOutcome::Failure otherwise)
{
    // Rethrows the exception being handled, so this may only be called from a catch block;
    // elsewhere the bare throw would terminate the program. Handlers are tried in order, which is
    // why std::exception comes last.
    try {
        throw;
    } catch (const http::HttpError& error) {
        outcome.failure = FailureOf(error.What(), otherwise);
        outcome.reason = QString::fromStdString(error.what());
    } catch (const cloud::NotConfirmedError& error) {
        outcome.failure = UploadOutcome::Failure::NotStored;
        outcome.reason = QString::fromStdString(error.what());
    } catch (const cloud::DropboxError& error) {
        // A refused exchange of a request token is a refused sign-in, not a stored sign-in gone stale.
        const bool stale = error.What() == cloud::DropboxError::Kind::NotAuthorised &&
                           otherwise != UploadOutcome::Failure::SignIn;
        // The same refusal reads differently by step: NotAuthorised during a transfer stays
        // NotAuthorised, while during the sign-in it becomes SignIn.
        outcome.failure = stale ? UploadOutcome::Failure::NotAuthorised
                          : error.What() == cloud::DropboxError::Kind::AuthorisationCancelled
                              ? UploadOutcome::Failure::AuthorisationCancelled
                              : otherwise;
        outcome.reason = QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        outcome.failure = otherwise;
        outcome.reason = QString::fromStdString(error.what());
    }
}

// Whatever failed once the user pressed Cancel failed because of it; a page
// already sent whole stays unconfirmed, since the provider may have stored it.
UploadOutcome AfterCancel(const ShareJob& job, UploadOutcome outcome)
{
    // A connection lost after Cancel turns from Unreachable into Cancelled. An Unconfirmed page
    // keeps its failure with `cancelled` set beside it, so the report can tell both.
    outcome.cancelled = job.Cancelled();
    if (outcome.cancelled && outcome.failure != UploadOutcome::Failure::Unconfirmed)
        outcome.failure = UploadOutcome::Failure::Cancelled;
    if (outcome.failure == UploadOutcome::Failure::Unconfirmed)
        outcome.unconfirmed = 1;
    return outcome;
}

}  // namespace

// "/scans/a.jpg" gives "a.jpg"; a path ending in a slash gives an empty name.
std::string SharedName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

UploadOutcome SignInThenUpload(ShareJob& job, const std::function<void()>& signIn, const std::vector<std::string>& files,
                               const std::function<void(const std::string& path, const std::string& name)>& send)
{
    UploadOutcome outcome;
    // Declared ahead of both steps so that it lives through the sign-in and all the transfers.
    const http::CancelScope cancel([&job] { return job.Cancelled(); });
    if (signIn) {
        try {
            signIn();
        } catch (...) {
            Classify(outcome, UploadOutcome::Failure::SignIn);
            return AfterCancel(job, outcome);
        }
    }
    for (const std::string& path : files) {
        // Catches a cancel that came between two files: with three files and a cancel after the
        // second, `uploaded` is 2 and the third is not sent.
        if (job.Cancelled()) {
            outcome.failure = UploadOutcome::Failure::Cancelled;
            outcome.cancelled = true;
            return outcome;
        }
        try {
            send(path, SharedName(path));
            // Reached only when `send` did not throw, so a failed page is not counted.
            ++outcome.uploaded;
        } catch (...) {
            Classify(outcome, UploadOutcome::Failure::File);
            outcome.file = QString::fromStdString(SharedName(path));
            return AfterCancel(job, outcome);
        }
    }
    // A cancel that comes after the last page went through is not looked at: everything was sent,
    // and the outcome stays None.
    return outcome;
}
