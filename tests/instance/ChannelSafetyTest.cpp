#include "ProbeFixture.h"

#include "instance/SingleInstance.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocalSocket>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using instance::SingleInstance;

namespace {

class ChannelSafetyTest : public ProbeFixture {
protected:
    // Sends `request` on a raw connection; returns the reply lines, or "closed" when dropped
    // without one.
    QByteArray ask(const QByteArray& request)
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(3000))
            return "no connection";
        socket.write(request);
        socket.flush();
        while (socket.waitForReadyRead(3000)) {
        }
        const QByteArray reply = socket.readAll();
        return reply.isEmpty() ? QByteArray("closed") : reply;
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
    EXPECT_EQ(ask("ACTIVATE\n"), "ACCEPTED\nDONE\n");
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

TEST_F(ChannelSafetyTest, IdleConnectionsNeitherUseUpTheFilesNorStopTheChannel)
{
    // A first start that may open only a few files: a flood of idle connections would make
    // its accept fail, which used to close the channel for good.
    QProcess first;
    first.setChildProcessModifier([] {
        const rlimit few{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(INSTANCE_PROBE), {folder(), dir_.filePath(QStringLiteral("record"))});
    ASSERT_TRUE(first.waitForStarted());
    while (!records().contains(QStringLiteral("listening")))
        QThread::msleep(5);

    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS)
            idle.push_back(fd);
        else
            ::close(fd);
        if (i % 20 == 19)
            QThread::msleep(50); // let the first start take them in
    }
    ASSERT_GT(idle.size(), 64u);

    // The user's next start is still served, and so is one after the idle ones are gone.
    EXPECT_EQ(runSecond({}), (QStringList{"second", "activate", "returned done"}));
    for (int fd : idle)
        ::close(fd);
    EXPECT_EQ(runSecond({}), (QStringList{"second", "activate", "returned done"}));
    stop(first);
}

TEST_F(ChannelSafetyTest, ALaterStartGivesUpOnAStoppedFirstStart)
{
    auto first = startFirst();
    ASSERT_EQ(::kill(pid_t(first->processId()), SIGSTOP), 0);
    auto second = start({"-scan"}, {});
    const bool ended = second->waitForFinished(20000);
    // Read before the first start wakes: it then answers the request it was sent.
    const QStringList seen = records().mid(2);
    ::kill(pid_t(first->processId()), SIGCONT);
    EXPECT_TRUE(ended) << "the later start waited for ever";
    EXPECT_EQ(seen, (QStringList{"second", "returned no-answer"}));
    stop(*first);
}

TEST(RuntimeFolderTest, ComesFromTheRuntimeDirectoryElseAFolderOfTheUsersOwn)
{
    qputenv("XDG_RUNTIME_DIR", "/run/user/1234/");
    EXPECT_EQ(SingleInstance::runtimeFolder(), "/run/user/1234/quillow-pro");
    // Without it, not a shared folder where another user could take the name first.
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", "/home/ann/.cache");
    EXPECT_EQ(SingleInstance::runtimeFolder(), "/home/ann/.cache/quillow-pro-runtime");
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
