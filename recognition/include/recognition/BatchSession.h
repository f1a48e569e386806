#pragma once
// The recognition window's pages and the batches that work on them, without
// a window: records, prepared copies, workers, and the results applied on the
// owner's thread.
#include "recognition/BatchKind.h"
#include "recognition/BatchRunner.h"
#include "recognition/PageRecord.h"
#include "recognition/PageWorkers.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace recognition {

struct SessionPage {
    int id = 0;          // never changes, also when earlier pages are deleted
    QString sourcePath;  // the main window's working copy: read, never written or deleted
    QString imagePath;   // the prepared copy once prepared, the working copy before
    bool prepared = false;
    QImage thumbnail;    // 100 x 100, null until prepared
    QSize imageSize;     // of imagePath once prepared
    int readingDpi = 0;  // the resolution the copy was scaled up from, which layout blocks are read at; 0: none
    OCRProperty record;
    bool typed = false;    // the text was changed by hand since it was last recognised
    bool unsaved = false;  // the text changed since it was last saved
    bool blocksEdited = false;  // the blocks were drawn or changed by hand since the last layout analysis
};

struct BatchEvent {
    enum Type { PageDone, PageFailed, BatchFinished };
    Type type = PageDone;
    BatchKind kind = BatchKind::Prepare;
    int index = -1;       // PageDone, PageFailed
    QString message;      // PageFailed
    QStringList failures;  // BatchFinished: "Page 2: ..." for every failed page
};

class BatchSession {
public:
    // resultsReady is called on a worker thread whenever TakeEvents has news.
    BatchSession(std::shared_ptr<PageWorkers> workers, std::function<void()> resultsReady);
    ~BatchSession();  // Close
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    // New records for the pages and a private folder for their prepared
    // copies inside tempFolder; false when that folder cannot be made.
    bool Open(const QStringList& sourcePaths, const QString& tempFolder);
    // Drops the records and the prepared copies; workers of a batch still
    // stopping keep the folder until they end.
    void Close();
    QString PreparedFolder() const;

    int PageCount() const { return int(pages_.size()); }
    const SessionPage& Page(int index) const { return pages_.at(size_t(index)); }
    // The user's text for the page: it counts as typed and unsaved when it differs.
    void SetText(int index, const QStringList& text);
    // The user's blocks for the page: they count as edited by hand.
    void SetBlocks(int index, std::vector<BlockRect> blocks);
    // The following pages move down one place; the page's prepared copy goes.
    void RemovePage(int index);
    // Turns the page's prepared copy by quarter turns (positive clockwise)
    // and refreshes its thumbnail; the blocks turn with it, so they keep
    // framing the same text. False
    // with a message for a page without a prepared copy or a failed turn.
    bool RotatePage(int index, int quarterTurns, QString* error);
    bool HasRecognizedText() const;
    // The pages (indices, in order) whose text typed by hand recognition would replace.
    std::vector<int> PagesWithTypedText() const;
    // The pages whose blocks drawn or changed by hand layout analysis would replace.
    std::vector<int> PagesWithEditedBlocks() const;
    // Some page (or with an index that page) holds text that changed since it was last saved.
    bool HasUnsavedText(int index = -1) const;
    // The page's text (or with -1 every page's) has been saved.
    void MarkSaved(int index);
    // Pages with a prepared copy (the others' preparation was cancelled or has not reported).
    int PreparedCount() const;

    void SetModelFolder(const QString& folder) { modelFolder_ = folder; }
    QString ModelFolder() const { return modelFolder_; }
    void SetLanguageCode(const QString& code) { language_ = code; }
    QString LanguageCode() const { return language_; }

    // Starts a batch over every page and returns at once; its pages begin
    // once a cancelled batch's workers have stopped. False, starting nothing,
    // without pages, or (with the reason in `refusal`) for recognition in a
    // language whose model is missing.
    bool StartBatch(BatchKind kind, QString* refusal = nullptr);
    // The running batch stops; nothing it still finishes changes a page or
    // a file the session uses. Never waits for a worker.
    void Cancel();
    // Returns when every worker has ended.
    void WaitForWorkers();
    bool BatchRunning() const { return running_; }
    // Pages the running or last batch has reported.
    int ReportedCount() const { return reported_; }
    // Applies the finished pages of the running batch to the records and says what changed.
    std::vector<BatchEvent> TakeEvents();

private:
    struct Finished {
        std::uint64_t batch;
        int index;
        std::optional<PageOutcome> outcome;  // empty on failure
        QString error;
    };
    // Prepared copies are never rewritten: each batch that changes one writes
    // a new file named by the page's id and the batch, so a stopping worker
    // cannot overwrite a file that a later batch or the user uses.
    QString NewCopyPath(int id, std::uint64_t batch) const;
    PageJob JobFor(BatchKind kind, int index, std::uint64_t batch) const;
    void Apply(const Finished& finished, std::vector<BatchEvent>& events);
    void Deliver(Finished finished);
    // The pages that pass `test`, in order.
    std::vector<int> PagesWhere(const std::function<bool(const SessionPage&)>& test) const;

    std::shared_ptr<PageWorkers> workers_;
    std::function<void()> resultsReady_;
    std::vector<SessionPage> pages_;
    std::shared_ptr<QTemporaryDir> preparedFolder_;
    int nextId_ = 0;
    QString modelFolder_;
    QString language_ = QStringLiteral("eng");

    // The running batch, on the owner's thread.
    std::uint64_t batch_ = 0;
    BatchKind kind_ = BatchKind::Prepare;
    bool running_ = false;
    int reported_ = 0;
    QStringList failures_;

    std::mutex finishedMutex_;
    std::vector<Finished> finished_;  // guarded by finishedMutex_

    BatchRunner runner_;  // last: its workers end before the members they use
};

// "Page 2: message", the form failures are listed in.
QString PageFailureText(int index, const QString& message);

}  // namespace recognition
