#pragma once
// One sharing job's steps and how it ended: the sign-in step, then each file
// in order until the first failure, which names the file and the provider's reason.
#include "ShareRunner.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

struct UploadOutcome {
    enum class Failure { None, Cancelled, NotAuthorised, Certificate, SignIn, File };
    Failure failure = Failure::None;
    int uploaded = 0;
    QString file;    // the file that failed, without folder
    QString reason;  // the provider's or the transfer's words
};

// The name a file is shared under: its name without folder.
std::string SharedName(const std::string& path);

// Runs `signIn` (may be empty), then `send` (path, name) for each file in
// order, on the calling (worker) thread; stops at a cancel or the first failure.
UploadOutcome SignInThenUpload(ShareJob& job, const std::function<void()>& signIn,
                               const std::vector<std::string>& files,
                               const std::function<void(const std::string& path, const std::string& name)>& send);
