#include "engine/read_ahead.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace gis {

namespace {

struct TRow {
  std::vector<TValue> values;
  TObjectPtr object;
};
using TBatch = std::vector<TRow>;

// Rows handed over at once, and batches read ahead: enough that neither side waits on the other
// row by row, few enough that a layer of large regions stays small in memory.
constexpr size_t kBatchRows = 256;
constexpr size_t kBatchesAhead = 4;

// One reading of the source: the reading thread fills batches, the caller's thread empties them.
class TReading {
 public:
  explicit TReading(const TRowSource& source) : thread_([this, &source] { Read(source); }) {}

  // Stops the reading thread, waiting for it, whatever the caller's side is doing.
  ~TReading() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  TReading(const TReading&) = delete;
  TReading& operator=(const TReading&) = delete;

  // Hands every row to `sink`; throws the source's failure once the rows before it are handed.
  void Drain(const TRowSink& sink) {
    for (;;) {
      TBatch batch;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !ready_.empty() || done_; });
        if (ready_.empty()) {
          if (failure_) std::rethrow_exception(failure_);
          return;
        }
        batch = std::move(ready_.front());
        ready_.pop_front();
      }
      changed_.notify_all();
      for (const TRow& row : batch) sink(row.values, row.object);
    }
  }

 private:
  void Read(const TRowSource& source) {
    std::exception_ptr failure;
    bool stopped = false;
    TBatch batch;
    try {
      source([&](const std::vector<TValue>& values, const TObjectPtr& object) {
        batch.push_back({values, object});
        if (batch.size() < kBatchRows) return;
        if (!Hand(std::move(batch))) throw TStopped();
        batch = {};
      });
    } catch (const TStopped&) {
      stopped = true;
    } catch (...) {
      failure = std::current_exception();
    }
    // The rows read before a failure reach the sink before it.
    if (!stopped) Hand(std::move(batch));
    {
      const std::lock_guard lock(mutex_);
      failure_ = failure;
      done_ = true;
    }
    changed_.notify_all();
  }

  // Queues a batch once there is room; false when the caller's side has stopped.
  bool Hand(TBatch batch) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_.size() < kBatchesAhead || stopping_; });
    if (stopping_) return false;
    if (!batch.empty()) ready_.push_back(std::move(batch));
    lock.unlock();
    changed_.notify_all();
    return true;
  }

  // Thrown through the source to end the reading early.
  struct TStopped {};

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<TBatch> ready_;
  bool done_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  // Started last, once everything it reads is set up.
  std::thread thread_;
};

}  // namespace

TRowSource ReadAhead(TRowSource source) {
  return [source = std::move(source)](const TRowSink& sink) { TReading(source).Drain(sink); };
}

}  // namespace gis
