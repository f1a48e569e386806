/*
 * Carries batch events over to Qt signals: the callback given to BatchSession only queues a
 * DeliverEvents call, which later takes the waiting events and emits one signal for each.
 */
#include "recognition/RecognitionSession.h"

#include "recognition/LanguageModels.h"
#include "recognition/RealPageWorkers.h"

namespace recognition {

RecognitionSession::RecognitionSession(QObject* parent)
    : RecognitionSession(std::make_shared<RealPageWorkers>(), parent)
{
    SetModelFolder(DefaultModelFolder());
}

// The queued call makes the signals go out in the thread this object lives in, whichever thread
// ran the callback.
RecognitionSession::RecognitionSession(std::shared_ptr<PageWorkers> workers, QObject* parent)
    : QObject(parent),
      BatchSession(std::move(workers),
                   [this] { QMetaObject::invokeMethod(this, &RecognitionSession::DeliverEvents, Qt::QueuedConnection); })
{
}

void RecognitionSession::DeliverEvents()
{
    for (const BatchEvent& event : TakeEvents()) {
        switch (event.type) {
        case BatchEvent::PageDone:
            emit PageDone(event.kind, event.index);
            break;
        case BatchEvent::PageFailed:
            emit PageFailed(event.kind, event.index, event.message);
            break;
        case BatchEvent::BatchFinished:
            emit BatchFinished(event.kind, event.failures);
            break;
        }
    }
}

}  // namespace recognition
