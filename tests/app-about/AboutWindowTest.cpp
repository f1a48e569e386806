// The About window and the main window's background update check, with the
// feed served from 127.0.0.1.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "LocalHttpServer.h"
#include "application/QuillowApplication.h"
#include "about/UnitAbout.h"
#include "main/UnitMain.h"
#include "core/settings/SettingsKey.h"
#include "core/desktop/ShellOpen.h"
#include "core/desktop/WebAddresses.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A version the program is older than, one it is not, from its own version.
std::string NewerThanProgram()
{
    const ProgramVersion v = ReadProgramVersion();
    return QStringLiteral("%1.%2.%3.%4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build + 1).toStdString();
}

std::string SameAsProgram()
{
    return VersionLabelText(ReadProgramVersion()).toStdString();
}

// Records what the program opens and shows as an error instead of doing it.
class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, or it would wipe the server address stored next. Both hooks hand
        // back the previous one, which TearDown needs to restore.
        ResetSettings();
        SettingsKey().SetString(QStringLiteral("UpdateServerURL"), server.Address());
        previousOpener = SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        previousDisplay = QuillowApplication::SetExceptionDisplay([this](const QString& m) { errors << m; });
    }
    void TearDown() override
    {
        // The program stops while the recording hooks are still in place, so whatever it opens or
        // reports on closing is still caught. The hooks capture this fixture and must be gone
        // before it is destroyed.
        StopProgram();
        SetUrlOpener(previousOpener);
        QuillowApplication::SetExceptionDisplay(previousDisplay);
    }

    // Presses `button` of the next message box and returns the box's name.
    std::shared_ptr<QString> AnswerBox(QMessageBox::StandardButton button)
    {
        // The box appears only later, inside the call that opens it, so the name is shared between
        // the test and the callback. It stays empty if no box came, which makes the comparison in
        // the test fail.
        auto name = std::make_shared<QString>();
        AnswerNextModal([name, button](QWidget* modal) {
            *name = modal->objectName();
            // Another kind of modal window is closed, so that an unexpected one fails the test by
            // its name instead of blocking it.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(button)->click();
            else
                modal->close();
        });
        return name;
    }

    LocalHttpServer server;
    QStringList opened;
    QStringList errors;
    UrlOpener previousOpener;
    QuillowApplication::ExceptionDisplay previousDisplay;
};

class AboutWindowTest : public UpdateCheckTest {
protected:
    void SetUp() override
    {
        // The base comes first so that the window is created with the reset settings and the
        // recording hooks in place; TearDown goes the other way round.
        UpdateCheckTest::SetUp();
        about = std::make_unique<Tfrm_About>();
        about->show();
    }
    void TearDown() override
    {
        about.reset();
        UpdateCheckTest::TearDown();
    }
    std::unique_ptr<Tfrm_About> about;
};

TEST_F(AboutWindowTest, ShowsTheProgramsVersion)
{
    EXPECT_EQ(about->lbl_Version->text(), QStringLiteral("Version ") + VersionLabelText(ReadProgramVersion()));
    EXPECT_EQ(about->lbl_Name->text(), QStringLiteral("Quillow Pro"));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Quillow Pro"));
}

// Share of a picture's pixels that are not transparent, and how many colours it has.
std::pair<double, int> InkAndColours(const QImage& picture)
{
    int ink = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) {
                ++ink;
                // Keeps the upper four bits of red, green and blue, so close shades count as one
                // colour: 0x12 and 0x1f both become 0x10. This keeps smooth edges from inflating
                // the count.
                colours.insert(picture.pixel(x, y) & 0xf0f0f0);
            }
    // Needs a picture with at least one pixel, as the share is divided by its area; the test
    // checks for a null image before each call.
    return {double(ink) / (picture.width() * picture.height()), int(colours.size())};
}

TEST_F(AboutWindowTest, TheProgramAndTheFourSitesHaveTheirPictures)
{
    const QImage program = about->Image->pixmap().toImage();
    ASSERT_FALSE(program.isNull());
    const auto [programInk, programColours] = InkAndColours(program);
    EXPECT_GT(programInk, 0.3);
    EXPECT_GT(programColours, 8);
    QList<QImage> sites;
    for (QToolButton* button : {about->SpeedButton1, about->SpeedButton2, about->SpeedButton3, about->SpeedButton4}) {
        // The buttons carry no caption, so the picture is all that tells the sites apart. That is
        // why each must be well filled and differ from those before it.
        EXPECT_EQ(button->text(), QString()) << button->objectName().toStdString();
        const QImage picture = button->icon().pixmap(20, 20).toImage();
        ASSERT_FALSE(picture.isNull()) << button->objectName().toStdString();
        EXPECT_GT(InkAndColours(picture).first, 0.5) << button->objectName().toStdString();
        EXPECT_FALSE(sites.contains(picture)) << button->objectName().toStdString();
        sites.append(picture);
    }
}

TEST_F(AboutWindowTest, ANewerVersionOffersTheDownloadPage)
{
    server.ServeFeed(LocalHttpServer::Feed(NewerThanProgram()));
    // The answer has to be arranged before the click, because the click does not return until the
    // modal box is closed.
    auto box = AnswerBox(QMessageBox::Yes);
    about->btn_Update->click();
    EXPECT_EQ(*box, QStringLiteral("NewVersionBox"));
    EXPECT_EQ(opened, QStringList{DefaultWebAddress(WebPage::DownloadPage)});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    box = AnswerBox(QMessageBox::No);
    about->btn_Update->click();
    EXPECT_EQ(*box, QStringLiteral("NewVersionBox"));
    EXPECT_EQ(opened.size(), 1) << "No opens nothing";
}

