#include "engine/read_ahead.h"

#include <cstddef>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "platform/threads/handoff.h"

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
    line_.Stop();
    thread_.join();
  }

  TReading(const TReading&) = delete;
  TReading& operator=(const TReading&) = delete;

  // Hands every row to `sink`; throws the source's failure once the rows before it are handed.
  void Drain(const TRowSink& sink) {
    while (const std::optional<TBatch> batch = line_.Take()) {
      for (const TRow& row : *batch) sink(row.values, row.object);
    }
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Thrown through the source to end the reading early.
  struct TStopped {};

  void Read(const TRowSource& source) {
    TBatch batch;
    try {
      source([&](const std::vector<TValue>& values, const TObjectPtr& object) {
        batch.push_back({values, object});
        if (batch.size() < kBatchRows) return;
        if (!line_.Put(std::move(batch))) throw TStopped();
        batch = {};
      });
    } catch (const TStopped&) {
      return;
    } catch (...) {
      // Seen by the caller's side once it has taken every batch, after Finish.
      failure_ = std::current_exception();
    }
    // The rows read before a failure reach the sink before it.
    line_.Put(std::move(batch));
    line_.Finish();
  }

  zemdesk::THandoff<TBatch> line_{kBatchesAhead};
  std::exception_ptr failure_;
  // Started last, once everything it reads is set up.
  std::thread thread_;
};

}  // namespace

TRowSource ReadAhead(TRowSource source) {
  return [source = std::move(source)](const TRowSink& sink) { TReading(source).Drain(sink); };
}

}  // namespace gis
