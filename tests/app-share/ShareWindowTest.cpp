#include "AppTestSupport.h"
#include "Forms.h"
#include "ImageItem.h"
#include "UnitMain.h"
#include "core/SettingsKey.h"
#include "core/ShareRunner.h"
#include "core/ShareSettings.h"
#include "core/ShellOpen.h"
#include "core/Thumbnail.h"

#include "cloud/RedirectEndpoint.h"
#include "cloud/TokenStore.h"

#include "BrowserStandIn.h"
#include "FakeDropbox.h"
#include "TestCertificateAuthority.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace cloudtest;

namespace {

constexpr const char* kKey = "k3yk3yk3yk3yk3y";
constexpr const char* kSecret = "s3cs3cs3cs3cs3c";

// A socket listening on 127.0.0.1 at a free port.
struct HeldPort {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    HeldPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(socket, 1);
        socklen_t size = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~HeldPort() { close(socket); }
};

int FreePort()
{
    HeldPort held;
    return held.port;
}

std::string ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShareWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ca_ = new TestCertificateAuthority; }
    static void TearDownTestSuite() { delete ca_; }

    void SetUp() override
    {
        CreateWindowsUnshown();
        window = frm_Main;
        QFile::remove(SharingIniPath());
        port_ = FreePort();
        SettingsKey key;
        key.SetInt(QStringLiteral("SharingPort"), port_);
        key.SetString(QStringLiteral("CABundle"), QString::fromStdString(ca_->CaFile()));
        for (const char* name : {"DropboxApiURL", "DropboxContentURL", "DropboxWebURL"})
            key.SetString(QString::fromLatin1(name), QString::fromStdString(fake_.BaseUrl()));
        key.SetString(QStringLiteral("DropboxAppKey"), QString::fromLatin1(kKey));
        key.SetString(QStringLiteral("DropboxAppSecret"), QString::fromLatin1(kSecret));
        previousOpener_ = SetUrlOpener([this](const QUrl& url) {
            ++browserOpened_;
            browser_.Open(url.toEncoded().toStdString());
            return true;
        });
        for (int page = 1; page <= 3; ++page)
            AddPage(QStringLiteral("page-%1.jpg").arg(page), page);
    }
    void TearDown() override
    {
        browser_.Wait();
        SetUrlOpener(previousOpener_);
        DestroyForms();
        SettingsKey key;
        key.SetInt(QStringLiteral("SharingPort"), 0);
    }

    void AddPage(const QString& name, int page)
    {
        const QString working = dir_.filePath(name + QStringLiteral(".bmp"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(20 * page, 40, 60));
        image.save(working);
        std::string bytes = "page " + std::to_string(page) + std::string("\0\xFF\r\n", 4);
        for (int i = 0; i < 20000 * page; ++i)
            bytes.push_back(char((i * page) & 0xFF));
        const QString final = dir_.filePath(name);
        std::ofstream(final.toStdString(), std::ios::binary) << bytes;
        window->NewImageItem(working, name, final, 1.0, quillow::MakeThumbnail(working));
    }
    void Select(std::initializer_list<int> rows)
    {
        window->lv_Images->clearSelection();
        for (int row : rows)
            window->lv_Images->item(row)->setSelected(true);
    }
    // Triggers the command and runs the event loop until the next message box,
    // whose text it returns after closing it.
    QString MessageAfter(QAction* command)
    {
        QString text;
        bool answered = false;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                answered = true;
                timer->stop();
                timer->deleteLater();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer->start(10);
        command->trigger();
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!answered && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!answered)
            delete timer;
        return text;
    }
    void StoreTokens(const std::string& token, const std::string& secret)
    {
        cloud::ProtectedIni store(SharingIniPath().toStdString(), SharingKeyPath().toStdString());
        store.SetValue("Dropbox", "Token", token);
        store.SetValue("Dropbox", "TokenSecret", secret);
        store.Save();
    }
    std::string Page(int page) const { return ReadFile(window->lv_Images->item(page - 1)->data(kSubItemRole + 3).toString()); }

    static TestCertificateAuthority* ca_;
    FakeDropbox fake_{*ca_, kKey, kSecret};
    BrowserStandIn browser_{ca_->CaFile()};
    UrlOpener previousOpener_;
    int browserOpened_ = 0;
    QTemporaryDir dir_;
    int port_ = 0;
    Tfrm_Main* window = nullptr;
};
TestCertificateAuthority* ShareWindowTest::ca_ = nullptr;

}  // namespace

// Sign-in through the browser, uploads on the redirect, then the stored sign-in
// serves the next share with no browser at all.
TEST_F(ShareWindowTest, BrowserSignInUploadsTheSelectedPagesThenTheStoredSignInNeedsNoBrowser)
{
    Select({2, 0});
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 2");
    browser_.Wait();
    EXPECT_EQ(browserOpened_, 1);

    auto uploads = fake_.Uploads();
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
    ASSERT_EQ(fake_.AccessTokensIssued().size(), 1u);
    EXPECT_EQ(store.Value("Dropbox", "Token"), fake_.AccessTokensIssued()[0].first);
    EXPECT_EQ(store.Value("Dropbox", "RequestToken"), "");
    EXPECT_EQ(ReadFile(SharingIniPath()).find(fake_.AccessTokensIssued()[0].first), std::string::npos);

    // The same redirect again (a replay) uploads nothing and shows nothing.
    BrowserStandIn replay(ca_->CaFile());
    replay.Open(visits[1].url);
    while (replay.Visits().empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    replay.Wait();
    EXPECT_EQ(fake_.Uploads().size(), 2u);

    Select({1});
    EXPECT_EQ(MessageAfter(window->Action_DB), "Upload complete\nPages uploaded: 1");
    EXPECT_EQ(browserOpened_, 1);
    uploads = fake_.Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[2].name, "page-2.jpg");
    EXPECT_EQ(uploads[2].bytes, Page(2));
    EXPECT_EQ(fake_.RequestTokensIssued(), 1);
    EXPECT_TRUE(fake_.Refusals().empty()) << fake_.Refusals().front();
}

TEST_F(ShareWindowTest, FailureOfPageTwoOfThreeStopsTheUploadAndSaysSo)
{
    fake_.AcceptAccessToken("at-9", "ats-9");
    StoreTokens("at-9", "ats-9");
    fake_.FailUpload(2, 500, "disk on fire");
    Select({0, 1, 2});
    EXPECT_EQ(MessageAfter(window->Action_DB), "page-2.jpg could not be uploaded to Dropbox: HTTP/1.1 500 Internal Server Error: disk on fire\n"
                             "The pages after it were not sent.\nPages uploaded: 1");
    const auto uploads = fake_.Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].name, "page-1.jpg");
    EXPECT_EQ(browserOpened_, 0);
}

TEST_F(ShareWindowTest, PortInUseIsReportedAndNothingStarts)
{
    HeldPort held;
    SettingsKey().SetInt(QStringLiteral("SharingPort"), held.port);
    Select({0});
    EXPECT_EQ(MessageAfter(window->Action_DB), QStringLiteral("The web service's answer cannot be received: port %1 on this computer is "
                                            "used by another program.").arg(held.port));
    EXPECT_EQ(browserOpened_, 0);
    EXPECT_EQ(fake_.RequestTokensIssued(), 0);
}

TEST_F(ShareWindowTest, NothingSelectedStartsNoSignIn)
{
    Select({});
    window->Action_DB->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(browserOpened_, 0);
    EXPECT_EQ(fake_.RequestTokensIssued(), 0);
    EXPECT_FALSE(window->shareRunner->Busy());
}
