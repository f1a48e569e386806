#pragma once
// The background update check's thread. It only downloads the feed; whoever
// started it reads the feed on its own thread from FeedDownloaded. Every
// failure is silent: the thread then ends without a signal.
#include "UpdateFeed.h"

#include <QThread>

#include <atomic>

class Updater : public QThread {
    Q_OBJECT
public:
    explicit Updater(UpdateFeedSource source, QObject* parent = nullptr);
    // Abandons a running download and waits for the thread, so that the
    // owner may go away at any time.
    ~Updater() override;

    void Cancel() { cancelled_ = true; }

signals:
    void FeedDownloaded(const QByteArray& feed);

protected:
    void run() override;

private:
    UpdateFeedSource source_;
    std::atomic<bool> cancelled_{false};
};
