#include "recognition/BatchRunner.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace recognition {

// How many of a batch's workers are still running, for the batches after it.
struct BatchRunner::Liveness {
    std::mutex mutex;
    std::condition_variable_any ended;
    int running = 0;

    void Leave()
    {
        const std::lock_guard lock(mutex);
        if (--running == 0)
            ended.notify_all();
    }
    // False when `stop` came first.
    bool WaitUntilEnded(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        return ended.wait(lock, stop, [this] { return running == 0; });
    }
    bool Ended()
    {
        const std::lock_guard lock(mutex);
        return running == 0;
    }
};

struct BatchRunner::Batch {
    std::stop_source stop;
    std::atomic<int> next{0};
    std::shared_ptr<Liveness> live = std::make_shared<Liveness>();
    std::vector<std::jthread> workers;
};

BatchRunner::BatchRunner() = default;

BatchRunner::~BatchRunner()
{
    Cancel();
    Wait();
}

void BatchRunner::Start(int count, int limit, const char* threadName, PageWork work)
{
    // Batches that have ended are joined without waiting; a cancelled one
    // still stopping is left to end on its own.
    std::erase_if(batches_, [](const std::unique_ptr<Batch>& b) { return b->live->Ended(); });
    std::vector<std::shared_ptr<Liveness>> earlier;
    for (const std::unique_ptr<Batch>& b : batches_)
        earlier.push_back(b->live);

    auto batch = std::make_unique<Batch>();
    Batch* b = batch.get();
    const int workers = std::min(count, limit);
    b->live->running = workers;
    const std::string name(threadName);
    // The new batch's workers start once the earlier ones have stopped, so
    // the limit holds across a cancel and an immediate new start.
    const auto body = [b, count, name, work, earlier] {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        const std::stop_token stop = b->stop.get_token();
        bool go = true;
        for (const std::shared_ptr<Liveness>& e : earlier)
            go = go && e->WaitUntilEnded(stop);
        for (int i = b->next++; go && i < count && !stop.stop_requested(); i = b->next++)
            work(i, stop);
        b->live->Leave();
    };
    for (int k = 0; k < workers; k++)
        b->workers.emplace_back(body);
    batches_.push_back(std::move(batch));
}

void BatchRunner::Cancel()
{
    if (!batches_.empty())
        batches_.back()->stop.request_stop();
}

void BatchRunner::Wait()
{
    batches_.clear();  // each jthread joins as it goes
}

}  // namespace recognition
