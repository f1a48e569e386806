// "Save to Google Drive", "Post to Twitter" and "Post to Facebook" (and, in the
// fault tables, "Save to Dropbox") through the real main window: the browser
// stand-in follows the strict fake provider's authorisation back to the
// program's endpoint, which signs in and uploads the pages selected when the
// command was given.
#include "ShareWindowFixture.h"
#include "core/settings/SettingsKey.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"

#include "cloud/HttpClient.h"
#include "cloud/OAuthEncoding.h"
#include "cloud/RedirectEndpoint.h"

#include "FakeFacebook.h"
#include "FakeGoogle.h"
#include "FakeTwitter.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

using namespace cloudtest;

namespace {

constexpr const char* kGoogleId = "123456789012-abc.apps.googleusercontent.com";
constexpr const char* kGoogleSecret = "Abc-defGhijk-lmnopQrstuv";
constexpr const char* kTwitterKey = "cChZNFj6T5R0TigYB9yd1w";
constexpr const char* kTwitterSecret = "L8qq9PZyRg6ieKGEKhZolGC0vJWLw8iEJ88DRdyOg";
constexpr const char* kFacebookId = "123456789012345";
constexpr const char* kFacebookSecret = "0123456789abcdef0123456789abcdef";

// What a provider received, per page in order: the name it was given and the bytes.
using Received = std::vector<std::pair<std::string, std::string>>;

class ShareOAuthWindowTest : public ShareWindowFixture {
protected:
    void SetUp() override
    {
        ShareWindowFixture::SetUp();
        const std::pair<const char*, std::string> settings[] = {
            {"GoogleAccountsURL", google_.BaseUrl()},  {"GoogleApiURL", google_.BaseUrl()},
            {"GoogleClientID", kGoogleId},             {"GoogleClientSecret", kGoogleSecret},
            {"TwitterApiURL", twitter_.BaseUrl()},     {"TwitterConsumerKey", kTwitterKey},
            {"TwitterConsumerSecret", kTwitterSecret}, {"FacebookGraphURL", facebook_.GraphUrl()},
            {"FacebookDialogURL", facebook_.DialogUrl()}, {"FacebookAppID", kFacebookId},
            {"FacebookAppSecret", kFacebookSecret},
        };
        SettingsKey key;
        for (const auto& [name, value] : settings)
            key.SetString(QString::fromLatin1(name), QString::fromStdString(value));
    }
    // Quotes, a non-ASCII letter and a blank: each must arrive as it is.
    QStringList PageNames() const override
    {
        return {QStringLiteral("page 1 \"x\".jpg"), QStringLiteral("page 2 é.jpg"), QStringLiteral("page 3.png")};
    }

    Received GoogleReceived() const
    {
        Received received;
        for (const auto& upload : google_.Uploads())
            received.emplace_back(upload.title, upload.bytes);
        return received;
    }
    Received TwitterReceived() const
    {
        Received received;
        for (const auto& post : twitter_.Posts())
            received.emplace_back(post.status, post.bytes);
        return received;
    }
    Received FacebookReceived() const
    {
        Received received;
        for (const auto& photo : facebook_.Photos())
            received.emplace_back(photo.message, photo.bytes);
        return received;
    }
    Received DropboxReceived() const
    {
        Received received;
        for (const auto& upload : dropbox_.Uploads())
            received.emplace_back(upload.name, upload.bytes);
        return received;
    }
    Received Pages(std::initializer_list<int> rows) const
    {
        Received pages;
        for (int row : rows)
            pages.emplace_back(PageFileName(row), PageBytes(row));
        return pages;
    }
    // What the program's endpoint answers a request sent straight to it.
    cloud::HttpResponse Visit(const std::string& address)
    {
        cloud::HttpClient client;
        return client.Send({"GET", address, {}, nullptr});
    }
    // Runs the event loop until the runner has nothing left to do.
    void WaitUntilIdle()
    {
        PumpUntil([this] { return !window->shareRunner->Busy(); });
    }

