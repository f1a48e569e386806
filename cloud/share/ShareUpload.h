#pragma once
// One sharing job's steps and how it ended: the sign-in step, then each file
// in order until the first failure, which names the file and the provider's reason.
#include "ShareRunner.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

struct UploadOutcome {
    enum class Failure {
        None,
        Cancelled,
        NotAuthorised,
        Certificate,
        SignIn,       // the provider refused the sign-in
        File,         // the provider refused a page
        TimedOut,     // the provider did not answer in time
        Unreachable,  // the connection failed before anything was settled
        Unconfirmed,  // a page went out but its answer was lost or given up: it may or may not have arrived
        NotStored,    // the answer to a page does not say it was stored (reason: the answer)
        AuthorisationCancelled,  // the user gave up an authorisation the upload needed
    };
    Failure failure = Failure::None;
    int uploaded = 0;     // confirmed by the provider
    int unconfirmed = 0;  // sent whole, but no answer said whether it was stored
    bool cancelled = false;  // the user's Cancel ended the job
    QString file;    // the file that failed, without folder
    QString reason;  // the provider's or the transfer's words
};

// The name a file is shared under: its name without folder.
std::string SharedName(const std::string& path);

// Runs `signIn` (may be empty), then `send` (path, name) for each file in
// order, on the calling (worker) thread; stops at a cancel or the first failure.
// Every request they make ends within a fraction of a second of a cancel.
UploadOutcome SignInThenUpload(ShareJob& job, const std::function<void()>& signIn,
                               const std::vector<std::string>& files,
                               const std::function<void(const std::string& path, const std::string& name)>& send);
