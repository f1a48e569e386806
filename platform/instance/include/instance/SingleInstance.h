#pragma once

#include "instance/HandOverHandler.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace instance {

class HandOverServer;

// The per-user marker of a running instance (a lock file) and the channel to it (a local
// socket), both in a private runtime folder.
//
//   SingleInstance single;
//   if (single.claim() == SingleInstance::Role::Second)
//       return single.handOver(QCoreApplication::arguments().mid(1)), 0;
//   ... create the windows ...; single.listen(handler);
class SingleInstance {
public:
    enum class Role { First, Second };
    enum class HandOver { Done, NoAnswer };

    // `folder` holds the lock and the socket; by default runtimeFolder().
    explicit SingleInstance(QString folder = runtimeFolder());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // $XDG_RUNTIME_DIR/quillow-pro, or without it quillow-pro-runtime in the user's cache
    // folder (~/.cache).
    static QString runtimeFolder();

    // Second when a live process holds the marker; otherwise takes it (a lock left by a
    // crashed process is taken over) and is First. When the folder is unsafe (not ours,
    // not private) the start runs as First without a channel, and says so on stderr.
    Role claim();

    // First instance: answers later starts through `handler` on the calling thread, which
    // needs an event loop. Until this is called, later starts find no one and end.
    bool listen(HandOverHandler& handler);

    // Second instance, with the arguments after the program's name: "-scan" as the first
    // (exactly) asks for a scan, anything else only brings the running window to the front. Returns once the running instance replied,
    // that is after its scan ended; NoAnswer when nobody listens (no window yet), the peer
    // is not this user, or it does not take the request within a few seconds (stopped, hung).
    HandOver handOver(const QStringList& arguments);

    // True once claim() took the marker: no other instance of this user runs.
    bool holdsMarker() const { return lock_ != nullptr; }

    QString lockPath() const;
    QString socketPath() const;

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<HandOverServer> server_;
};

} // namespace instance
