#pragma once

#include "instance/HandOverHandler.h"

#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>


namespace instance {

// Listens at a socket path and answers each request of the user's own later starts. Only a
// few connections may wait for their request at once (a newcomer pushes out the longest
// waiting), so idle ones never use up the process's files; when listening stops all the same
// (a failed accept closes the server), it starts again.
class HandOverServer : public QObject {
    Q_OBJECT
public:
    HandOverServer(const QString& socketPath, HandOverHandler& handler);
    bool isListening() const { return server_.isListening(); }

    static constexpr int maxWaiting = 8;

private:
    void listen();
    void accept();
    void read(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QByteArray& request);

    HandOverHandler& handler_;
    QString socketPath_;
    QLocalServer server_;
    QList<QPointer<QLocalSocket>> waiting_; // connections whose request has not come yet
    QTimer watch_;
};

} // namespace instance
