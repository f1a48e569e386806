/*
 * Takes posted work off a queue and runs it on one thread, with mutex_ guarding the queue and the
 * stop flag.
 */
#include "ScannerThread.h"

#include <pthread.h>

namespace scankit {

ScannerThread::ScannerThread() : thread_([this] { Run(); }) {}

ScannerThread::~ScannerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void ScannerThread::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void ScannerThread::Run() {
  pthread_setname_np(pthread_self(), "ScanKitDevice");
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping ends the loop only once the queue is empty, so work already posted still runs.
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs unlocked, so work may itself call Post.
    work();
  }
}

}  // namespace scankit
