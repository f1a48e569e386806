// The three providers' redirects against the pending authorisations the
// commands record: only the expected state or request token, on its own path,
// once, is taken; one past the authorisation's lifetime is taken marked expired.
#include "cloud/RedirectEndpoint.h"

#include <gtest/gtest.h>

using namespace cloud;

TEST(ProviderRedirects, OnlyTheExpectedKeyOnItsPathOnceIsTakenAndLateOnesAreMarked)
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

        EXPECT_FALSE(pending.IsExpired(*taken));

        // Late: found once more, to tell the user, but marked expired.
        pending.Add(c.pending);
        now += PendingAuthorisations::Lifetime + std::chrono::seconds(1);
        const auto late = pending.Take(ParseRedirectTarget(c.genuine));
        ASSERT_TRUE(late);
        EXPECT_TRUE(pending.IsExpired(*late));
        // A taken one put back keeps its own expiry.
        pending.Add(*late);
        ASSERT_TRUE(pending.Take(ParseRedirectTarget(c.genuine)));
        pending.Add(*late);
        EXPECT_TRUE(pending.IsExpired(*pending.Take(ParseRedirectTarget(c.genuine))));
    }
}
