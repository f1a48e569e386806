// Two real program processes: a later start hands over to the running one and
// ends; after a crash the next start runs as the first again.
#include "instance/SingleInstance.h"
#include "registry/Registry.h"
#include "registry/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Gives every test its own home and passes it to the program through the child's environment
// alone; the test process keeps its own. The two sides meet only in files: settings are written
// before a start, a socket file tells that the program listens, and scanned pages are counted in
// the destination folder.
class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"config", "data", "runtime"})
            QDir(home.path()).mkpath(QString::fromLatin1(sub));
        // The runtime folder must be accessible to its owner alone, as the XDG base directory
        // rules ask.
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        // Lets the program run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    }
    void TearDown() override
    {
        // Either process may never have been started; kill and waitForFinished then simply do
        // nothing.
        for (QProcess* process : {&first, &restarted}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    void Start(QProcess& process, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment);
        // The program's error output appears among the test's own, which helps when a start fails.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QString::fromUtf8(QUILLOW_PROGRAM), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    // The running program listens once its main window is shown.
    bool WaitUntilListening()
    {
        // The object is made only to ask for its path, so the socket's name is not repeated here.
        const QString socket =
            instance::SingleInstance(home.filePath(QStringLiteral("runtime/quillow-pro"))).socketPath();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            if (QFile::exists(socket))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // The SANE test device's feeder, small grey JPEG pages into `destination`.
    void StoreFeederScanSettings(const QString& destination)
    {
        // Opened by its full path, because the user's own store would follow the test process's
        // environment and not this home. Must be called before the program starts and reads the
        // file.
        registry::Store store(home.filePath(QStringLiteral("config/Fennick/Quillow Pro/settings.reg")));
        registry::Registry key(store);
        ASSERT_TRUE(key.OpenKey(QStringLiteral("\\SOFTWARE\\Fennick\\Quillow Pro"), true));
        // A stored language keeps this from being a first run, whose modal settings window nobody
        // would answer here.
        key.WriteString(QStringLiteral("Lang"), QStringLiteral("English"));
        key.WriteBool(QStringLiteral("Save"), true);
        key.WriteInteger(QStringLiteral("Scanner"), 0);
        key.WriteInteger(QStringLiteral("Mode"), 1);
        key.WriteInteger(QStringLiteral("Resolution"), 0);
        key.WriteInteger(QStringLiteral("Format"), 1);
        key.WriteString(QStringLiteral("Destination"), destination);
        key.WriteBool(QStringLiteral("ADF"), true);
        ASSERT_TRUE(key.CloseKey());
    }

    // Declared first and so destroyed last: the folder is removed only after the process objects
    // that use it are gone.
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess first;
    QProcess restarted;
};

// What a scanner button does: the command line it starts is the program with "-scan".
TEST_F(HandOverTest, AScanStartScansTheFeederInTheRunningProgramBeforeItReturns)
{
    const QString destination = home.filePath(QStringLiteral("scans"));
    ASSERT_TRUE(QDir().mkpath(destination));
    StoreFeederScanSettings(destination);
    Start(first, {QStringLiteral("-scan")});  // a first start ignores "-scan"
    ASSERT_TRUE(WaitUntilListening());
    // "-scan" must come last, since the four starts before it are checked against an empty folder.
    // They show that the switch counts only in exact spelling and not after another argument: "x
    // -scan" leaves no page.
    for (const QStringList& arguments : {QStringList{}, QStringList{"x", "-scan"}, QStringList{"-SCAN"},
                                         QStringList{"-scanx"}, QStringList{"-scan"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess later;
        Start(later, arguments);
        // The later start returns only once the scan is over, so the pages can be counted right
        // away without polling; the long limit covers the whole feeder.
        ASSERT_TRUE(later.waitForFinished(120000));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(first.state(), QProcess::Running);
        const QStringList pages = QDir(destination).entryList(QDir::Files, QDir::Name);
        if (arguments == QStringList{"-scan"}) {
            ASSERT_EQ(pages.size(), 10) << pages.join(' ').toStdString();
            // The padded numbers make name order equal page order, so the first and last names
            // frame the ten pages.
            EXPECT_TRUE(pages.first().endsWith(QStringLiteral("_001.jpg"))) << pages.first().toStdString();
            EXPECT_TRUE(pages.last().endsWith(QStringLiteral("_010.jpg"))) << pages.last().toStdString();
        } else {
            EXPECT_TRUE(pages.isEmpty()) << pages.join(' ').toStdString();
        }
    }
}

TEST_F(HandOverTest, AfterACrashTheNextStartRunsAsTheFirst)
{
    Start(first);
    ASSERT_TRUE(WaitUntilListening());
    // On Unix this is SIGKILL: the program gets no chance to clean up, and whatever it left in the
    // runtime folder is there for the next start.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));

    Start(restarted);
    ASSERT_TRUE(WaitUntilListening());
    QThread::msleep(200);
    EXPECT_EQ(restarted.state(), QProcess::Running);
}

}  // namespace
