#pragma once
// A stand-in for the scanner kit, layout engine and OCR engine in batch tests.
#include <recognition/PageWorkers.h>

#include <QFile>

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace recognition::test {

// Pages are held until released (or stopped, unless stubborn); every worker
// records how many of its kind run at once, the name of its thread and its
// job, and gives its new prepared copy the picture it read.
class FakeWorkers : public PageWorkers {
public:
    std::optional<PageOutcome> Run(BatchKind kind, const PageJob& job, std::stop_token stop) override
    {
        std::unique_lock lock(mutex_);
        const int now = ++running_[kind];
        most_[kind] = std::max(most_[kind], now);
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        names_.insert(name);
        jobs_.push_back(job);
        changed_.notify_all();
        if (stubborn_)
            changed_.wait(lock, [&] { return !hold_; });
        else
            changed_.wait(lock, stop, [&] { return !hold_; });
        --running_[kind];
        changed_.notify_all();
        if (stop.stop_requested() && !reportWhenStopped_)
            return std::nullopt;
        if (job.index == failIndex_ && kind == failKind_)
            throw PageError(QStringLiteral("engine failed"));
        if (!job.preparedPath.isEmpty()) {
            // A prepared copy holds what it was made from: a fake page's name.
            QFile from(job.imagePath);
            const QByteArray picture = from.open(QIODevice::ReadOnly) ? from.readAll() : job.imagePath.toUtf8();
            QFile copy(job.preparedPath);
            if (!copy.open(QIODevice::WriteOnly) || copy.write(picture) < 0)
                throw PageError(QStringLiteral("cannot write ") + job.preparedPath);
        }
        PageOutcome outcome;
        outcome.text = {QStringLiteral("text of ") + job.imagePath + (stop.stop_requested() ? " (stale)" : "")};
        outcome.blocks = {{job.index, 0, 10, 10}};
        outcome.imageSize = QSize(job.index + 1, 1);
        if (kind == BatchKind::Prepare)
            outcome.readingDpi = 200 + job.index;  // as if every page were scaled up from its own resolution
        return outcome;
    }

    void Hold(bool hold)
    {
        const std::lock_guard lock(mutex_);
        hold_ = hold;
        changed_.notify_all();
    }
    void WaitUntilRunning(BatchKind kind, int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return running_[kind] >= count; });
    }
    int Most(BatchKind kind)
    {
        const std::lock_guard lock(mutex_);
        return most_[kind];
    }
    std::set<std::string> Names()
    {
        const std::lock_guard lock(mutex_);
        return names_;
    }
    void FailOn(BatchKind kind, int index)
    {
        const std::lock_guard lock(mutex_);
        failKind_ = kind;
        failIndex_ = index;
    }
    // Held workers ignore a stop request until released.
    void Stubborn(bool stubborn)
    {
        const std::lock_guard lock(mutex_);
        stubborn_ = stubborn;
    }
    std::vector<PageJob> Jobs()
    {
        const std::lock_guard lock(mutex_);
        return jobs_;
    }
    void ReportWhenStopped(bool report)
    {
        const std::lock_guard lock(mutex_);
        reportWhenStopped_ = report;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<BatchKind, int> running_, most_;
    std::set<std::string> names_;
    std::vector<PageJob> jobs_;
    bool hold_ = false;
    bool stubborn_ = false;
    bool reportWhenStopped_ = false;
    BatchKind failKind_ = BatchKind::Prepare;
    int failIndex_ = -1;
};

}  // namespace recognition::test
