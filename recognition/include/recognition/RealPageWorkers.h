#pragma once
// The batches' work on real files: the scanner kit, the layout engine and glyphkit.
#include "recognition/PageWorkers.h"

#include <chrono>

namespace recognition {

class RealPageWorkers : public PageWorkers {
public:
    // preparePause: how long a prepared page waits before it reports, so the
    // window's list does not flicker (none for the command-line driver).
    explicit RealPageWorkers(std::chrono::milliseconds preparePause = std::chrono::milliseconds(500))
        : preparePause_(preparePause)
    {
    }
    std::optional<PageOutcome> Run(BatchKind kind, const PageJob& job, std::stop_token stop) override;

private:
    std::chrono::milliseconds preparePause_;
};

// The steps one by one (each also used by the command-line driver's timing).
std::optional<PageOutcome> Prepare(const PageJob& job, std::stop_token stop, std::chrono::milliseconds pause);
std::optional<PageOutcome> Despeckle(const PageJob& job, std::stop_token stop);
std::optional<PageOutcome> Layout(const PageJob& job, std::stop_token stop);
std::optional<PageOutcome> Recognize(const PageJob& job, std::stop_token stop);

}  // namespace recognition
