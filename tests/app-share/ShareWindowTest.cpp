// "Save to Dropbox" through the real main window against the strict fake
// Dropbox over HTTPS and a browser stand-in.
#include "ShareWindowFixture.h"
#include "core/settings/SettingsKey.h"
#include "cloud/share/ShareRunner.h"
#include "cloud/share/ShareSettings.h"

#include "cloud/RedirectEndpoint.h"
#include "cloud/TokenStore.h"

#include "LoopbackPort.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <fstream>
#include <iterator>

using namespace cloudtest;

namespace {

std::string ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ShareWindowTest : public ShareWindowFixture {
protected:
    void StoreTokens(const std::string& token, const std::string& secret)
    {
        cloud::ProtectedIni store(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
        store.SetValue("Dropbox", "Token", token);
        store.SetValue("Dropbox", "TokenSecret", secret);
        store.Save();
    }
    std::string Page(int page) const { return PageBytes(page - 1); }
};

}  // namespace

// Sign-in through the browser, uploads on the redirect, then the stored sign-in
// serves the next share with no browser at all.
TEST_F(ShareWindowTest, BrowserSignInUploadsTheSelectedPagesThenTheStoredSignInNeedsNoBrowser)
{
    Select({2, 0});
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 2");
    browser_.Wait();
    EXPECT_EQ(opened_.size(), 1u);

    auto uploads = dropbox_.Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].name, "page-1.jpg");
    EXPECT_EQ(uploads[0].bytes, Page(1));
    EXPECT_EQ(uploads[1].name, "page-3.jpg");
    EXPECT_EQ(uploads[1].bytes, Page(3));
    const auto visits = browser_.Visits();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[1].url.rfind("http://localhost:" + std::to_string(port_) + "/dropbox?uid=", 0), 0u);
    EXPECT_EQ(visits[1].status, 200);
    EXPECT_EQ(visits[1].body, cloud::ClosingPage);

    // The access token pair is stored protected; the used request token is gone.
    const cloud::ProtectedIni store(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
    ASSERT_EQ(dropbox_.AccessTokensIssued().size(), 1u);
    EXPECT_EQ(store.Value("Dropbox", "Token"), dropbox_.AccessTokensIssued()[0].first);
    EXPECT_EQ(store.Value("Dropbox", "RequestToken"), "");
    EXPECT_EQ(ReadFile(SharingIniPath()).find(dropbox_.AccessTokensIssued()[0].first), std::string::npos);

    // The same redirect again (a replay) uploads nothing and shows nothing.
    BrowserStandIn replay(ca_->CaFile());
    replay.Open(visits[1].url);
    while (replay.Visits().empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    replay.Wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(dropbox_.Uploads().size(), 2u);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();

    Select({1});
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 1");
    EXPECT_EQ(opened_.size(), 1u);
    uploads = dropbox_.Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[2].name, "page-2.jpg");
    EXPECT_EQ(uploads[2].bytes, Page(2));
    EXPECT_EQ(dropbox_.RequestTokensIssued(), 1);
    EXPECT_TRUE(dropbox_.Refusals().empty()) << dropbox_.Refusals().front();
}

TEST_F(ShareWindowTest, FailureOfPageTwoOfThreeStopsTheUploadAndSaysSo)
{
    dropbox_.AcceptAccessToken("at-9", "ats-9");
    StoreTokens("at-9", "ats-9");
    dropbox_.FailUpload(2, 500, "disk on fire");
    Select({0, 1, 2});
    EXPECT_EQ(MessageAfter(window->Action_DB), "page-2.jpg could not be uploaded to Dropbox: HTTP/1.1 500 Internal Server Error: disk on fire\n"
                             "The pages after it were not sent.\nPages uploaded: 1");
    const auto uploads = dropbox_.Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].name, "page-1.jpg");
    EXPECT_EQ(opened_.size(), 0u);
}

TEST_F(ShareWindowTest, PortInUseIsReportedAndNothingStarts)
{
    HeldLoopbackPort held;
    SettingsKey().SetInt(QStringLiteral("SharingPort"), held.Port());
    Select({0});
    EXPECT_EQ(MessageAfter(window->Action_DB), QStringLiteral("The web service's answer cannot be received: port %1 on this computer is "
                                            "used by another program.").arg(held.Port()));
    EXPECT_EQ(opened_.size(), 0u);
    EXPECT_EQ(dropbox_.RequestTokensIssued(), 0);
}

TEST_F(ShareWindowTest, NothingSelectedStartsNoSignIn)
{
    Select({});
    window->Action_DB->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened_.size(), 0u);
    EXPECT_EQ(dropbox_.RequestTokensIssued(), 0);
    EXPECT_FALSE(window->shareCommands->Runner().Busy());
}

