#pragma once
// The authorisations Dropbox uploads wait for, and how each ends. A wait
// records its pending sign-in at the endpoint when it starts and takes it back
// when it ends, in one step under the waiter's lock: a redirect the endpoint
// let through is therefore always known here, even when the wait has just
// ended, and never runs as a sign-in of its own.
#include "cloud/RedirectEndpoint.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class DropboxAuthorisationWaiter {
public:
    explicit DropboxAuthorisationWaiter(cloud::PendingAuthorisations& pending);

    // Begins the wait for `requestToken`: from now on a redirect for it reaches
    // Redirected. Call before the user can answer, then Await.
    void Begin(const std::string& requestToken);
    // Blocks until the wait is answered or `cancelled` says so (asked every
    // tenth of a second); true when the user authorised.
    bool Await(const std::string& requestToken, const std::function<bool()>& cancelled);
    // The user's answer in the program (OK or Cancel); ignored once the wait ended.
    void Decide(const std::string& requestToken, bool authorised);
    // A redirect the endpoint let through; false when no wait of this waiter
    // ever had its request token. A decline leaves the wait open (it may be
    // forged: the user still decides in the program), an approval authorises,
    // an expired one ends the wait unauthorised.
    bool Redirected(const cloud::Redirect& redirect);

private:
    struct Wait {
        std::optional<bool> authorised;
        bool ended = false;
    };
    static constexpr std::size_t KeptEnded = 16;  // ended waits remembered for late redirects

    cloud::PendingAuthorisations& pending_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Wait> waits_;

    void ForgetOldEnded();
};
