// The three providers' redirects against the pending authorisations the
// commands record: only the expected state or request token, on its own path,
// once, and within the authorisation's lifetime, is taken.
#include "cloud/RedirectEndpoint.h"

#include <gtest/gtest.h>

using namespace cloud;

TEST(ProviderRedirects, OnlyTheExpectedKeyOnItsPathOnceAndInTimeIsTaken)
{
    const struct {
        PendingAuthorisation pending;
        std::string genuine, wrongKey, otherPath;
    } cases[] = {
        {{"/drive", "state", "S1", "verifier", {"/p/1.jpg"}}, "/drive?code=c&state=S1", "/drive?code=c&state=S2",
         "/fb?code=c&state=S1"},
        {{"/fb", "state", "S1", "", {"/p/1.jpg"}}, "/fb?code=c&state=S1", "/fb?code=c&state=s1",
         "/drive?code=c&state=S1"},
        {{"/twitter_callback", "oauth_token", "rt-1", "rts-1", {"/p/1.jpg"}},
         "/twitter_callback?oauth_token=rt-1&oauth_verifier=v", "/twitter_callback?oauth_token=rt-2&oauth_verifier=v",
         "/drive?oauth_token=rt-1&oauth_verifier=v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.genuine);
        auto now = std::chrono::steady_clock::time_point{};
        PendingAuthorisations pending([&now] { return now; });

        pending.Add(c.pending);
        EXPECT_FALSE(pending.Take(ParseRedirectTarget(c.wrongKey)));
        EXPECT_FALSE(pending.Take(ParseRedirectTarget(c.otherPath)));
        const auto taken = pending.Take(ParseRedirectTarget(c.genuine));
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->secret, c.pending.secret);
        EXPECT_EQ(taken->files, c.pending.files);
        EXPECT_FALSE(pending.Take(ParseRedirectTarget(c.genuine)));  // replayed

        pending.Add(c.pending);
        now += PendingAuthorisations::Lifetime + std::chrono::seconds(1);
        EXPECT_FALSE(pending.Take(ParseRedirectTarget(c.genuine)));  // expired
    }
}
