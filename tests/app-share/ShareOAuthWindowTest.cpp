// "Save to Google Drive", "Post to Twitter" and "Post to Facebook" (and, in the
// fault tables, "Save to Dropbox") through the real main window: the browser
// stand-in follows the strict fake provider's authorisation back to the
// program's endpoint, which signs in and uploads the pages selected when the
// command was given.
#include "ShareWindowFixture.h"
#include "core/settings/SettingsKey.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"

#include <http/HttpClient.h>
#include "cloud/OAuthEncoding.h"
#include "cloud/RedirectEndpoint.h"

#include <registry/Store.h>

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
    http::HttpResponse Visit(const std::string& address)
    {
        http::HttpClient client;
        return client.Send({"GET", address, {}, nullptr});
    }
    // Runs the event loop until the runner has nothing left to do.
    void WaitUntilIdle()
    {
        PumpUntil([this] { return !window->shareCommands->Runner().Busy(); });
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
    const struct {
        QAction* Tfrm_Main::*command;
        std::string path, keyName, answer, otherPath;
        std::function<Received()> received;
    } providers[] = {
        {&Tfrm_Main::Action_GD, "/drive", "state", "code=attacker", "/fb", [this] { return GoogleReceived(); }},
        {&Tfrm_Main::Action_TW, "/twitter_callback", "oauth_token", "oauth_verifier=v-1", "/dropbox",
         [this] { return TwitterReceived(); }},
        {&Tfrm_Main::Action_FB, "/fb", "state", "code=attacker", "/drive", [this] { return FacebookReceived(); }},
    };
    for (const auto& provider : providers) {
        SCOPED_TRACE(provider.path);
        Select({1});
        TriggerUntilBrowserOpens(window->*provider.command);
        const std::string page = opened_.back();
        const std::string key =
            cloud::FieldValue(cloud::ParseFormEncoded(page.substr(page.find('?') + 1)), provider.keyName).value_or("");
        ASSERT_FALSE(key.empty());
        const int requests = google_.RequestCount() + twitter_.RequestCount() + facebook_.RequestCount();
        std::string upperCase = provider.path;
        upperCase[1] = char(std::toupper(upperCase[1]));
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02x", provider.path[1]);
        const std::string keyed = "?" + provider.answer + "&" + provider.keyName + "=";
        for (const std::string& forged : {
                 Endpoint("localhost", provider.path + keyed + "0123456789abcdef0123456789abcdef"),
                 Endpoint("localhost", provider.path + "?" + provider.answer),
                 Endpoint("localhost", provider.otherPath + keyed + key),
                 Endpoint("localhost", upperCase + keyed + key),
                 Endpoint("localhost", "/" + std::string(escaped) + provider.path.substr(2) + keyed + key),
             }) {
            SCOPED_TRACE(forged);
            const http::HttpResponse answer = Visit(forged);
            EXPECT_EQ(answer.body, cloud::ClosingPage);
            QCoreApplication::processEvents();
            EXPECT_FALSE(window->shareCommands->Runner().Busy());
        }
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
        EXPECT_EQ(google_.RequestCount() + twitter_.RequestCount() + facebook_.RequestCount(), requests);

        // The genuine authorisation, then its redirect once more.
        const std::size_t visited = browser_.Visits().size();
        browser_.Open(page);
        EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 1");
        browser_.Wait();
        const auto visits = browser_.Visits();
        ASSERT_GT(visits.size(), visited);
        EXPECT_EQ(Visit(visits.back().url).body, cloud::ClosingPage);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->shareCommands->Runner().Busy());
        EXPECT_EQ(provider.received(), Pages({1}));
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// Each provider says in the same words which settings values are missing and
// in which file they go.
TEST_F(ShareOAuthWindowTest, MissingApplicationKeysAreNamedAndNothingStarts)
{
    for (const char* name : {"GoogleClientSecret", "TwitterConsumerKey", "FacebookAppID", "DropboxAppSecret"})
        SettingsKey().SetString(QString::fromLatin1(name), QString());
    Select({0});
    const struct {
        QAction* Tfrm_Main::*command;
        const char *provider, *key, *secret;
    } cases[] = {
        {&Tfrm_Main::Action_GD, "Google Drive", "GoogleClientID", "GoogleClientSecret"},
        {&Tfrm_Main::Action_TW, "Twitter", "TwitterConsumerKey", "TwitterConsumerSecret"},
        {&Tfrm_Main::Action_FB, "Facebook", "FacebookAppID", "FacebookAppSecret"},
        {&Tfrm_Main::Action_DB, "Dropbox", "DropboxAppKey", "DropboxAppSecret"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageAfter(window->*c.command).toStdString(),
                  std::string("Sharing with ") + c.provider +
                      " needs the application's key and secret, which are not part of the program. Write them as "
                      "the string values " + c.key + " and " + c.secret + " into the settings file " +
                      registry::Store::defaultFilePath().toStdString() +
                      ", as the \"Sharing\" section of the README explains.");
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(twitter_.RequestCount(), 0);
    EXPECT_EQ(dropbox_.RequestTokensIssued(), 0);
    EXPECT_FALSE(window->shareCommands->Running());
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

// A refused sign-in is told to the browser, while the program still waits for
// the sign-in (the refused redirect may have been forged); a page refused
// half-way is told to the user and the browser, and nothing after it is sent.
TEST_F(ShareOAuthWindowTest, FailuresAreReportedToUserAndBrowserAndStopTheUpload)
{
    SettingsKey().SetString(QStringLiteral("GoogleClientSecret"), QStringLiteral("not-the-secret"));
    Select({0, 1});
    window->Action_GD->trigger();
    const BrowserStandIn::Visit signIn = EndpointAnswer(0);
    EXPECT_EQ(signIn.status, 500);
    EXPECT_EQ(signIn.body.rfind("Google Drive refused the sign-in: Request execution error: 400 - ", 0), 0u)
        << signIn.body;
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
    EXPECT_EQ(window->lb_ShareState->text(), "Waiting for the sign-in at Google Drive in the browser…");
    EXPECT_FALSE(window->btn_ShareCancel->isHidden());
    EXPECT_TRUE(google_.Uploads().empty());
    window->btn_ShareCancel->click();
    EXPECT_FALSE(window->shareCommands->Running());
    browser_.Wait();
    auto visits = browser_.Visits();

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

// While a page is on its way the window keeps working, shows that its answer
// is awaited and offers Cancel; Cancel ends the upload there, tells the user
// and the browser that the page may or may not have arrived, and no later page
// is sent.
TEST_F(ShareOAuthWindowTest, CancelStopsTheUploadAndNoLaterPageIsSent)
{
    google_.HoldUpload(1);
    Select({0, 1, 2});
    window->Action_GD->trigger();
    const QString awaited = QStringLiteral("Sent to Google Drive, waiting for its answer…");
    PumpUntil([&] { return google_.UploadIsHeld() && window->lb_ShareState->text() == awaited; });
    ASSERT_TRUE(google_.UploadIsHeld());
    // The first page's bytes are all sent: no bar at 100 %, but a busy indicator and the words.
    EXPECT_EQ(window->lb_ShareState->text(), awaited);
    EXPECT_FALSE(window->lb_ShareState->isHidden());
    EXPECT_EQ(window->pb_ScanProgress->maximum(), 0);
    EXPECT_FALSE(window->btn_ShareCancel->isHidden());

    window->btn_ShareCancel->click();
    const QString message = NextMessage();
    EXPECT_EQ(message.toStdString(),
              "The upload was cancelled.\n" + PageFileName(0) +
                  " was sent to Google Drive, but no answer came back. The upload is not confirmed: the page may or "
                  "may not have arrived.\nThe pages after it were not sent.\nPages uploaded: 0, sent but not "
                  "confirmed: 1");
    google_.ReleaseHeldUpload();
    browser_.Wait();
    const auto visits = browser_.Visits();
    ASSERT_FALSE(visits.empty());
    EXPECT_EQ(visits.back().status, 500);
    EXPECT_EQ(visits.back().body, message.toStdString());
    EXPECT_TRUE(window->btn_ShareCancel->isHidden());
    EXPECT_TRUE(window->lb_ShareState->isHidden());
    EXPECT_EQ(window->pb_ScanProgress->value(), 0);
    // The held page reached the fake before the cancel and was stored; the two after it never left.
    PumpUntil([this] { return !GoogleReceived().empty(); });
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
    // The box's words for the first selected page, sent whole to `provider` but not confirmed.
    QString Unconfirmed(const QString& provider) const
    {
        return QString::fromStdString(PageFileName(0)) + " was sent to " + provider +
               ", but no answer came back. The upload is not confirmed: the page may or may not have arrived.\n"
               "The pages after it were not sent.\nPages uploaded: 0, sent but not confirmed: 1";
    }
    // The pages a provider stored since `before` of them were there.
    static Received Since(const Received& all, std::size_t before) { return {all.begin() + long(before), all.end()}; }
};

// Replies that are not what they claim, and answers that never come: the box
// says what really happened, in plain text, the browser's page says the same,
// the pages the provider holds are those the box counts as uploaded or sent
// but not confirmed, and no page is sent twice.
TEST_F(ShareFaultsWindowTest, EachProviderFaultIsToldTruthfullyAndNothingIsSentTwice)
{
    const QString sent = QString::fromStdString(PageFileName(0));
    const auto unconfirmed = [&](const ProviderSteps& provider) { return Unconfirmed(provider.name); };
    const struct {
        FakeFault fault;
        std::function<QString(const ProviderSteps& provider)> box;
        int stored;  // how many pages the provider holds afterwards
        bool cancelWhileHeld = false;  // the user gives up waiting for the answer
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
        {FakeFault::DropAfterStoring, unconfirmed, 1},
        {FakeFault::BreakAfterStatus, unconfirmed, 1},
        {FakeFault::HoldAfterStoring,
         [&](const ProviderSteps& provider) { return "The upload was cancelled.\n" + unconfirmed(provider); }, 1, true},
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
            if (fault.cancelWhileHeld) {
                const QString awaited = "Sent to " + provider.name + ", waiting for its answer…";
                PumpUntil([&] { return provider.fake->Stalled() && window->lb_ShareState->text() == awaited; });
                EXPECT_EQ(window->lb_ShareState->text(), awaited);
                window->btn_ShareCancel->click();
            }
            const QString message = NextMessage();
            provider.fake->ReleaseStalls();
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
        // A decline may be forged: the sign-in is awaited until the user gives it up.
        EXPECT_EQ(window->lb_ShareState->text(), "Waiting for the sign-in at " + provider.name + " in the browser…");
        EXPECT_FALSE((window->*provider.command)->isEnabled());
        window->btn_ShareCancel->click();
        EXPECT_TRUE((window->*provider.command)->isEnabled());

        followInBrowser_ = false;
        TriggerUntilBrowserOpens(window->*provider.command);
        window->shareCommands->PendingAuthorisations().SetClock(
            [] { return std::chrono::steady_clock::now() + cloud::PendingAuthorisations::Lifetime; });
        browser_.Open(opened_.back());
        EXPECT_EQ(NextMessage(), "The sign-in at " + provider.name +
                                     " took too long and has expired, so nothing was uploaded. Choose the command "
                                     "again to sign in.");
        browser_.Wait();
        window->shareCommands->PendingAuthorisations().SetClock({});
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
            // Once the page is all sent only the answer is awaited, and the
            // provider may store it: the page is then sent but not confirmed.
            QString cancelled = QStringLiteral("The upload was cancelled.\nPages uploaded: 0");
            if (step == provider.upload) {
                const QString awaited = "Sent to " + provider.name + ", waiting for its answer…";
                PumpUntil([&] { return window->lb_ShareState->text() == awaited; });
                EXPECT_EQ(window->lb_ShareState->text(), awaited);
                EXPECT_EQ(window->pb_ScanProgress->maximum(), 0);
                cancelled = "The upload was cancelled.\n" + Unconfirmed(provider.name);
            }
            QElapsedTimer clock;
            clock.start();
            window->btn_ShareCancel->click();
            EXPECT_EQ(NextMessage(), cancelled);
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
// forged code, verifier or decline first: a refused exchange is told to the
// browser only, a decline to the user, and the genuine redirect that follows
// still signs in and uploads.
TEST_F(ShareFaultsWindowTest, AForgedRedirectDoesNotSpoilTheGenuineOne)
{
    followInBrowser_ = false;
    const struct {
        QAction* Tfrm_Main::*command;
        const char* keyName;
        std::function<std::string(const std::string& key)> forged;
        QString provider;
        bool declines;
        std::function<Received()> received;
    } cases[] = {
        {&Tfrm_Main::Action_TW, "oauth_token",
         [this](const std::string& key) {
             return Endpoint("127.0.0.1", "/twitter_callback?oauth_token=" + key + "&oauth_verifier=forged");
         },
         QStringLiteral("Twitter"), false, [this] { return TwitterReceived(); }},
        {&Tfrm_Main::Action_GD, "state",
         [this](const std::string& key) { return Endpoint("localhost", "/drive?code=forged&state=" + key); },
         QStringLiteral("Google Drive"), false, [this] { return GoogleReceived(); }},
        {&Tfrm_Main::Action_FB, "state",
         [this](const std::string& key) { return Endpoint("localhost", "/fb?code=forged&state=" + key); },
         QStringLiteral("Facebook"), false, [this] { return FacebookReceived(); }},
        {&Tfrm_Main::Action_DB, "oauth_token",
         [this](const std::string& key) { return Endpoint("localhost", "/dropbox?uid=1&oauth_token=" + key); },
         QStringLiteral("Dropbox"), false, [this] { return DropboxReceived(); }},
        {&Tfrm_Main::Action_GD, "state",
         [this](const std::string& key) {
             return Endpoint("localhost", "/drive?error=access_denied&state=" + key);
         },
         QStringLiteral("Google Drive"), true, [this] { return GoogleReceived(); }},
        {&Tfrm_Main::Action_DB, "oauth_token",
         [this](const std::string& key) {
             return Endpoint("localhost", "/dropbox?not_approved=true&oauth_token=" + key);
         },
         QStringLiteral("Dropbox"), true, [this] { return DropboxReceived(); }},
    };
    for (const auto& c : cases) {
        QFile::remove(SharingIniPath());
        const Received before = c.received();
        Select({1});
        TriggerUntilBrowserOpens(window->*c.command);
        const std::string page = opened_.back();
        const std::string key =
            cloud::FieldValue(cloud::ParseFormEncoded(page.substr(page.find('?') + 1)), c.keyName).value_or("");
        SCOPED_TRACE(c.forged(key));
        const std::size_t visited = browser_.Visits().size();
        browser_.Open(c.forged(key));
        if (c.declines) {
            EXPECT_EQ(NextMessage(), "You declined the sign-in at " + c.provider + ", so nothing was uploaded.");
        } else {
            const BrowserStandIn::Visit refused = EndpointAnswer(visited);
            EXPECT_EQ(refused.status, 500);
            EXPECT_EQ(refused.body.rfind((c.provider + " refused the sign-in: ").toStdString(), 0), 0u) << refused.body;
        }
        browser_.Wait();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
        EXPECT_EQ(window->lb_ShareState->text(), "Waiting for the sign-in at " + c.provider + " in the browser…");
        browser_.Open(page);
        EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 1");
        browser_.Wait();
        EXPECT_EQ(Since(c.received(), before.size()), Pages({1}));
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}

// While the provider's page is open in the browser the window says it waits
// for the sign-in and offers Cancel; no second share can start meanwhile.
// Cancel gives the sign-in up: the approval that comes later does nothing.
TEST_F(ShareFaultsWindowTest, TheSignInIsAwaitedVisiblyAndCanBeGivenUp)
{
    followInBrowser_ = false;
    for (const ProviderSteps& provider : Providers()) {
        SCOPED_TRACE(provider.name.toStdString());
        QFile::remove(SharingIniPath());
        Select({0});
        TriggerUntilBrowserOpens(window->*provider.command);
        EXPECT_EQ(window->lb_ShareState->text(), "Waiting for the sign-in at " + provider.name + " in the browser…");
        EXPECT_FALSE(window->lb_ShareState->isHidden());
        EXPECT_FALSE(window->btn_ShareCancel->isHidden());
        for (QAction* command : {window->Action_GD, window->Action_TW, window->Action_FB, window->Action_DB})
            EXPECT_FALSE(command->isEnabled());

        window->btn_ShareCancel->click();
        EXPECT_TRUE(window->lb_ShareState->isHidden());
        EXPECT_TRUE(window->btn_ShareCancel->isHidden());
        for (QAction* command : {window->Action_GD, window->Action_TW, window->Action_FB, window->Action_DB})
            EXPECT_TRUE(command->isEnabled());
        const std::size_t visited = browser_.Visits().size();
        browser_.Open(opened_.back());
        EXPECT_EQ(EndpointAnswer(visited).body, cloud::ClosingPage);
        browser_.Wait();
        QCoreApplication::processEvents();
        EXPECT_TRUE(provider.received().empty());
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
}
