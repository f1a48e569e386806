#include "instance/SingleInstance.h"

#include "HandOverServer.h"
#include "PeerCredentials.h"
#include "PrivateFolder.h"
#include "Protocol.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cstdio>
#include <unistd.h>

namespace instance {

namespace {

// How long a later start tries to reach a listener that holds the marker, and then waits for
// its first answer: a stopped or hung instance must not keep it waiting for ever.
constexpr int connectTimeoutMs = 3000;
constexpr int firstAnswerTimeoutMs = 5000;

void complain(const QString& line)
{
    std::fprintf(stderr, "single instance: %s\n", line.toLocal8Bit().constData());
}

} // namespace

SingleInstance::SingleInstance(QString folder) : folder_(QDir::cleanPath(folder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir::cleanPath(runtime) + QLatin1String("/quillow-pro");
    // Not a shared folder such as /tmp, where another user could make the name first.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
           + QLatin1String("/quillow-pro-runtime");
}

QString SingleInstance::lockPath() const
{
    return folder_ + QLatin1String("/quillow-pro.lock");
}

QString SingleInstance::socketPath() const
{
    return folder_ + QLatin1String("/quillow-pro.socket");
}

SingleInstance::Role SingleInstance::claim()
{
    if (!makePrivateFolder(folder_)) {
        complain(QStringLiteral("%1 is not a private folder of this user; running without hand-over").arg(folder_));
        return Role::First;
    }
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A live holder keeps the lock however long it runs; only a dead one's lock is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Role::First;
    const bool held = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    if (!held) {
        complain(QStringLiteral("cannot take %1; running without hand-over").arg(lockPath()));
        return Role::First;
    }
    return Role::Second;
}

bool SingleInstance::listen(HandOverHandler& handler)
{
    if (!lock_)
        return false;
    server_ = std::make_unique<HandOverServer>(socketPath(), handler);
    if (!server_->isListening())
        complain(QStringLiteral("cannot listen at %1").arg(socketPath()));
    return server_->isListening();
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList& arguments)
{
    const bool scan = !arguments.isEmpty() && arguments.first() == QLatin1String("-scan");
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(connectTimeoutMs) || !isOwnUser(socket.socketDescriptor()))
        return HandOver::NoAnswer;
    socket.write(scan ? protocol::scan : protocol::activate);
    socket.flush();
    const auto nextLine = [&socket](int timeoutMs) {
        while (!socket.canReadLine() && socket.waitForReadyRead(timeoutMs)) {
        }
        return socket.canReadLine() ? socket.readLine(protocol::maxRequest) : QByteArray();
    };
    if (nextLine(firstAnswerTimeoutMs) != protocol::accepted)
        return HandOver::NoAnswer;
    // The scan there takes as long as it takes: wait for the reply or the end of the connection.
    return nextLine(-1) == protocol::done ? HandOver::Done : HandOver::NoAnswer;
}

} // namespace instance
