// How a Dropbox authorisation wait ends, and what a redirect that comes at
// that moment finds: never a sign-in of its own.
#include "cloud/share/DropboxAuthorisationWaiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// The redirect the endpoint hands on for this request token, if it lets one through.
std::optional<cloud::Redirect> Arrives(cloud::PendingAuthorisations& pending, const std::string& token,
                                       const char* query = "uid=1&oauth_token=")
{
    const cloud::RedirectTarget target = cloud::ParseRedirectTarget("/dropbox?" + std::string(query) + token);
    auto authorisation = pending.Take(target);
    if (!authorisation)
        return std::nullopt;
    const bool declined = target.Param("not_approved") == "true";
    return cloud::Redirect{*authorisation, target, declined ? cloud::RedirectKind::Declined : cloud::RedirectKind::Answer};
}

}  // namespace

TEST(DropboxAuthorisationWaiter, TheRedirectOrTheUsersAnswerEndsTheWait)
{
    const struct {
        const char* how;
        bool authorised;
    } answers[] = {{"redirect", true}, {"OK", true}, {"Cancel", false}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.how);
        cloud::PendingAuthorisations pending;
        DropboxAuthorisationWaiter waiter(pending);
        waiter.Begin("rt");
        auto result = std::async(std::launch::async, [&] { return waiter.Await("rt", [] { return false; }); });
        if (std::string(answer.how) == "redirect") {
            const auto redirect = Arrives(pending, "rt");
            ASSERT_TRUE(redirect);
            EXPECT_TRUE(waiter.Redirected(*redirect));
        } else {
            waiter.Decide("rt", answer.authorised);
        }
        EXPECT_EQ(result.get(), answer.authorised);
        EXPECT_FALSE(Arrives(pending, "rt"));  // nothing left pending
    }
}

// A decline may be forged with the genuine request token: the wait goes on and
// the genuine approval still ends it.
TEST(DropboxAuthorisationWaiter, ADeclineLeavesTheWaitOpen)
{
    cloud::PendingAuthorisations pending;
    DropboxAuthorisationWaiter waiter(pending);
    waiter.Begin("rt");
    auto result = std::async(std::launch::async, [&] { return waiter.Await("rt", [] { return false; }); });
    const auto declined = Arrives(pending, "rt", "not_approved=true&oauth_token=");
    ASSERT_TRUE(declined);
    EXPECT_TRUE(waiter.Redirected(*declined));
    const auto approved = Arrives(pending, "rt");
    ASSERT_TRUE(approved);
    EXPECT_TRUE(waiter.Redirected(*approved));
    EXPECT_TRUE(result.get());
}

// Cancel and a redirect at the same moment: either the endpoint finds nothing
// pending, or the redirect it let through belongs to the wait. A redirect for
// another request token is a sign-in of its own.
TEST(DropboxAuthorisationWaiter, ARedirectAsTheWaitEndsBelongsToTheWait)
{
    cloud::PendingAuthorisations pending;
    DropboxAuthorisationWaiter waiter(pending);
    for (int round = 0; round < 200; ++round) {
        const std::string token = "rt-" + std::to_string(round);
        std::atomic<bool> cancelled = false;
        waiter.Begin(token);
        auto result = std::async(std::launch::async, [&] { return waiter.Await(token, [&] { return cancelled.load(); }); });
        std::thread cancel([&] { cancelled = true; });
        const auto redirect = Arrives(pending, token);
        cancel.join();
        if (redirect)
            EXPECT_TRUE(waiter.Redirected(*redirect)) << token;
        result.get();
        EXPECT_FALSE(Arrives(pending, token)) << token;
    }
    pending.Add({"/dropbox", "oauth_token", "fresh", {}, {}});
    const auto fresh = Arrives(pending, "fresh");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(waiter.Redirected(*fresh));
}
