#pragma once
// Sharing work (token requests, uploads) on a worker thread of its own, one
// job after another in the order given, so the window stays responsive. Each
// job reports progress and can be cancelled; its completion runs on the
// runner's (GUI) thread.
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// What a job's work sees: progress reports and the cancel request.
class ShareJob {
public:
    // Bytes done of the current file; false once the job is cancelled.
    bool Progress(qint64 done, qint64 total);
    bool Cancelled() const { return cancelled_.load(); }

private:
    friend class ShareRunner;
    class ShareRunner* runner_ = nullptr;
    std::atomic<bool> cancelled_{false};
};

class ShareRunner : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(ShareJob&)>;  // runs on the worker thread
    using Done = std::function<void()>;           // runs on the runner's thread afterwards

    explicit ShareRunner(QObject* parent = nullptr);
    ~ShareRunner() override;

    void Run(Work work, Done done);
    bool Busy() const;
    // Cancels the running job; queued jobs still run.
    void Cancel();
    // Cancels everything and waits for the worker; later jobs are dropped.
    void Shutdown();

signals:
    void progress(qint64 done, qint64 total);
    void busyChanged(bool busy);

private:
    struct Job {
        Work work;
        Done done;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    ShareJob* current_ = nullptr;
    int unfinished_ = 0;  // queued or running, completions not yet delivered
    bool stopping_ = false;
    std::thread worker_;

    void Loop();
};