    FakeGoogle google_{*ca_, kGoogleId, kGoogleSecret};
    FakeTwitter twitter_{*ca_, kTwitterKey, kTwitterSecret};
    FakeFacebook facebook_{*ca_, kFacebookId, kFacebookSecret};
};

}  // namespace

// The selection changed after the command does not change what is sent; the
// browser's last stop is the program's endpoint, which closes the tab.
TEST_F(ShareOAuthWindowTest, EachProviderReceivesExactlyTheSelectedPagesInListOrder)
{
    const struct {
        QAction* Tfrm_Main::*command;
        std::string redirect;
        std::function<Received()> received;
    } providers[] = {
        {&Tfrm_Main::Action_GD, Endpoint("localhost", "/drive?code="), [this] { return GoogleReceived(); }},
        {&Tfrm_Main::Action_TW, Endpoint("127.0.0.1", "/twitter_callback?oauth_token="),
         [this] { return TwitterReceived(); }},
        {&Tfrm_Main::Action_FB, Endpoint("localhost", "/fb?code="), [this] { return FacebookReceived(); }},
    };
    for (const auto& provider : providers) {
        SCOPED_TRACE(provider.redirect);
        Select({2, 1});
        TriggerUntilBrowserOpens(window->*provider.command);
        Select({0});
        EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 2");
        browser_.Wait();
        EXPECT_EQ(provider.received(), Pages({1, 2}));
        const auto visits = browser_.Visits();
        ASSERT_FALSE(visits.empty());
        EXPECT_EQ(visits.back().url.rfind(provider.redirect, 0), 0u) << visits.back().url;
        EXPECT_EQ(visits.back().status, 200);
        EXPECT_EQ(visits.back().body, cloud::ClosingPage);
    }
    // Drive is told each page's content type by its extension.
    const auto uploads = google_.Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].contentType, "image/jpeg");
    EXPECT_EQ(uploads[1].contentType, "image/png");
    EXPECT_EQ(google_.Refusals(), std::vector<std::string>{});
    EXPECT_EQ(twitter_.Refusals(), std::vector<std::string>{});
    EXPECT_EQ(facebook_.Refusals(), std::vector<std::string>{});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// Redirects the program did not ask for (another state or request token, none
// at all, one meant for another path, a path spelt differently, a replay of a
// finished one) reach no provider, upload nothing and show nothing; the
// genuine ones still work. Expiry is checked where the clock can be set.
TEST_F(ShareOAuthWindowTest, ForgedAndReplayedRedirectsUploadNothing)
{
    followInBrowser_ = false;
    Select({1});
    for (QAction* Tfrm_Main::*command : {&Tfrm_Main::Action_GD, &Tfrm_Main::Action_TW, &Tfrm_Main::Action_FB})
        TriggerUntilBrowserOpens(window->*command);
    ASSERT_EQ(opened_.size(), 3u);
    const auto field = [this](int page, const char* name) {
        const std::string& address = opened_[page];
        return cloud::FieldValue(cloud::ParseFormEncoded(address.substr(address.find('?') + 1)), name).value_or("");
    };
    const std::string googleState = field(0, "state");
    const std::string requestToken = field(1, "oauth_token");
    const std::string facebookState = field(2, "state");
    ASSERT_FALSE(googleState.empty());
    ASSERT_FALSE(requestToken.empty());
    ASSERT_FALSE(facebookState.empty());

    const int twitterRequests = twitter_.RequestCount();  // the request token
    for (const std::string& forged : {
             Endpoint("localhost", "/drive?code=attacker&state=0123456789abcdef0123456789abcdef"),
             Endpoint("localhost", "/drive?code=attacker"),
             Endpoint("localhost", "/drive?code=attacker&state=" + facebookState),
             Endpoint("localhost", "/Drive?code=attacker&state=" + googleState),
             Endpoint("localhost", "/dr%69ve?code=attacker&state=" + googleState),
             Endpoint("127.0.0.1", "/twitter_callback?oauth_token=rt-999&oauth_verifier=v-1"),
             Endpoint("localhost", "/fb?code=attacker&state=" + googleState),
             Endpoint("localhost", "/fb?code=attacker&state=0123456789abcdef0123456789abcdef"),
             Endpoint("localhost", "/dropbox?oauth_token=" + requestToken),
         }) {
        SCOPED_TRACE(forged);
        const cloud::HttpResponse answer = Visit(forged);
        EXPECT_EQ(answer.body, cloud::ClosingPage);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->shareRunner->Busy());
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
    EXPECT_EQ(google_.RequestCount(), 0);
    EXPECT_EQ(twitter_.RequestCount(), twitterRequests);
    EXPECT_EQ(facebook_.RequestCount(), 0);

    // The genuine authorisations, then each of their redirects once more.
    for (const std::string& page : opened_) {
        browser_.Open(page);
        EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 1");
        browser_.Wait();
    }
    for (const auto& visit : browser_.Visits()) {
        if (visit.url.rfind("http://", 0) != 0)
            continue;
        SCOPED_TRACE(visit.url);
        EXPECT_EQ(Visit(visit.url).body, cloud::ClosingPage);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->shareRunner->Busy());
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
    EXPECT_EQ(GoogleReceived(), Pages({1}));
    EXPECT_EQ(TwitterReceived(), Pages({1}));
    EXPECT_EQ(FacebookReceived(), Pages({1}));
}

