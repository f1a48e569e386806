#include "Updater.h"

Updater::Updater(UpdateFeedSource source, QObject* parent) : QThread(parent), source_(std::move(source))
{
    // The thread's name for debuggers; the system keeps its first 15 characters.
    setObjectName(QStringLiteral("QuillowProUpdater"));
    source_.options.cancel = &cancelled_;
}

Updater::~Updater()
{
    Cancel();
    wait();
}

void Updater::run()
{
    QByteArray feed;
    try {
        feed = HttpGet(source_.address, source_.options);
    } catch (const HttpGetError&) {
        return;
    }
    if (!cancelled_)
        emit FeedDownloaded(feed);
}
