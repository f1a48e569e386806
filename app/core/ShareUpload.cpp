/*
 * Runs one sharing job on the calling thread and reports how it ended as an UploadOutcome. The
 * optional sign-in goes first, then the files are sent one by one; an exception from either goes
 * to Classify, which picks the failure kind and keeps the message. The job's cancel state is
 * polled before each file.
 */
#include "ShareUpload.h"

#include "cloud/Dropbox.h"
#include "cloud/HttpClient.h"

#include <filesystem>

namespace {

// Sorts an exception from a sign-in or a transfer into the outcome.
void Classify(UploadOutcome& outcome, UploadOutcome::Failure otherwise)
{
    try {
        // Rethrows the exception the caller is handling, so this works only inside a catch block;
        // elsewhere the bare throw would end the program.
        throw;
    } catch (const cloud::HttpError& error) {
        outcome.failure = error.What() == cloud::HttpError::Kind::Cancelled     ? UploadOutcome::Failure::Cancelled
                          : error.What() == cloud::HttpError::Kind::Certificate ? UploadOutcome::Failure::Certificate
                                                                                : otherwise;
        outcome.reason = QString::fromStdString(error.what());
    } catch (const cloud::DropboxError& error) {
        outcome.failure = error.What() == cloud::DropboxError::Kind::NotAuthorised ? UploadOutcome::Failure::NotAuthorised
                                                                                    : otherwise;
        outcome.reason = QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        outcome.failure = otherwise;
        outcome.reason = QString::fromStdString(error.what());
    }
}

}  // namespace

std::string SharedName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

UploadOutcome SignInThenUpload(ShareJob& job, const std::function<void()>& signIn, const std::vector<std::string>& files,
                               const std::function<void(const std::string& path, const std::string& name)>& send)
{
    UploadOutcome outcome;
    if (signIn) {
        try {
            signIn();
        } catch (...) {
            Classify(outcome, UploadOutcome::Failure::SignIn);
            return outcome;
        }
    }
    for (const std::string& path : files) {
        // A cancel seen here leaves file and reason empty.
        if (job.Cancelled()) {
            outcome.failure = UploadOutcome::Failure::Cancelled;
            return outcome;
        }
        try {
            send(path, SharedName(path));
            // Counted only after send returns: if the second of three files fails, uploaded is 1,
            // file names the second and the third is not tried.
            ++outcome.uploaded;
        } catch (...) {
            Classify(outcome, UploadOutcome::Failure::File);
            outcome.file = QString::fromStdString(SharedName(path));
            return outcome;
        }
    }
    return outcome;
}
