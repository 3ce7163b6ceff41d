#include "loader/write_queue.h"

#include <utility>

#include "platform/text/format.h"

namespace regfeed {

namespace {

// Writes queued ahead of the engine: enough to ride out an object the engine is slow on, few
// enough that a plan of large parcels stays small in memory.
constexpr size_t kQueued = 64;

}  // namespace

std::string ObjectFailureText(const std::string& object, const std::string& what) {
  if (object.empty()) return what;
  return zemdesk::text::Format("Объект %s: %s", {object, what});
}

TWriteQueue::TWriteQueue(std::function<std::string()> objectInHand)
    : objectInHand_(std::move(objectInHand)), thread_([this] { Run(); }) {}

TWriteQueue::~TWriteQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    writes_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void TWriteQueue::Post(std::function<void()> write) {
  std::string object = objectInHand_ ? objectInHand_() : std::string();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return writes_.size() < kQueued || failure_; });
  ThrowFailure();
  writes_.push_back({std::move(write), std::move(object)});
  changed_.notify_all();
}

std::string TWriteQueue::Call(const std::function<std::string()>& read) {
  std::string result;
  Post([&] { result = read(); });
  Flush();
  return result;
}

void TWriteQueue::Flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return (writes_.empty() && !busy_) || failure_; });
  ThrowFailure();
}

void TWriteQueue::ThrowFailure() {
  if (!failure_) return;
  try {
    std::rethrow_exception(failure_);
  } catch (const std::exception& e) {
    throw TObjectFailure(ObjectFailureText(failedObject_, e.what()));
  }
}

void TWriteQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !writes_.empty(); });
    if (stopping_) return;
    TWrite write = std::move(writes_.front());
    writes_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      write.work();
    } catch (...) {
      failure = std::current_exception();
    }
    // The closure goes before the lock is taken again: it may hold much of an object's data.
    write.work = nullptr;
    lock.lock();
    busy_ = false;
    if (failure) {
      // What was queued after a failed write is never written: the load stops at the failure.
      failure_ = failure;
      failedObject_ = std::move(write.object);
      writes_.clear();
    }
    changed_.notify_all();
  }
}

}  // namespace regfeed
