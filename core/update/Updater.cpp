/*
 * Downloads the feed on a thread of its own and hands over the bytes by signal.
 */
#include "Updater.h"

#include <http/HttpClient.h>

Updater::Updater(UpdateFeedSource source, QObject* parent) : QThread(parent), source_(std::move(source))
{
    // The thread's name for debuggers; the system keeps its first 15 characters.
    setObjectName(QStringLiteral("QuillowProUpdater"));
}

Updater::~Updater()
{
    // Must precede wait(), which would otherwise block until the download ended by itself.
    Cancel();
    wait();
}

void Updater::run()
{
    QByteArray feed;
    try {
        const http::CancelScope cancel([this] { return cancelled_.load(); });
        feed = DownloadFeed(source_);
    } catch (const http::HttpError&) {
        return;
    }
    if (!cancelled_)
        emit FeedDownloaded(feed);
}
