#pragma once
// The batch session for a window: results reach the window as signals on
// the thread the session lives on (the GUI thread).
#include "recognition/BatchSession.h"

#include <QObject>

namespace recognition {

class RecognitionSession : public QObject, public BatchSession {
    Q_OBJECT
public:
    // The real workers: scanner kit, layout engine, glyphkit; models in DefaultModelFolder().
    explicit RecognitionSession(QObject* parent = nullptr);
    RecognitionSession(std::shared_ptr<PageWorkers> workers, QObject* parent = nullptr);

signals:
    // The page's record and image fields are already updated.
    void PageDone(recognition::BatchKind kind, int index);
    // Counts as a report like PageDone; the message says what went wrong.
    void PageFailed(recognition::BatchKind kind, int index, const QString& message);
    // Every page has reported; failures lists "Page 2: ..." for each failed page.
    void BatchFinished(recognition::BatchKind kind, const QStringList& failures);

private:
    void DeliverEvents();
};

}  // namespace recognition
