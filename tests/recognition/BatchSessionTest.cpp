// Batches on real worker threads with a fake engine: limits, reports,
// cancelling, and what a cancelled batch may no longer change.
#include "FakeWorkers.h"

#include <recognition/BatchSession.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>

using namespace recognition;
using recognition::test::FakeWorkers;

namespace {

// The session with a window's role played by the test's thread.
class SessionFixture : public testing::Test {
protected:
    SessionFixture()
        : workers_(std::make_shared<FakeWorkers>()),
          session_(workers_, [this] {
              const std::lock_guard lock(newsMutex_);
              news_++;
              newsArrived_.notify_all();
          })
    {
    }

    void Open(int pages)
    {
        QStringList paths;
        for (int i = 0; i < pages; i++)
            paths.append(QStringLiteral("/pages/%1.bmp").arg(i + 1));
        ASSERT_TRUE(session_.Open(paths, temp_.path()));
        QFile model(temp_.filePath(QStringLiteral("eng.tdat")));  // the fake reads no model, but one must be there
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        session_.SetModelFolder(temp_.path());
        for (int i = 0; i < pages; i++)
            session_.SetText(i, {QStringLiteral("edited %1").arg(i + 1)});
    }

    // Applies results as they come until the batch has finished; every event in order.
    std::vector<BatchEvent> RunToEnd()
    {
        std::vector<BatchEvent> all;
        while (all.empty() || all.back().type != BatchEvent::BatchFinished) {
            std::unique_lock lock(newsMutex_);
            newsArrived_.wait(lock, [&] { return news_ > 0; });
            news_ = 0;
            lock.unlock();
            for (BatchEvent& event : session_.TakeEvents())
                all.push_back(std::move(event));
        }
        return all;
    }

    QTemporaryDir temp_;
    std::shared_ptr<FakeWorkers> workers_;
    std::mutex newsMutex_;
    std::condition_variable newsArrived_;
    int news_ = 0;
    BatchSession session_;
};

}  // namespace

TEST_F(SessionFixture, EveryKindKeepsItsLimitAndThreadName)
{
    Open(9);
    for (const BatchKind kind : {BatchKind::Prepare, BatchKind::Despeckle, BatchKind::Layout, BatchKind::Recognize}) {
        workers_->Hold(true);
        ASSERT_TRUE(session_.StartBatch(kind));
        workers_->WaitUntilRunning(kind, BatchLimit(kind));
        workers_->Hold(false);
        const std::vector<BatchEvent> events = RunToEnd();
        EXPECT_EQ(events.size(), 10u);
        EXPECT_EQ(workers_->Most(kind), BatchLimit(kind)) << BatchThreadName(kind);
        EXPECT_TRUE(workers_->Names().count(BatchThreadName(kind))) << BatchThreadName(kind);
    }
    EXPECT_EQ((std::vector<int>{BatchLimit(BatchKind::Prepare), BatchLimit(BatchKind::Despeckle),
                                BatchLimit(BatchKind::Layout), BatchLimit(BatchKind::Recognize)}),
              (std::vector<int>{4, 2, 3, 2}));
    EXPECT_TRUE(session_.Page(8).prepared);
    EXPECT_EQ(session_.Page(8).record.text, QStringList{QStringLiteral("text of ") + session_.Page(8).imagePath});
}

TEST_F(SessionFixture, AnEmptyListStartsNothing)
{
    ASSERT_TRUE(session_.Open({}, temp_.path()));
    EXPECT_FALSE(session_.StartBatch(BatchKind::Prepare));
    EXPECT_FALSE(session_.BatchRunning());
    EXPECT_TRUE(session_.TakeEvents().empty());
}

TEST_F(SessionFixture, AFailedPageStillReportsAndIsNamed)
{
    Open(3);
    workers_->FailOn(BatchKind::Recognize, 1);
    ASSERT_TRUE(session_.StartBatch(BatchKind::Recognize));
    const std::vector<BatchEvent> events = RunToEnd();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back().failures, QStringList{QStringLiteral("Page 2: engine failed")});
    int failed = 0;
    for (const BatchEvent& e : events)
        failed += e.type == BatchEvent::PageFailed && e.index == 1 && e.message == "engine failed";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(session_.Page(1).record.text, QStringList{"edited 2"}) << "a failed page keeps its text";
    EXPECT_EQ(session_.Page(2).record.text, QStringList{"text of /pages/3.bmp"});
}

TEST_F(SessionFixture, RecognitionRefusesAMissingModel)
{
    Open(2);
    session_.SetLanguageCode(QStringLiteral("rus"));
    QString refusal;
    // The fake needs no model, but the session checks before any worker starts.
    EXPECT_FALSE(session_.StartBatch(BatchKind::Recognize, &refusal));
    EXPECT_EQ(refusal, QString::fromUtf8("The recognition model for Русский is not installed.\nIt comes with the package tesseract-ocr-rus."));
    EXPECT_FALSE(session_.BatchRunning());
}