TEST_F(ShareOAuthWindowTest, MissingApplicationKeysAreNamedAndNothingStarts)
{
    for (const char* name : {"GoogleClientSecret", "TwitterConsumerKey", "FacebookAppID"})
        SettingsKey().SetString(QString::fromLatin1(name), QString());
    Select({0});
    const std::pair<QAction* Tfrm_Main::*, const char*> cases[] = {
        {&Tfrm_Main::Action_GD, "Google Drive"}, {&Tfrm_Main::Action_TW, "Twitter"}, {&Tfrm_Main::Action_FB, "Facebook"}};
    for (const auto& [command, provider] : cases)
        EXPECT_EQ(MessageAfter(window->*command),
                  QStringLiteral("Sharing with %1 needs the application's key and secret in the settings.")
                      .arg(QString::fromLatin1(provider)));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(twitter_.RequestCount(), 0);
}

TEST_F(ShareOAuthWindowTest, NothingSelectedStartsNoSignIn)
{
    Select({});
    for (QAction* Tfrm_Main::*command : {&Tfrm_Main::Action_GD, &Tfrm_Main::Action_TW, &Tfrm_Main::Action_FB})
        (window->*command)->trigger();
    WaitUntilIdle();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(twitter_.RequestCount(), 0);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// A refused sign-in and a page refused half-way: the user and the browser are
// told which provider said what, and nothing after the failure is sent.
TEST_F(ShareOAuthWindowTest, FailuresAreReportedToUserAndBrowserAndStopTheUpload)
{
    SettingsKey().SetString(QStringLiteral("GoogleClientSecret"), QStringLiteral("not-the-secret"));
    Select({0, 1});
    window->Action_GD->trigger();
    const QString signIn = NextMessage();
    EXPECT_TRUE(signIn.startsWith(QStringLiteral("Google Drive refused the sign-in: Request execution error: 400 - ")))
        << signIn.toStdString();
    EXPECT_TRUE(signIn.endsWith(QStringLiteral("\nPages uploaded: 0"))) << signIn.toStdString();
    browser_.Wait();
    auto visits = browser_.Visits();
    ASSERT_FALSE(visits.empty());
    EXPECT_EQ(visits.back().status, 500);
    EXPECT_EQ(visits.back().body, signIn.toStdString());
    EXPECT_TRUE(google_.Uploads().empty());

    facebook_.FailUpload(2, 403);
    Select({0, 1, 2});
    window->Action_FB->trigger();
    const QString page = NextMessage();
    EXPECT_TRUE(page.startsWith(QString::fromStdString(PageFileName(1)) +
                                QStringLiteral(" could not be uploaded to Facebook: HTTP/1.1 403 Forbidden")))
        << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("The pages after it were not sent.\nPages uploaded: 1")))
        << page.toStdString();
    browser_.Wait();
    visits = browser_.Visits();
    EXPECT_EQ(visits.back().status, 500);
    EXPECT_EQ(visits.back().body, page.toStdString());
    EXPECT_EQ(FacebookReceived(), Pages({0}));
}

