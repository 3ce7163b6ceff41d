// A bounded queue between two threads: the producer waits while it is full, the consumer while it
// is empty, and either end can end the handing.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace zemdesk {

template <typename T>
class TBoundedQueue {
 public:
  explicit TBoundedQueue(size_t capacity) : capacity_(capacity) {}

  // Waits for room and queues `item`; false, dropping it, once the consumer has stopped.
  bool Put(T item) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return items_.size() < capacity_ || stopped_; });
    if (stopped_) return false;
    items_.push_back(std::move(item));
    lock.unlock();
    changed_.notify_all();
    return true;
  }

  // Waits for the next item; none once the producer has finished and every item is taken, or
  // once the consumer has stopped.
  std::optional<T> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !items_.empty() || finished_ || stopped_; });
    if (stopped_ || items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return item;
  }

  // The producer's end: no item comes after those queued.
  void Finish() {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
  }

  // The consumer's end: the items not taken are dropped (outside the lock: an item may own
  // what another thread waits for) and every Put is refused.
  void Stop() {
    std::deque<T> dropped;
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
      dropped.swap(items_);
    }
    changed_.notify_all();
  }

 private:
  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<T> items_;
  bool finished_ = false;
  bool stopped_ = false;
};

}  // namespace zemdesk
