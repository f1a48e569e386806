#pragma once
// Runs a batch's pages on a bounded pool of named worker threads.
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace recognition {

class BatchRunner {
public:
    // Works on one page; returns early when the token asks it to stop.
    using PageWork = std::function<void(int index, std::stop_token stop)>;

    BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;
    ~BatchRunner();  // cancels and waits

    // Pages 0 to count - 1, at most `limit` at once, in page order, on
    // threads named `threadName`. Returns at once; the new batch's pages
    // begin after every earlier batch has ended or stopped.
    void Start(int count, int limit, const char* threadName, PageWork work);
    // Asks the latest batch's workers to stop; pages not yet begun are not
    // begun. Returns at once: workers stop at their next stop test.
    void Cancel();
    // Returns when every worker of every batch has ended.
    void Wait();

private:
    struct Liveness;
    struct Batch;
    std::vector<std::unique_ptr<Batch>> batches_;
};

}  // namespace recognition
