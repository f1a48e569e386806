#pragma once
// Stands in for the user's web browser: opens an address and follows the
// redirects it gets, trusting the test CA, as far as the program's own
// loopback endpoint. Runs on its own thread so the program can answer.
#include <http/HttpClient.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cloudtest {

class BrowserStandIn {
public:
    explicit BrowserStandIn(std::string caFile) : caFile_(std::move(caFile)) {}
    ~BrowserStandIn();

    // Starts following `url` on a new thread.
    void Open(const std::string& url);
    // Waits for every opened page to finish loading.
    void Wait();

    struct Visit {
        std::string url;
        long status = 0;
        std::string body;
    };
    // Every address loaded, in order, with its answer.
    std::vector<Visit> Visits() const;

private:
    std::string caFile_;
    mutable std::mutex mutex_;
    std::vector<Visit> visits_;
    std::vector<std::thread> threads_;

    void Follow(std::string url);
};

}  // namespace cloudtest
