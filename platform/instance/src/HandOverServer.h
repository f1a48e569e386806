#pragma once

#include "instance/HandOverHandler.h"

#include <QLocalServer>
#include <QObject>

class QLocalSocket;

namespace instance {

// Listens at a socket path and answers each request of the user's own later starts.
class HandOverServer : public QObject {
    Q_OBJECT
public:
    HandOverServer(const QString& socketPath, HandOverHandler& handler);
    bool isListening() const { return server_.isListening(); }

private:
    void accept();
    void read(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QByteArray& request);

    HandOverHandler& handler_;
    QLocalServer server_;
};

} // namespace instance
