/*
 * Lets an upload thread block until a sign-in is decided, either by the browser's redirect or by
 * the user's answer in the program. All methods meet in one map of waits keyed by request token
 * and guarded by one mutex. The first decision stands and later ones change nothing.
 */
#include "DropboxAuthorisationWaiter.h"

#include <chrono>

namespace {

const char* const kPath = "/dropbox";

}  // namespace

DropboxAuthorisationWaiter::DropboxAuthorisationWaiter(cloud::PendingAuthorisations& pending) : pending_(pending) {}

void DropboxAuthorisationWaiter::Begin(const std::string& requestToken)
{
    std::lock_guard lock(mutex_);
    ForgetOldEnded();
    waits_[requestToken] = {};
    pending_.Add({kPath, "oauth_token", requestToken, {}, {}});
}

bool DropboxAuthorisationWaiter::Await(const std::string& requestToken, const std::function<bool()>& cancelled)
{
    std::unique_lock lock(mutex_);
    Wait& wait = waits_[requestToken];
    // Waiting releases the lock, so Decide and Redirected can get in. The time limit is needed
    // because a cancel does not notify. The reference stays valid meanwhile: a map keeps its
    // elements in place and ForgetOldEnded erases only ended waits.
    while (!wait.authorised && !cancelled())
        changed_.wait_for(lock, std::chrono::milliseconds(100));
    wait.ended = true;
    pending_.Take({kPath, {{"oauth_token", requestToken}}});
    return wait.authorised.value_or(false);
}

void DropboxAuthorisationWaiter::Decide(const std::string& requestToken, bool authorised)
{
    std::lock_guard lock(mutex_);
    const auto wait = waits_.find(requestToken);
    if (wait == waits_.end() || wait->second.ended || wait->second.authorised)
        return;
    wait->second.authorised = authorised;
    changed_.notify_all();
}

bool DropboxAuthorisationWaiter::Redirected(const cloud::Redirect& redirect)
{
    std::lock_guard lock(mutex_);
    const auto wait = waits_.find(redirect.authorisation.keyValue);
    if (redirect.authorisation.path != kPath || wait == waits_.end())
        return false;
    if (wait->second.ended || wait->second.authorised)
        return true;
    if (redirect.kind == cloud::RedirectKind::Declined)
        pending_.Add(redirect.authorisation);
    else
        wait->second.authorised = redirect.kind == cloud::RedirectKind::Answer;
    changed_.notify_all();
    return true;
}

void DropboxAuthorisationWaiter::ForgetOldEnded()
{
    // Goes in token order, not by age, and stops below 16 entries: with 16 stored, one ended wait
    // goes. Open waits are skipped, so the map can grow past that number.
    for (auto wait = waits_.begin(); wait != waits_.end() && waits_.size() >= KeptEnded;)
        wait = wait->second.ended ? waits_.erase(wait) : std::next(wait);
}
