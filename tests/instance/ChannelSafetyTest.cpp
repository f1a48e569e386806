#include "ProbeFixture.h"

#include "instance/SingleInstance.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

using instance::SingleInstance;

namespace {

class ChannelSafetyTest : public ProbeFixture {
protected:
    // Sends `request` on a raw connection; returns the reply, or "closed" when dropped without one.
    QByteArray ask(const QByteArray& request)
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(3000))
            return "no connection";
        socket.write(request);
        socket.flush();
        while (!socket.canReadLine() && socket.waitForReadyRead(3000)) {
        }
        return socket.canReadLine() ? socket.readLine() : QByteArray("closed");
    }
};

TEST_F(ChannelSafetyTest, OnlyTheTwoRequestWordsAreAnswered)
{
    auto first = startFirst();
    for (const QByteArray& request : {QByteArray("HELLO\n"), QByteArray("scan\n"), QByteArray("SCAN \n"),
                                      QByteArray("SCAN\r\n"), QByteArray("-scan\n"), QByteArray(64, 'A'),
                                      QByteArray("SCAN\0\n", 6)})
        EXPECT_EQ(ask(request), "closed") << request.toStdString();
    EXPECT_EQ(records(), (QStringList{"first ", "listening"}));
    EXPECT_EQ(ask("ACTIVATE\n"), "DONE\n");
    EXPECT_EQ(records().last(), "activate");
    stop(*first);
}

TEST_F(ChannelSafetyTest, AnotherUsersRequestIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    auto first = startFirst();
    // Open the way so that only the peer check stands between the other user and the channel.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(socketPath()).constData(), 0777), 0);
    QProcess intruder;
    intruder.start(QStringLiteral(INSTANCE_PROBE), {"--intruder", socketPath()});
    ASSERT_TRUE(intruder.waitForFinished(10000));
    EXPECT_EQ(intruder.exitCode(), 0) << "0: connected and dropped, 1: answered, 2: no connection";
    EXPECT_EQ(records(), (QStringList{"first ", "listening"}));
    stop(*first);
}

TEST_F(ChannelSafetyTest, TheRuntimeFolderMustBeAPrivateFolderOfThisUser)
{
    // A wider folder of ours is narrowed.
    ASSERT_TRUE(QDir().mkpath(folder()));
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    {
        SingleInstance single(folder());
        EXPECT_EQ(single.claim(), SingleInstance::Role::First);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }

    // A link in its place is not followed: the start runs without a channel and touches nothing.
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString linked = dir_.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(elsewhere, linked));
    SingleInstance viaLink(linked);
    EXPECT_EQ(viaLink.claim(), SingleInstance::Role::First);
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(ChannelSafetyTest, TheMarkerIsHeldUntilItsOwnerEnds)
{
    auto holder = std::make_unique<SingleInstance>(folder());
    ASSERT_EQ(holder->claim(), SingleInstance::Role::First);
    EXPECT_EQ(SingleInstance(folder()).claim(), SingleInstance::Role::Second);
    // However long the holder has been running.
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_EQ(SingleInstance(folder()).claim(), SingleInstance::Role::Second);
    holder.reset();
    EXPECT_EQ(SingleInstance(folder()).claim(), SingleInstance::Role::First);
}

TEST(RuntimeFolderTest, ComesFromTheRuntimeDirectoryElseAPerUserTemporaryFolder)
{
    qputenv("XDG_RUNTIME_DIR", "/run/user/1234/");
    EXPECT_EQ(SingleInstance::runtimeFolder(), "/run/user/1234/quillow-pro");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstance::runtimeFolder(), QDir::tempPath() + "/quillow-pro-" + QString::number(::geteuid()));
}

} // namespace
