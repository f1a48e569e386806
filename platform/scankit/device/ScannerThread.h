#pragma once
// The one thread on which every SANE call is made. Work is queued and run in
// order; Call waits for the result, Post returns at once.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace scankit {

class ScannerThread {
 public:
  ScannerThread();
  ~ScannerThread();
  ScannerThread(const ScannerThread&) = delete;
  ScannerThread& operator=(const ScannerThread&) = delete;

  void Post(std::function<void()> work);

  template <class F>
  auto Call(F&& work) -> std::invoke_result_t<F> {
    using R = std::invoke_result_t<F>;
    if (std::this_thread::get_id() == thread_.get_id()) return work();
    std::packaged_task<R()> task(std::forward<F>(work));
    auto result = task.get_future();
    Post([&task] { task(); });
    return result.get();
  }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace scankit
