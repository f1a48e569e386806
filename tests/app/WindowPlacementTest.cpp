// The stored window position, on a real X server with a window manager that
// frames the window (Xvfb and Openbox, started here): the offscreen platform
// knows a window's frame at once, a real desktop only some time after the
// window is shown, which is where a position can go wrong.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "core/settings/SettingsKey.h"

#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace {

bool WaitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// An X server of its own and a window manager on it, for the whole test program;
// the application is made on it afterwards.
class FramingDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Both end with the test program, also when it is killed.
        for (QProcess* process : {&server, &windowManager})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        ASSERT_TRUE(server.waitForStarted(10000));
        // No application yet: the waits block instead of running an event loop.
        while (!server.canReadLine() && server.waitForReadyRead(20000)) {
        }
        ASSERT_TRUE(server.canReadLine()) << "Xvfb gave no display number";
        const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QString ready = folder.filePath(QStringLiteral("wm-ready"));
        windowManager.start(QStringLiteral("openbox"),
                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                             QStringLiteral("touch ") + ready});
        ASSERT_TRUE(windowManager.waitForStarted(10000));
        for (int waited = 0; !QFile::exists(ready) && waited < 20000; waited += 20)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(ready)) << "Openbox did not start";
    }
    void TearDown() override
    {
        for (QProcess* process : {&windowManager, &server}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    QTemporaryDir folder;
    QProcess server;
    QProcess windowManager;
};

const auto* const desktop = ::testing::AddGlobalTestEnvironment(new FramingDesktop);

TEST(WindowPlacement, TheStoredPositionHoldsStartAfterStart)
{
    ResetSettings();
    {
        SettingsKey key;
        key.SetInt(QStringLiteral("WState"), 0);
        key.SetInt(QStringLiteral("WLeft"), 130);
        key.SetInt(QStringLiteral("WTop"), 90);
        key.SetInt(QStringLiteral("WWidth"), 1000);
        key.SetInt(QStringLiteral("WHeight"), 700);
    }
    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE(start);
        StartProgram();
        // Closed once the window manager has framed it, as a user would close it.
        ASSERT_TRUE(WaitFor([] { return frm_Main->frameGeometry().top() < frm_Main->geometry().top(); }, 10000))
            << "the window manager put no frame around the window";
        EXPECT_EQ(frm_Main->frameGeometry().topLeft(), QPoint(130, 90));
        EXPECT_EQ(frm_Main->size(), QSize(1000, 700));
        StopProgram();
        SettingsKey key;
        EXPECT_EQ(key.Int(QStringLiteral("WLeft")), 130);
        EXPECT_EQ(key.Int(QStringLiteral("WTop")), 90);
    }
}

}  // namespace
