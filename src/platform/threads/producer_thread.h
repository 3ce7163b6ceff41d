// Items produced on a thread of their own, a few batches ahead of their use on the caller's
// thread: a server's cursor is fetched, or a file's features are made, while the items before are
// used.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/threads/bounded_queue.h"
#include "platform/threads/worker_thread.h"

namespace zemdesk {

namespace producing {

// One production: the producing thread fills batches, the caller's thread empties them.
template <typename T>
class TProducerThread {
 public:
  using TMake = std::function<void(const std::function<void(T)>& hand)>;

  // `make` is kept here, for the producing thread's whole run.
  TProducerThread(TMake make, size_t batchItems, size_t batchesAhead)
      : batchItems_(batchItems), queue_(batchesAhead), producer_([this, make = std::move(make)] { Produce(make); }) {}

  // Stops the producing thread; the worker waits for it, whatever the caller's side is doing.
  ~TProducerThread() { queue_.Stop(); }

  TProducerThread(const TProducerThread&) = delete;
  TProducerThread& operator=(const TProducerThread&) = delete;

  // Hands every item to `use`; throws the maker's failure once the items before it are used.
  void Use(const std::function<void(T&)>& use) {
    while (std::optional<std::vector<T>> batch = queue_.Take()) {
      for (T& item : *batch) use(item);
      std::lock_guard lock(spentMutex_);
      spent_.push_back(std::move(*batch));
    }
    producer_.Wait();
  }

 private:
  // Thrown through the maker to end the production early.
  struct TStopped {};

  void Produce(const TMake& make) {
    std::vector<T> batch;
    try {
      make([&](T item) {
        batch.push_back(std::move(item));
        if (batch.size() < batchItems_) return;
        if (!queue_.Put(std::move(batch))) throw TStopped();
        batch = FreshBatch();
      });
    } catch (const TStopped&) {
      return;
    } catch (...) {
      // The items made before a failure are used before it is thrown, by Use's Wait.
      HandLast(std::move(batch));
      throw;
    }
    HandLast(std::move(batch));
  }

  void HandLast(std::vector<T> batch) {
    queue_.Put(std::move(batch));
    queue_.Finish();
  }

  // An empty batch, in the storage of a used one when there is one. The used items are let go
  // here: letting go of an item can cost as much as making it, and the caller's side is the one a
  // production waits on.
  std::vector<T> FreshBatch() {
    std::vector<std::vector<T>> spent;
    {
      std::lock_guard lock(spentMutex_);
      spent.swap(spent_);
    }
    if (spent.empty()) return {};
    std::vector<T> batch = std::move(spent.back());
    batch.clear();
    return batch;
  }

  const size_t batchItems_;
  TBoundedQueue<std::vector<T>> queue_;
  std::mutex spentMutex_;
  std::vector<std::vector<T>> spent_;  // batches used, waiting to be let go on the producing thread
  // Started last, once everything it reads is set up.
  TWorkerThread producer_;
};

}  // namespace producing

// Runs `make` on a thread of its own and `use` on this one, on each item `make` hands, in its
// order. Items go over `batchItems` at a time, at most `batchesAhead` batches ahead of `use`:
// enough that neither side waits on the other item by item, few enough to stay small in memory.
// Used items go back to the producing thread and are let go there, all but the last few batches.
// A failure of either side stops both and reaches the caller: the maker's once the items made
// before it have been used.
template <typename T>
void ProduceOnThread(const typename producing::TProducerThread<T>::TMake& make, const std::function<void(T&)>& use,
                     size_t batchItems, size_t batchesAhead) {
  producing::TProducerThread<T>(make, batchItems, batchesAhead).Use(use);
}

}  // namespace zemdesk
