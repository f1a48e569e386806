// A stand-in for the program around the single-instance layer.
//
//   instance_probe <folder> <record> [program arguments...]
//     Claims the instance in <folder>. A first start appends "first <arguments>", listens,
//     appends "listening" and serves until its stdin closes; its handler appends "activate",
//     "scan-start" and "scan-end" (the scan runs an event loop for 300 ms, or with
//     PROBE_SCAN_UNTIL=<file> until that file exists), or "busy" for a scan asked during a scan. A later start appends "second", hands
//     over and appends "returned done" or "returned no-answer".
//     PROBE_NO_WINDOW=1: the first start has no window yet. PROBE_NO_LISTEN=1: it never listens.
//   instance_probe --intruder <socket>
//     Becomes user 65534, asks for a scan and exits 0 when no reply came, 1 on a reply,
//     2 when it could not connect, 3 when it could not change user.
#include "instance/SingleInstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString recordPath;

void record(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    const int fd = ::open(QFile::encodeName(recordPath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
    }
}

class RecordingHandler : public instance::HandOverHandler {
public:
    bool hasWindow() const override { return qEnvironmentVariable("PROBE_NO_WINDOW") != QLatin1String("1"); }
    void activate() override { record(QStringLiteral("activate")); }
    void clickScanButton() override
    {
        if (busy_) {
            record(QStringLiteral("busy"));
            return;
        }
        busy_ = true;
        record(QStringLiteral("scan-start"));
        QEventLoop scanning;
        const QString until = qEnvironmentVariable("PROBE_SCAN_UNTIL");
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QFile::exists(until))
                scanning.quit();
        });
        if (until.isEmpty())
            QTimer::singleShot(300, &scanning, &QEventLoop::quit);
        else
            poll.start(10);
        scanning.exec();
        record(QStringLiteral("scan-end"));
        busy_ = false;
    }

private:
    bool busy_ = false;
};

int intrude(const QString& socketPath)
{
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
        return 3;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(3000))
        return 2;
    socket.write("SCAN\n");
    socket.flush();
    while (!socket.canReadLine() && socket.waitForReadyRead(3000)) {
    }
    return socket.canReadLine() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--intruder"))
        return intrude(arguments[2]);
    if (arguments.size() < 3)
        return 2;
    const QString folder = arguments[1];
    recordPath = arguments[2];
    arguments.remove(1, 2);

    instance::SingleInstance single(folder);
    if (single.claim() == instance::SingleInstance::Role::Second) {
        record(QStringLiteral("second"));
        const auto answer = single.handOver(arguments.mid(1));
        record(answer == instance::SingleInstance::HandOver::Done ? QStringLiteral("returned done")
                                                                 : QStringLiteral("returned no-answer"));
        return 0;
    }
    record(QStringLiteral("first ") + arguments.mid(1).join(QLatin1Char(' ')));
    RecordingHandler handler;
    if (qEnvironmentVariable("PROBE_NO_LISTEN") != QLatin1String("1") && single.listen(handler))
        record(QStringLiteral("listening"));
    else
        record(QStringLiteral("ready"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
