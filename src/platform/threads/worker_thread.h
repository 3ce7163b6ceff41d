// Work run on a thread of its own: the one way the system starts a thread. The thread is waited
// for before its owner goes, and a failure of the work reaches whoever waits for it.
#pragma once

#include <exception>
#include <functional>
#include <thread>
#include <utility>

namespace zemdesk {

class TWorkerThread {
 public:
  // Starts `work`, kept here for the thread's whole run; throws std::system_error when the system
  // gives no thread.
  explicit TWorkerThread(std::function<void()> work) : work_(std::move(work)), thread_([this] { Run(); }) {}
  // Waits for the work; a failure nobody waited for is dropped.
  ~TWorkerThread() {
    if (thread_.joinable()) thread_.join();
  }
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // Waits for the work to end and throws its failure, once: a later Wait returns at once.
  void Wait() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void Run() {
    try {
      work_();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  const std::function<void()> work_;
  std::exception_ptr failure_;
  // Started last, once everything it reads is set up.
  std::thread thread_;
};

}  // namespace zemdesk