// Declining at Dropbox says so; it is not mistaken for a stored sign-in that
// stopped working, and the next attempt signs in afresh.
TEST_F(ShareWindowTest, DecliningAtDropboxIsSaidAndNothingIsUploaded)
{
    dropbox_.SetFault("/1/oauth/authorize", FakeFault::Decline);
    Select({0});
    EXPECT_EQ(MessageAfter(window->Action_DB), "You declined the sign-in at Dropbox, so nothing was uploaded.");
    browser_.Wait();
    EXPECT_TRUE(dropbox_.Uploads().empty());
    EXPECT_TRUE(dropbox_.AccessTokensIssued().empty());

    // The user gives up the sign-in, which a forged decline could not end.
    window->btn_ShareCancel->click();
    dropbox_.SetFault("/1/oauth/authorize", FakeFault::None);
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 1");
    ASSERT_EQ(dropbox_.Uploads().size(), 1u);
    EXPECT_EQ(dropbox_.Uploads()[0].bytes, Page(1));
}

// A stored sign-in that Dropbox no longer accepts leads once to the
// authorisation: the redirect answers it (the box asking for OK closes by
// itself), the page is sent once more, and the new sign-in is stored.
TEST_F(ShareWindowTest, A401LeadsToOneAuthorisationAndOneMoreAttempt)
{
    StoreTokens("at", "ats");
    dropbox_.AcceptAccessToken("at", "ats");
    dropbox_.FailUpload(1, 401, "token revoked");
    Select({0});
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 1");
    browser_.Wait();
    EXPECT_EQ(opened_.size(), 1u);
    ASSERT_EQ(authorizeBoxes_.size(), 1);
    EXPECT_EQ(authorizeBoxes_[0], nullptr);  // closed and gone
    ASSERT_EQ(dropbox_.Uploads().size(), 1u);
    EXPECT_EQ(dropbox_.Uploads()[0].bytes, Page(1));
    ASSERT_EQ(dropbox_.AccessTokensIssued().size(), 1u);
    const cloud::ProtectedIni store(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
    EXPECT_EQ(store.Value("Dropbox", "Token"), dropbox_.AccessTokensIssued()[0].first);
}

// Cancel in the authorisation box, or the upload's own Cancel while the box
// waits, ends the upload; a redirect that comes after finds nothing waiting.
TEST_F(ShareWindowTest, CancelWhileTheAuthorisationWaitsEndsTheUpload)
{
    followInBrowser_ = false;
    const struct {
        bool inTheBox;
        QString said;
    } cancels[] = {
        {true, QStringLiteral("Authorization cancelled by user\nPages uploaded: 0")},
        {false, QStringLiteral("The upload was cancelled.\nPages uploaded: 0")},
    };
    int attempt = 0;
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.inTheBox ? "in the box" : "the upload's Cancel");
        StoreTokens("at", "ats");
        dropbox_.AcceptAccessToken("at", "ats");
        dropbox_.FailUpload(++attempt, 401, "token revoked");
        authorizeBoxes_.clear();
        authorizeAnswer_ = QMessageBox::NoButton;
        const std::size_t pagesOpened = opened_.size();
        Select({0});
        window->Action_DB->trigger();
        PumpUntil([this] { return !authorizeBoxes_.isEmpty(); });
        ASSERT_EQ(authorizeBoxes_.size(), 1);
        EXPECT_EQ(authorizeBoxes_[0]->text(), "Click OK when ready or Cancel to abort");
        if (cancel.inTheBox)
            authorizeAnswer_ = QMessageBox::Cancel;
        else
            window->btn_ShareCancel->click();
        EXPECT_EQ(NextMessage(), cancel.said);
        ASSERT_EQ(opened_.size(), pagesOpened + 1);
        EXPECT_TRUE(dropbox_.Uploads().empty());
        const cloud::ProtectedIni store(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
        EXPECT_EQ(store.Value("Dropbox", "Token"), "");  // the refused sign-in is removed

        // The user allows access at Dropbox after all: nothing more is said or sent.
        const std::size_t visited = browser_.Visits().size();
        browser_.Open(opened_.back());
        PumpUntil([&] { return browser_.Visits().size() >= visited + 2; });
        browser_.Wait();
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
        EXPECT_TRUE(dropbox_.Uploads().empty());
        PumpUntil([this] { return !window->shareCommands->Runner().Busy(); });
    }
}

// One share at a time: the second click of a double click starts nothing, so
// each page is stored once and one box tells of it.
TEST_F(ShareWindowTest, ADoubleClickStoresEachPageOnce)
{
    dropbox_.AcceptAccessToken("at", "ats");
    StoreTokens("at", "ats");
    Select({0, 1});
    window->Action_DB->trigger();
    EXPECT_FALSE(window->Action_DB->isEnabled());
    window->Action_DB->trigger();
    EXPECT_EQ(NextMessage(), "Upload complete\nPages uploaded: 2");
    PumpUntil([this] { return !window->shareCommands->Runner().Busy(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
    const auto uploads = dropbox_.Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].bytes, Page(1));
    EXPECT_EQ(uploads[1].bytes, Page(2));
    EXPECT_TRUE(window->Action_DB->isEnabled());
}
