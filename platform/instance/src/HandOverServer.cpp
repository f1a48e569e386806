#include "HandOverServer.h"

#include "PeerCredentials.h"
#include "Protocol.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace instance {

namespace {
// A request that does not arrive in time is dropped, so a silent peer holds nothing.
constexpr int requestTimeoutMs = 5000;
constexpr int listenCheckMs = 1000;
} // namespace

HandOverServer::HandOverServer(const QString& socketPath, HandOverHandler& handler)
    : handler_(handler), socketPath_(socketPath)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &HandOverServer::accept);
    listen();
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (!server_.isListening())
            listen();
    });
    watch_.start(listenCheckMs);
}

void HandOverServer::listen()
{
    // Only the lock holder gets here, so a socket file left there belongs to a dead instance
    // (or to this one's closed server).
    QLocalServer::removeServer(socketPath_);
    server_.listen(socketPath_);
}

void HandOverServer::accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Room for the newcomer: the longest waiting connection goes (its file closed at once).
        waiting_.removeIf([](const QPointer<QLocalSocket>& peer) {
            return !peer || peer->state() != QLocalSocket::ConnectedState || peer->property("answering").toBool();
        });
        if (waiting_.size() >= maxWaiting)
            waiting_.takeFirst()->abort();
        waiting_.append(socket);
        if (!isOwnUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        QTimer::singleShot(requestTimeoutMs, socket, [socket] {
            if (socket->property("answering").toBool())
                return;
            socket->abort();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void HandOverServer::read(QLocalSocket* socket)
{
    if (socket->property("answering").toBool())
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= protocol::maxRequest)
            socket->abort();
        return;
    }
    socket->setProperty("answering", true);
    answer(socket, socket->readLine(protocol::maxRequest + 1));
}

void HandOverServer::answer(QLocalSocket* socket, const QByteArray& request)
{
    const bool scan = request == protocol::scan;
    if (!scan && request != protocol::activate) {
        socket->abort();
        return;
    }
    socket->write(protocol::accepted);
    socket->flush();
    // The handler may run a scan with an event loop of its own, in which the peer may go.
    QPointer<QLocalSocket> peer(socket);
    if (handler_.hasWindow()) {
        handler_.activate();
        if (scan)
            handler_.clickScanButton();
    }
    if (!peer)
        return;
    peer->write(protocol::done);
    peer->disconnectFromServer();
}

} // namespace instance