// While a page is on its way the window keeps working, shows the progress and
// offers Cancel; Cancel ends the upload there, tells the user and the browser,
// and no later page is sent.
TEST_F(ShareOAuthWindowTest, CancelStopsTheUploadAndNoLaterPageIsSent)
{
    google_.HoldUpload(1);
    Select({0, 1, 2});
    window->Action_GD->trigger();
    PumpUntil([this] { return google_.UploadIsHeld() && window->pb_ScanProgress->value() == 1000; });
    ASSERT_TRUE(google_.UploadIsHeld());
    EXPECT_EQ(window->pb_ScanProgress->value(), 1000);  // the first page's bytes are all sent
    EXPECT_FALSE(window->btn_ShareCancel->isHidden());

    window->btn_ShareCancel->click();
    const QString message = NextMessage();
    EXPECT_EQ(message, "The upload was cancelled.\nPages uploaded: 0");
    google_.ReleaseHeldUpload();
    browser_.Wait();
    const auto visits = browser_.Visits();
    ASSERT_FALSE(visits.empty());
    EXPECT_EQ(visits.back().status, 500);
    EXPECT_EQ(visits.back().body, message.toStdString());
    EXPECT_TRUE(window->btn_ShareCancel->isHidden());
    EXPECT_EQ(window->pb_ScanProgress->value(), 0);
    // The held page reached the fake before the cancel; the two after it never left.
    EXPECT_EQ(GoogleReceived(), Pages({0}));
}

namespace {

// One provider as the fault table drives it: its command, its fake, what it
// stored, the paths of its steps, and how the box quotes a page it refused.
struct ProviderSteps {
    QString name;
    QAction* Tfrm_Main::*command;
    StrictFake* fake;
    std::function<Received()> received;
    std::vector<std::string> signIn;  // the network steps before the first page, in order
    std::string authorise, upload;
    QString refusal;  // of a 400 with MarkupBody
};

}  // namespace

class ShareFaultsWindowTest : public ShareOAuthWindowTest {
protected:
    std::vector<ProviderSteps> Providers()
    {
        // Google and Twitter quote the provider's reply; Facebook and Dropbox give the status line only.
        const QString quoted = QStringLiteral("Request execution error: 400 - ") + MarkupBody;
        const QString statusLine = QStringLiteral("HTTP/1.1 400 Bad Request");
        return {
            {QStringLiteral("Google Drive"), &Tfrm_Main::Action_GD, &google_, [this] { return GoogleReceived(); },
             {"/o/oauth2/token"}, "/o/oauth2/auth", "/upload/drive/v2/files", quoted},
            {QStringLiteral("Twitter"), &Tfrm_Main::Action_TW, &twitter_, [this] { return TwitterReceived(); },
             {"/oauth/request_token", "/oauth/access_token"}, "/oauth/authorize",
             "/1.1/statuses/update_with_media.json", quoted},
            {QStringLiteral("Facebook"), &Tfrm_Main::Action_FB, &facebook_, [this] { return FacebookReceived(); },
             {"/oauth/access_token"}, "/dialog/oauth", "/me/photos", statusLine},
            {QStringLiteral("Dropbox"), &Tfrm_Main::Action_DB, &dropbox_, [this] { return DropboxReceived(); },
             {"/1/oauth/request_token", "/1/oauth/access_token"}, "/1/oauth/authorize", "/1/files_put", statusLine},
        };
    }
    // The pages a provider stored since `before` of them were there.
    static Received Since(const Received& all, std::size_t before) { return {all.begin() + long(before), all.end()}; }
};

