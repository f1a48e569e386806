/*
 * Keeps the open pages and runs batches over them. StartBatch copies what the workers need into
 * one job per page; each worker queues its result through Deliver, and TakeEvents applies the
 * queue to the pages and turns it into events. The workers leave the page list alone and share
 * only the queue, under its mutex. Each batch has a number, by which results of a cancelled or
 * earlier batch are recognised and dropped. Calls that reorder the pages or rewrite an image
 * cancel the running batch first.
 */
#include "recognition/BatchSession.h"

#include "recognition/BlockGeometry.h"
#include "recognition/EditorText.h"
#include "recognition/LanguageModels.h"
#include "recognition/PageImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <exception>

namespace recognition {
namespace {

bool ShowsText(const SessionPage& page) { return HasVisibleText(JoinedText(page.record)); }

QString NotPreparedMessage()
{
    return QCoreApplication::translate("RecognitionBatch",
                                       "This page has not been prepared for recognition, so it is left as it is.");
}

}  // namespace

// Pages count from 1 for the user: index 1 gives "Page 2: ...". The message is filled in last, so
// a "%1" inside it is left as it stands.
QString PageFailureText(int index, const QString& message)
{
    return QCoreApplication::translate("RecognitionBatch", "Page %1: %2").arg(index + 1).arg(message);
}

// resultsReady is called on the worker threads, possibly on several at once, so it should only
// pass the word on to the thread that calls TakeEvents.
BatchSession::BatchSession(std::shared_ptr<PageWorkers> workers, std::function<void()> resultsReady)
    : workers_(std::move(workers)), resultsReady_(std::move(resultsReady))
{
}

BatchSession::~BatchSession() { Close(); }

bool BatchSession::Open(const QStringList& sourcePaths, const QString& tempFolder)
{
    Close();
    preparedFolder_ = std::make_shared<QTemporaryDir>(QDir(tempFolder).filePath(QStringLiteral("recognition-XXXXXX")));
    if (!preparedFolder_->isValid()) {
        preparedFolder_.reset();
        return false;
    }
    for (const QString& source : sourcePaths) {
        SessionPage& page = pages_.emplace_back();
        // The id stays with the page when RemovePage shifts the indices, so the copy names built
        // from it stay distinct.
        page.id = nextId_++;
        page.sourcePath = page.imagePath = source;
    }
    return true;
}

// Does not wait for the workers. What they still deliver is dropped by TakeEvents, because Cancel
// has cleared running_; without that, results would be applied to indices that are gone.
void BatchSession::Close()
{
    Cancel();
    pages_.clear();
    preparedFolder_.reset();  // removes the prepared copies once no worker holds the folder
}

QString BatchSession::PreparedFolder() const { return preparedFolder_ ? preparedFolder_->path() : QString(); }

void BatchSession::SetText(int index, const QStringList& text)
{
    SessionPage& page = pages_.at(size_t(index));
    // Setting the same text again must not mark the page as typed or unsaved.
    if (page.record.text == text)
        return;
    page.record.text = text;
    page.typed = true;
    page.unsaved = true;
}

void BatchSession::SetBlocks(int index, std::vector<BlockRect> blocks)
{
    SessionPage& page = pages_.at(size_t(index));
    page.blocksEdited = true;
    OCRProperty& record = page.record;
    record.blocks = std::move(blocks);
    // Layout knowledge holds only for the exact rectangle it was made for: a block moved by one
    // pixel loses its entry and is then read with all it covers.
    std::erase_if(record.layoutInk, [&](const BlockInk& ink) { return std::ranges::find(record.blocks, ink.block) == record.blocks.end(); });
}

// Cancels first because results name pages by index, and the erase shifts the indices of the pages
// behind.
void BatchSession::RemovePage(int index)
{
    Cancel();
    const SessionPage& page = pages_.at(size_t(index));
    // An unprepared page's imagePath is still the user's source file, which must stay.
    if (page.prepared)
        QFile::remove(page.imagePath);
    pages_.erase(pages_.begin() + index);
}

// Pass 1 or -1, since TurnedBlock goes by the sign alone and the blocks must turn as far as the
// file does. error must not be null. When the file cannot be turned, the blocks stay as they were.
bool BatchSession::RotatePage(int index, int quarterTurns, QString* error)
{
    Cancel();
    SessionPage& page = pages_.at(size_t(index));
    if (!page.prepared) {
        *error = NotPreparedMessage();
        return false;
    }
    // TurnedBlock needs the size from before the turn, and imageSize is replaced below.
    const QSize before = page.imageSize;
    if (!RotateImageFile(page.imagePath, quarterTurns, error))
        return false;
    for (BlockRect& block : page.record.blocks)
        block = TurnedBlock(block, before, quarterTurns);
    page.record.layoutInk.clear();  // it describes the pixels before
    const PageThumbnail thumbnail = MakePageThumbnail(page.imagePath);
    page.thumbnail = thumbnail.image;
    page.imageSize = thumbnail.pageSize;
    return true;
}

std::vector<int> BatchSession::PagesWhere(const std::function<bool(const SessionPage&)>& test) const
{
    std::vector<int> found;
    for (int i = 0; i < PageCount(); i++)
        if (test(pages_[size_t(i)]))
            found.push_back(i);
    return found;
}

bool BatchSession::HasRecognizedText() const { return !PagesWhere(ShowsText).empty(); }

std::vector<int> BatchSession::PagesWithTypedText() const
{
    return PagesWhere([](const SessionPage& page) { return page.typed && ShowsText(page); });
}

std::vector<int> BatchSession::PagesWithEditedBlocks() const
{
    return PagesWhere([](const SessionPage& page) { return page.blocksEdited; });
}

// A negative index asks about all pages together. A page whose text shows nothing does not count,
// even when marked unsaved.
bool BatchSession::HasUnsavedText(int index) const
{
    const std::vector<int> unsaved = PagesWhere([](const SessionPage& page) { return page.unsaved && ShowsText(page); });
    return index < 0 ? !unsaved.empty() : std::ranges::find(unsaved, index) != unsaved.end();
}

void BatchSession::MarkSaved(int index)
{
    for (int i = 0; i < PageCount(); i++)
        if (index < 0 || i == index)
            pages_[size_t(i)].unsaved = false;
}

int BatchSession::PreparedCount() const
{
    return int(std::count_if(pages_.begin(), pages_.end(), [](const SessionPage& page) { return page.prepared; }));
}

// Cancels the running batch even when the new one is then refused. Without pages it returns false
// and leaves refusal alone; a missing model sets refusal, which may be null.
bool BatchSession::StartBatch(BatchKind kind, QString* refusal)
{
    Cancel();
    if (pages_.empty())
        return false;
    if (kind == BatchKind::Recognize && !ModelExists(modelFolder_, language_)) {
        if (refusal)
            *refusal = MissingModelMessage(language_);
        return false;
    }
    const std::uint64_t batch = ++batch_;
    std::vector<PageJob> jobs;
    for (int i = 0; i < PageCount(); i++)
        jobs.push_back(JobFor(kind, i, batch));
    kind_ = kind;
    running_ = true;
    reported_ = 0;
    failures_.clear();
    // The workers keep the folder they write into, also past a Close.
    runner_.Start(PageCount(), BatchLimit(kind), BatchThreadName(kind),
                  [this, batch, kind, jobs = std::move(jobs), folder = preparedFolder_](int index, std::stop_token stop) {
                      Finished finished{batch, index, std::nullopt, {}};
                      try {
                          const PageJob& job = jobs[size_t(index)];
                          // Thrown inside the try, so this page is reported as failed while the
                          // others go on.
                          if (kind == BatchKind::Despeckle && !job.ownCopy)
                              throw PageError(NotPreparedMessage());
                          finished.outcome = workers_->Run(kind, job, stop);
                          // The missing report cannot hold up a live batch, because Cancel has
                          // already ended this one for TakeEvents.
                          if (!finished.outcome)
                              return;  // stopped: no report
                      } catch (const std::exception& e) {
                          finished.error = QString::fromStdString(e.what());
                      } catch (...) {
                          // An exception that left the thread's function would end the whole
                          // program, so everything is caught here and becomes a failed page.
                          finished.error = QCoreApplication::translate("RecognitionBatch", "Unknown error");
                      }
                      Deliver(std::move(finished));
                  });
    return true;
}

// JobFor and Apply both build the path here and must get the same one: id 0 in batch 3 gives
// "page-1-3.bmp". The batch number keeps a new copy from overwriting the one the page still uses,
// or one a cancelled worker is still writing.
QString BatchSession::NewCopyPath(int id, std::uint64_t batch) const
{
    return QDir(PreparedFolder()).filePath(QStringLiteral("page-%1-%2.bmp").arg(id + 1).arg(batch));
}

PageJob BatchSession::JobFor(BatchKind kind, int index, std::uint64_t batch) const
{
    const SessionPage& page = pages_[size_t(index)];
    PageJob job;
    job.index = index;
    job.imagePath = page.imagePath;
    job.ownCopy = page.prepared;
    if (kind == BatchKind::Prepare || kind == BatchKind::Despeckle)
        job.preparedPath = NewCopyPath(page.id, batch);
    if (kind == BatchKind::Recognize) {
        job.blocks = page.record.blocks;
        job.layoutInk = page.record.layoutInk;
        job.modelFolder = modelFolder_;
        job.language = language_;
        job.readingDpi = page.readingDpi;
    }
    return job;
}

void BatchSession::Deliver(Finished finished)
{
    {
        const std::lock_guard lock(finishedMutex_);
        finished_.push_back(std::move(finished));
    }
    // Called after the lock is released, so that a callback which goes straight to TakeEvents does
    // not block on the mutex.
    resultsReady_();
}

// Returns at once while workers may still be running. Results already queued are discarded too, as
// TakeEvents finds running_ false.
void BatchSession::Cancel()
{
    runner_.Cancel();
    running_ = false;
}

void BatchSession::WaitForWorkers() { runner_.Wait(); }

std::vector<BatchEvent> BatchSession::TakeEvents()
{
    std::vector<Finished> finished;
    {
        const std::lock_guard lock(finishedMutex_);
        finished.swap(finished_);
    }
    std::vector<BatchEvent> events;
    // Both tests are needed: running_ is false after a cancel, and the number sorts out leftovers
    // once a new batch runs, such as a result of batch 3 arriving during batch 4.
    for (const Finished& f : finished)
        if (running_ && f.batch == batch_)
            Apply(f, events);
    return events;
}

void BatchSession::Apply(const Finished& finished, std::vector<BatchEvent>& events)
{
    SessionPage& page = pages_.at(size_t(finished.index));
    if (finished.outcome) {
        const PageOutcome& outcome = *finished.outcome;
        switch (kind_) {
        case BatchKind::Prepare:
        case BatchKind::Despeckle:
            // The page moves on to the new copy, so its previous copy is deleted; a source file is
            // kept.
            if (page.prepared)
                QFile::remove(page.imagePath);
            page.imagePath = NewCopyPath(page.id, finished.batch);
            page.prepared = true;
            page.record.layoutInk.clear();  // it describes the pixels before
            page.thumbnail = outcome.thumbnail;
            page.imageSize = outcome.imageSize;
            if (kind_ == BatchKind::Prepare)
                page.readingDpi = outcome.readingDpi;  // despeckling keeps the scale
            break;
        case BatchKind::Recognize:
            page.record.text = outcome.text;
            // The engine's text replaces what the user typed, but it has not been saved yet.
            page.typed = false;
            page.unsaved = true;
            page.record.blocks = outcome.blocks;
            break;
        case BatchKind::Layout:
            page.record.blocks = outcome.blocks;
            page.record.layoutInk = outcome.layoutInk;
            page.blocksEdited = false;
            break;
        }
        events.push_back({BatchEvent::PageDone, kind_, finished.index, {}, {}});
    } else {
        failures_.append(PageFailureText(finished.index, finished.error));
        events.push_back({BatchEvent::PageFailed, kind_, finished.index, finished.error, {}});
    }
    // Failed pages count as reports too. PageCount cannot change during a batch, since opening,
    // closing and removing pages cancel it, so the last of 3 reports brings BatchFinished, with
    // index -1.
    if (++reported_ == PageCount()) {
        running_ = false;
        events.push_back({BatchEvent::BatchFinished, kind_, -1, {}, failures_});
    }
}

}  // namespace recognition
