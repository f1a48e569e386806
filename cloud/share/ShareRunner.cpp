/*
 * Hands queued jobs one at a time to a worker thread and posts each completion back to this
 * object's thread. The mutex guards the queue, the counters and the pointer through which Cancel
 * reaches the running job. A job counts as unfinished until its completion is delivered, so Busy
 * stays true in between.
 */
#include "ShareRunner.h"

#include <QMetaObject>

bool ShareJob::Progress(qint64 done, qint64 total)
{
    if (runner_)
        emit runner_->progress(done, total);
    return !Cancelled();
}

// The thread is the last member declared, so the mutex, queue and flags exist before Loop touches
// them.
ShareRunner::ShareRunner(QObject* parent) : QObject(parent), worker_([this] { Loop(); }) {}

ShareRunner::~ShareRunner() { Shutdown(); }

void ShareRunner::Run(Work work, Done done)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        queue_.push_back({std::move(work), std::move(done)});
        ++unfinished_;
    }
    wake_.notify_all();
    emit busyChanged(true);
}

bool ShareRunner::Busy() const
{
    std::lock_guard lock(mutex_);
    return unfinished_ > 0;
}

void ShareRunner::Cancel()
{
    std::lock_guard lock(mutex_);
    if (current_)
        current_->cancelled_ = true;
}

void ShareRunner::Shutdown()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        if (current_)
            current_->cancelled_ = true;
    }
    // The lock is released by now: the worker needs it to see the stop flag, and joining while
    // holding it would never end.
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void ShareRunner::Loop()
{
    for (;;) {
        Job job;
        ShareJob state;
        state.runner_ = this;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
            current_ = &state;
        }
        job.work(state);
        {
            std::lock_guard lock(mutex_);
            // The state lives on this loop's stack, so the pointer is cleared under the lock
            // before it goes; a later Cancel would otherwise write into a dead object.
            current_ = nullptr;
            if (stopping_)
                return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(job.done)] {
                {
                    std::lock_guard lock(mutex_);
                    --unfinished_;
                }
                // Before the completion, whose result box must not offer Cancel.
                if (!Busy())
                    emit busyChanged(false);
                if (done)
                    done();  // may queue the next job
            },
            Qt::QueuedConnection);
    }
}