// Replies that are not what they claim, and answers that never come: the box
// says what really happened, in plain text, the browser's page says the same,
// and no page is sent twice.
TEST_F(ShareFaultsWindowTest, EachProviderFaultIsToldTruthfullyAndNothingIsSentTwice)
{
    const QString sent = QString::fromStdString(PageFileName(0));
    const struct {
        FakeFault fault;
        std::function<QString(const ProviderSteps& provider)> box;
        int stored;  // how many pages the provider holds afterwards
    } faults[] = {
        {FakeFault::RefuseWithMarkup,
         [&](const ProviderSteps& provider) {
             return sent + " could not be uploaded to " + provider.name + ": " + provider.refusal +
                    "\nThe pages after it were not sent.\nPages uploaded: 0";
         },
         0},
        {FakeFault::SuccessErrorBody,
         [&](const ProviderSteps& provider) {
             return provider.name + " did not confirm that " + sent +
                    " was stored.\n{\"error\":{\"message\":\"Service Unavailable\",\"code\":503}}\nThe pages after it "
                    "were not sent.\nPages uploaded: 0";
         },
         0},
        {FakeFault::SuccessHtmlBody,
         [&](const ProviderSteps& provider) {
             return provider.name + " did not confirm that " + sent +
                    " was stored.\n<html>Service Unavailable</html>\nThe pages after it were not sent.\nPages uploaded: 0";
         },
         0},
        {FakeFault::DropAfterStoring,
         [&](const ProviderSteps& provider) {
             return sent + " was sent to " + provider.name +
                    ", but no answer came back. The upload is not confirmed: the page may or may not have arrived.\n"
                    "The pages after it were not sent.\nPages uploaded: 0";
         },
         1},
    };
    for (const ProviderSteps& provider : Providers()) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(provider.name.toStdString() + " " + std::to_string(int(fault.fault)));
            // Dropbox keeps its sign-in: without it each round goes through the browser, whose page is checked.
            QFile::remove(SharingIniPath());
            const std::size_t before = provider.received().size();
            provider.fake->SetFault(provider.upload, fault.fault);
            Select({0, 1});
            (window->*provider.command)->trigger();
            const QString message = NextMessage();
            EXPECT_EQ(message.toStdString(), fault.box(provider).toStdString());
            browser_.Wait();
            const auto visits = browser_.Visits();
            ASSERT_FALSE(visits.empty());
            EXPECT_EQ(visits.back().status, 500);
            EXPECT_EQ(visits.back().body, message.toStdString());
            EXPECT_EQ(Since(provider.received(), before), fault.stored ? Pages({0}) : Received{});
            provider.fake->SetFault(provider.upload, FakeFault::None);
        }
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// Declining at the provider, or coming back after the authorisation expired,
// is said as such; nothing is exchanged or uploaded.
TEST_F(ShareFaultsWindowTest, DeclinedAndExpiredSignInsAreSaid)
{
    for (const ProviderSteps& provider : Providers()) {
        SCOPED_TRACE(provider.name.toStdString());
        Select({0});
        provider.fake->SetFault(provider.authorise, FakeFault::Decline);
        const int requests = provider.fake->RequestCount();
        (window->*provider.command)->trigger();
        const QString declined = NextMessage();
        EXPECT_EQ(declined, "You declined the sign-in at " + provider.name + ", so nothing was uploaded.");
        browser_.Wait();
        EXPECT_EQ(browser_.Visits().back().body, declined.toStdString());
        provider.fake->SetFault(provider.authorise, FakeFault::None);
        // Only the authorisation page (and an OAuth 1.0 provider's request token) was asked for.
        EXPECT_EQ(provider.fake->RequestCount(), requests + int(provider.signIn.size() > 1 ? 2 : 1));

        followInBrowser_ = false;
        TriggerUntilBrowserOpens(window->*provider.command);
        window->PendingAuthorisations().SetClock(
            [] { return std::chrono::steady_clock::now() + cloud::PendingAuthorisations::Lifetime; });
        browser_.Open(opened_.back());
        EXPECT_EQ(NextMessage(), "The sign-in at " + provider.name +
                                     " took too long and has expired, so nothing was uploaded. Choose the command "
                                     "again to sign in.");
        browser_.Wait();
        window->PendingAuthorisations().SetClock({});
        followInBrowser_ = true;
        EXPECT_TRUE(provider.received().empty());
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// Cancel ends every network step at once, sign-in steps included, and says so;
// the stalled provider never answered, so the cancel, not a time-out, ended it.
TEST_F(ShareFaultsWindowTest, CancelEndsEveryNetworkStep)
{
    qint64 slowest = 0;
    for (const ProviderSteps& provider : Providers()) {
        std::vector<std::string> steps = provider.signIn;
        steps.push_back(provider.upload);
        for (const std::string& step : steps) {
            SCOPED_TRACE(provider.name.toStdString() + " " + step);
            provider.fake->SetFault(step, FakeFault::Stall);
            Select({0, 1});
            (window->*provider.command)->trigger();
            PumpUntil([&] { return provider.fake->Stalled(); });
            ASSERT_TRUE(provider.fake->Stalled());
            EXPECT_FALSE(window->btn_ShareCancel->isHidden());
            if (step == provider.upload) {
                // The page is all sent; only the answer is awaited.
                PumpUntil([this] { return window->pb_ScanProgress->value() == 1000; });
                EXPECT_EQ(window->pb_ScanProgress->value(), 1000);
            }
            QElapsedTimer clock;
            clock.start();
            window->btn_ShareCancel->click();
            EXPECT_EQ(NextMessage(), "The upload was cancelled.\nPages uploaded: 0");
            slowest = std::max(slowest, clock.elapsed());
            EXPECT_TRUE(provider.fake->Stalled());
            EXPECT_TRUE(window->btn_ShareCancel->isHidden());
            provider.fake->SetFault(step, FakeFault::None);
            provider.fake->ReleaseStalls();
            PumpUntil([&] { return !provider.fake->Stalled(); });
            browser_.Wait();
            WaitUntilIdle();
        }
    }
    RecordProperty("slowest_cancel_ms", int(slowest));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// Every message box of the program, however it is made, shows outside text as
// it is: no markup, no pictures, no links.
TEST_F(ShareFaultsWindowTest, MessageBoxesShowOutsideTextAsPlainText)
{
    QTimer::singleShot(0, [] { QMessageBox::warning(nullptr, QStringLiteral("t"), QString::fromLatin1(MarkupBody)); });
    EXPECT_EQ(NextMessage(), QString::fromLatin1(MarkupBody));

    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QString::fromLatin1(MarkupBody));
    box.setInformativeText(QString::fromLatin1(MarkupBody));
    box.show();
    EXPECT_FALSE(ShowsGreenMarkup(box));
    for (QLabel* label : box.findChildren<QLabel*>())
        EXPECT_FALSE(label->openExternalLinks());
}

// A local program that learns the pending state or request token and sends a
// forged code or verifier first: the exchange is refused, and the genuine
// redirect that follows still signs in and uploads.
TEST_F(ShareFaultsWindowTest, AForgedExchangeDoesNotSpoilTheGenuineRedirect)
{
    followInBrowser_ = false;
    const struct {
        QAction* Tfrm_Main::*command;
        const char* keyName;
        std::function<std::string(const std::string& key)> forged;
        std::function<Received()> received;
    } cases[] = {
        {&Tfrm_Main::Action_TW, "oauth_token",
         [this](const std::string& key) {
             return Endpoint("127.0.0.1", "/twitter_callback?oauth_token=" + key + "&oauth_verifier=forged");
         },
         [this] { return TwitterReceived(); }},
        {&Tfrm_Main::Action_GD, "state",
         [this](const std::string& key) { return Endpoint("localhost", "/drive?code=forged&state=" + key); },
         [this] { return GoogleReceived(); }},
    };
    for (const auto& c : cases) {
        Select({1});
        TriggerUntilBrowserOpens(window->*c.command);
        const std::string page = opened_.back();
        const std::string key =
            cloud::FieldValue(cloud::ParseFormEncoded(page.substr(page.find('?') + 1)), c.keyName).value_or("");
        SCOPED_TRACE(c.forged(key));
        browser_.Open(c.forged(key));
        EXPECT_TRUE(NextMessage().contains(QStringLiteral("refused the sign-in")));
        browser_.Wait();
        browser_.Open(page);
        EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 1");
        browser_.Wait();
        EXPECT_EQ(c.received(), Pages({1}));
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}
