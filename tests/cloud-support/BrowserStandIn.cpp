/*
 * Loads each address on its own thread and records every hop in visits_, with mutex_ guarding both
 * lists.
 */
#include "BrowserStandIn.h"

namespace cloudtest {

// Joins first, because destroying a joinable std::thread ends the program.
BrowserStandIn::~BrowserStandIn() { Wait(); }

void BrowserStandIn::Open(const std::string& url)
{
    std::lock_guard lock(mutex_);
    threads_.emplace_back([this, url] { Follow(url); });
}

void BrowserStandIn::Wait()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but joined without it: Follow needs the same mutex to record a
        // visit, so joining while holding it would deadlock.
        threads.swap(threads_);
    }
    for (std::thread& thread : threads)
        thread.join();
}

std::vector<BrowserStandIn::Visit> BrowserStandIn::Visits() const
{
    std::lock_guard lock(mutex_);
    return visits_;
}

void BrowserStandIn::Follow(std::string url)
{
    http::HttpClientOptions options;
    options.caBundle = caFile_;
    options.readTimeoutSeconds = 600;  // the program's endpoint answers once its uploads are done
    http::HttpClient client(options);
    // Loads at most five addresses; an answer outside 3xx or an error empties url and ends the
    // loop.
    for (int hop = 0; hop < 5 && !url.empty(); ++hop) {
        Visit visit{url, 0, {}};
        try {
            const http::HttpResponse response = client.Send({"GET", url, {}, nullptr});
            visit.status = response.status;
            visit.body = response.body;
            url = response.status / 100 == 3 ? response.Header("Location") : std::string();
        } catch (const http::HttpError& error) {
            visit.status = error.Status();
            // Without a response body, the error's own text is kept.
            visit.body = error.Body().empty() ? error.what() : error.Body();
            url.clear();
        }
        std::lock_guard lock(mutex_);
        visits_.push_back(std::move(visit));
    }
}

}  // namespace cloudtest
