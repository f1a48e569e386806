#include "recognition/BatchRunner.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace recognition {

struct BatchRunner::Batch {
    std::stop_source stop;
    std::atomic<int> next{0};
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
    auto batch = std::make_unique<Batch>();
    Batch* b = batch.get();
    const std::string name(threadName);
    const auto body = [b, count, name, work] {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        const std::stop_token stop = b->stop.get_token();
        for (int i = b->next++; i < count && !stop.stop_requested(); i = b->next++)
            work(i, stop);
    };
    for (int k = 0; k < std::min(count, limit); k++)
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