TEST_F(AboutWindowTest, TheSameVersionOrNoneInTheFeedIsTheNewest)
{
    // The second feed is well formed but names no version, and that must count as nothing newer
    // rather than as an error.
    for (const std::string& feed : {LocalHttpServer::Feed(SameAsProgram()), std::string("<Quillow><Program_Info/></Quillow>")}) {
        // Each round has its own server, so the stored address must be changed before the click.
        LocalHttpServer own;
        own.ServeFeed(feed);
        SettingsKey().SetString(QStringLiteral("UpdateServerURL"), own.Address());
        auto box = AnswerBox(QMessageBox::Ok);
        about->btn_Update->click();
        EXPECT_EQ(*box, QStringLiteral("NewestVersionBox")) << feed;
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AboutWindowTest, AFailedCheckReachesTheErrorDisplayWithoutAVersionBox)
{
    // An error answer from the server must show its status code in the message.
    server.ServeFeed("not here", 404);
    about->btn_Update->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("404"))) << errors[0].toStdString();

    LocalHttpServer broken;
    // Broken XML: neither element is closed. The download succeeds here, so the error has to come
    // from reading the feed, and it is the second one in the list.
    broken.ServeFeed("<Quillow><Program_Info>");
    SettingsKey().SetString(QStringLiteral("UpdateServerURL"), broken.Address());
    about->btn_Update->click();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutWindowTest, LinksOpenTheMakersPagesFromTheSettings)
{
    // Only this address is overridden; the others must fall back to their defaults, since SetUp
    // cleared the settings. The expected list follows the order of the clicks, so the third button
    // is the one that opens the changed address.
    SettingsKey().SetString(QStringLiteral("TwitterURL"), QStringLiteral("https://example.org/fennick"));
    about->SpeedButton1->click();
    about->SpeedButton2->click();
    about->SpeedButton3->click();
    about->SpeedButton4->click();
    about->LinkLabel1LinkClick();
    EXPECT_EQ(opened, (QStringList{DefaultWebAddress(WebPage::Facebook), DefaultWebAddress(WebPage::ShareLink),
                                   QStringLiteral("https://example.org/fennick"), DefaultWebAddress(WebPage::Video),
                                   DefaultWebAddress(WebPage::HomePage)}));
}

TEST_F(UpdateCheckTest, TheBackgroundCheckTellsOfANewerVersion)
{
    server.ServeFeed(LocalHttpServer::Feed(NewerThanProgram()));
    StartProgram();
    auto box = AnswerBox(QMessageBox::Yes);
    frm_Main->StartUpdater();
    // The check runs in the background and StartUpdater returns before its result, so the test
    // keeps events running until the box has been answered, for 30 seconds at most.
    QTRY_COMPARE_WITH_TIMEOUT(*box, QStringLiteral("NewVersionBox"), 30000);
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("New version of Quillow Pro available on our site!"));
    EXPECT_FALSE(frm_Main->StatusIsError);
    EXPECT_EQ(opened, QStringList{DefaultWebAddress(WebPage::DownloadPage)});
}

TEST_F(UpdateCheckTest, TheBackgroundCheckIsSilentUnlessTheFeedIsNewer)
{
    StartProgram();
    const QString status = frm_Main->StatusText;
    // The same version, a feed without program data, broken markup and an empty answer. They go
    // straight to UpdateCheckDone, without a server. Broken markup is an error in the About window
    // but must stay silent here.
    const QByteArray feeds[] = {QByteArray::fromStdString(LocalHttpServer::Feed(SameAsProgram())),
                                QByteArray("<Quillow/>"), QByteArray("<html>oops"), QByteArray()};
    for (const QByteArray& feed : feeds) {
        frm_Main->UpdateCheckDone(feed);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << feed.toStdString();
    }
    // A server that fails: the thread ends without a word.
    server.ServeFeed("down", 503);
    frm_Main->StartUpdater();
    // Silence gives no signal to wait for, so the test allows a fixed half second and then checks
    // that nothing has changed.
    QTest::qWait(500);
    EXPECT_EQ(frm_Main->StatusText, status);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheckTest, ClosingTheProgramDuringTheCheckStopsIt)
{
    // Atomic because the server's handler sets it on another thread while the test reads it.
    std::atomic<bool> asked{false};
    server.Routes().Get("/download/quillow-pro.xml", [&](const httplib::Request&, httplib::Response& res) {
        asked = true;
        // Holds the answer back so that the check is still under way when the program stops. The
        // flag is set before the pause, otherwise the test would go on only once the delay was
        // over.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        res.set_content(LocalHttpServer::Feed(NewerThanProgram()), "text/xml");
    });
    StartProgram();
    frm_Main->StartUpdater();
    // Without this wait the program could stop before the request was even sent, and the test
    // would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
    StopProgram();  // must neither hang nor reach a window that is gone
    // Lets events that are still queued run, so that a late result would show itself before the
    // last check.
    QTest::qWait(100);
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