TEST_F(SessionFixture, CancelKeepsEveryPagesText)
{
    Open(6);
    workers_->Hold(true);
    ASSERT_TRUE(session_.StartBatch(BatchKind::Recognize));
    workers_->WaitUntilRunning(BatchKind::Recognize, 2);
    session_.Cancel();
    session_.WaitForWorkers();
    EXPECT_TRUE(session_.TakeEvents().empty());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(session_.Page(i).record.text, QStringList{QStringLiteral("edited %1").arg(i + 1)});
}

TEST_F(SessionFixture, DespeckleNeverTouchesAnUnpreparedPage)
{
    Open(2);
    const std::vector<BatchEvent> events = (session_.StartBatch(BatchKind::Despeckle), RunToEnd());
    EXPECT_EQ(events.back().failures.size(), 2);
    QString error;
    EXPECT_FALSE(session_.RotatePage(0, 1, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Cancel while pages run, then close, delete a page or start a new batch;
// the cancelled workers still report (as if past their last stop test).
TEST_F(SessionFixture, CancelThenChangeLoopsLoseAndMisplaceNothing)
{
    std::mt19937 random(4242);
    workers_->ReportWhenStopped(true);
    const BatchKind kinds[] = {BatchKind::Prepare, BatchKind::Layout, BatchKind::Recognize};
    for (int round = 0; round < 150; round++) {
        Open(6);
        workers_->Hold(true);
        const BatchKind kind = kinds[random() % 3];
        ASSERT_TRUE(session_.StartBatch(kind));
        workers_->WaitUntilRunning(kind, 1);
        if (random() % 2)
            workers_->Hold(false);  // some pages may finish and be applied first
        session_.TakeEvents();  // what finished so far (perhaps the whole batch)
        session_.Cancel();
        workers_->Hold(false);
        const int action = int(random() % 3);
        if (action == 0) {
            session_.Close();
            EXPECT_EQ(session_.PageCount(), 0);
            EXPECT_TRUE(session_.TakeEvents().empty());
            continue;
        }
        if (action == 1)
            session_.RemovePage(2);
        ASSERT_TRUE(session_.StartBatch(BatchKind::Recognize));
        const std::vector<BatchEvent> events = RunToEnd();
        ASSERT_EQ(int(events.size()), session_.PageCount() + 1) << "round " << round;
        for (int i = 0; i < session_.PageCount(); i++) {
            const SessionPage& page = session_.Page(i);
            ASSERT_EQ(page.record.text, QStringList{QStringLiteral("text of ") + page.imagePath}) << "round " << round;
            ASSERT_EQ(page.record.blocks, (std::vector<BlockRect>{{i, 0, 10, 10}})) << "round " << round;
        }
        if (action == 1) {
            EXPECT_FALSE(session_.Page(2).sourcePath.endsWith("/3.bmp"));
        }
        EXPECT_LE(workers_->Most(BatchKind::Recognize), 2);
    }
}

namespace {

// What the window calls after a Cancel returns while the cancelled workers
// are still held short of a stop test: the workers are let go only once every
// call has returned, so a call that waited for them would never return. A
// watchdog lets them go after a minute so such a fault fails instead of hanging.
TEST_F(SessionFixture, AfterCancelNoCallWaitsForTheStoppingWorkers)
{
    workers_->Stubborn(true);
    for (const BatchKind kind : {BatchKind::Prepare, BatchKind::Layout, BatchKind::Recognize}) {
        Open(5);
        workers_->Hold(true);
        ASSERT_TRUE(session_.StartBatch(kind));
        workers_->WaitUntilRunning(kind, 1);
        std::mutex doneMutex;
        std::condition_variable doneChanged;
        bool callsReturned = false;
        bool watchdogFired = false;
        std::jthread release([&] {
            std::unique_lock lock(doneMutex);
            watchdogFired = !doneChanged.wait_for(lock, std::chrono::minutes(1), [&] { return callsReturned; });
            lock.unlock();
            workers_->Hold(false);
        });
        session_.Cancel();
        session_.RemovePage(1);
        QString error;
        session_.RotatePage(0, 1, &error);
        EXPECT_TRUE(session_.StartBatch(BatchKind::Recognize));
        session_.Cancel();
        session_.Close();
        EXPECT_EQ(session_.PageCount(), 0);
        Open(2);
        EXPECT_TRUE(session_.StartBatch(BatchKind::Prepare));
        {
            const std::lock_guard lock(doneMutex);
            callsReturned = true;
        }
        doneChanged.notify_all();
        release.join();
        ASSERT_FALSE(watchdogFired) << "a call waited for the held workers";
        const std::vector<BatchEvent> events = RunToEnd();
        EXPECT_EQ(events.size(), 3u) << "the reopened pages are prepared, nothing stale among them";
        for (int i = 0; i < 2; i++)
            EXPECT_EQ(session_.Page(i).record.text, QStringList{QStringLiteral("edited %1").arg(i + 1)});
    }
    workers_->Stubborn(false);
    EXPECT_LE(workers_->Most(BatchKind::Recognize), 2) << "a new batch waits for the stopping one on its own threads";
}

// Once a page before it is deleted, a prepared page's copy must not be the
// file another page's preparation writes: every job of a batch writes a file
// no job reads, and each page ends with its own picture.
TEST_F(SessionFixture, PreparedCopiesKeepTheirNamesWhenAPageBeforeThemIsDeleted)
{
    Open(4);
    workers_->FailOn(BatchKind::Prepare, 2);  // page 3 stays unprepared
    ASSERT_TRUE(session_.StartBatch(BatchKind::Prepare));
    RunToEnd();
    ASSERT_FALSE(session_.Page(2).prepared);
    session_.RemovePage(0);
    workers_->FailOn(BatchKind::Prepare, -1);
    const size_t before = workers_->Jobs().size();
    ASSERT_TRUE(session_.StartBatch(BatchKind::Prepare));
    RunToEnd();
    const std::vector<PageJob> all = workers_->Jobs();
    const std::vector<PageJob> jobs(all.begin() + long(before), all.end());
    ASSERT_EQ(jobs.size(), 3u);
    for (const PageJob& writer : jobs)
        for (const PageJob& reader : jobs)
            EXPECT_NE(writer.preparedPath, reader.imagePath) << "page " << writer.index + 1 << " writes what page "
                                                             << reader.index + 1 << " reads";
    const QStringList sources{"/pages/2.bmp", "/pages/3.bmp", "/pages/4.bmp"};
    for (int i = 0; i < 3; i++) {
        QFile copy(session_.Page(i).imagePath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(QString::fromUtf8(copy.readAll()), sources[i]) << "page " << i + 1;
    }
}

// A text counts only with a visible character; typed and unsaved follow the user's edits.
TEST_F(SessionFixture, TextStatesFollowTheUsersEditsRecognitionAndSaving)
{
    ASSERT_TRUE(session_.Open({"/pages/1.bmp", "/pages/2.bmp"}, temp_.path()));
    for (const char* invisible : {"", "\x01", " \t\n", "\x01\x02\n\x1f"}) {
        session_.SetText(0, {QString::fromLatin1(invisible)});
        EXPECT_FALSE(session_.HasRecognizedText()) << "\"" << invisible << "\"";
        EXPECT_FALSE(session_.HasUnsavedText());
        EXPECT_EQ(session_.PagesWithTypedText(), std::vector<int>{});
    }
    session_.SetText(1, {"typed"});
    EXPECT_TRUE(session_.HasRecognizedText());
    EXPECT_EQ(session_.PagesWithTypedText(), std::vector<int>{1});
    EXPECT_TRUE(session_.HasUnsavedText());
    EXPECT_FALSE(session_.HasUnsavedText(0));
    EXPECT_TRUE(session_.HasUnsavedText(1));
    session_.MarkSaved(0);
    EXPECT_TRUE(session_.HasUnsavedText()) << "page 2 is not saved";
    session_.MarkSaved(1);
    EXPECT_FALSE(session_.HasUnsavedText());
    session_.SetText(1, {"typed"});
    EXPECT_FALSE(session_.HasUnsavedText()) << "the same text is no change";
    QFile model(temp_.filePath(QStringLiteral("eng.tdat")));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    session_.SetModelFolder(temp_.path());
    ASSERT_TRUE(session_.StartBatch(BatchKind::Recognize));
    RunToEnd();
    EXPECT_EQ(session_.PagesWithTypedText(), std::vector<int>{}) << "recognised text replaced it";
    EXPECT_TRUE(session_.HasUnsavedText()) << "the recognised text is not saved";
    session_.MarkSaved(-1);
    EXPECT_FALSE(session_.HasUnsavedText());
}

// Layout analysis's blocks are read at the resolution the prepared copy was
// scaled up from; despeckling the copy keeps its scale.
TEST_F(SessionFixture, PagesAreReadAtTheResolutionTheirCopyWasScaledUpFrom)
{
    Open(2);
    for (const BatchKind kind : {BatchKind::Prepare, BatchKind::Recognize, BatchKind::Despeckle, BatchKind::Recognize}) {
        ASSERT_TRUE(session_.StartBatch(kind));
        RunToEnd();
    }
    std::vector<int> read;
    for (const PageJob& job : workers_->Jobs())
        if (!job.language.isEmpty())
            read.push_back(job.readingDpi);
    std::ranges::sort(read);
    EXPECT_EQ(read, (std::vector<int>{200, 200, 201, 201}));
}

// Blocks set by the user count as edited until layout analysis replaces them.
TEST_F(SessionFixture, EditedBlocksFollowTheUserAndLayoutAnalysis)
{
    ASSERT_TRUE(session_.Open({"/pages/1.bmp", "/pages/2.bmp", "/pages/3.bmp"}, temp_.path()));
    EXPECT_EQ(session_.PagesWithEditedBlocks(), std::vector<int>{});
    session_.SetBlocks(2, {{1, 2, 30, 40}});
    session_.SetBlocks(0, {});
    EXPECT_EQ(session_.PagesWithEditedBlocks(), (std::vector<int>{0, 2})) << "removing every block is an edit too";
    ASSERT_TRUE(session_.StartBatch(BatchKind::Layout));
    RunToEnd();
    EXPECT_EQ(session_.PagesWithEditedBlocks(), std::vector<int>{});
}

}  // namespace
