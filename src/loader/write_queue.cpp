#include "loader/write_queue.h"

#include <future>
#include <memory>
#include <utility>

#include "platform/text/format.h"

namespace regfeed {

namespace {

// Writes handed over at once, so that the two threads do not wake each other object by object,
// and batches queued ahead of the engine: enough to ride out an object the engine is slow on,
// few enough that a plan of large parcels stays small in memory.
constexpr size_t kBatchWrites = 16;
constexpr size_t kBatchesQueued = 4;

}  // namespace

std::string ObjectFailureText(const std::string& object, const std::string& what) {
  if (object.empty()) return what;
  return zemdesk::text::Format("Объект %s: %s", {object, what});
}

TWriteQueue::TWriteQueue(std::function<std::string()> objectInHand)
    : objectInHand_(std::move(objectInHand)), queue_(kBatchesQueued), writer_([this] { Run(); }) {}

TWriteQueue::~TWriteQueue() { queue_.Stop(); }

void TWriteQueue::Post(std::function<void()> write) {
  batch_.push_back({std::move(write), objectInHand_ ? objectInHand_() : std::string()});
  if (batch_.size() == kBatchWrites) HandOver();
}

void TWriteQueue::HandOver() {
  // Refused only once a write has failed: the writing thread stops at its failure.
  const bool taken = queue_.Put(std::move(batch_));
  batch_ = {};
  if (!taken) ThrowFailure();
}

std::string TWriteQueue::Call(const std::function<std::string()>& read) {
  std::string result;
  Post([&] { result = read(); });
  Flush();
  return result;
}

void TWriteQueue::Flush() {
  // The mark is done after every write before it; a failure before it drops it unkept, and with
  // it the only hold on its promise, which then breaks.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> marked = done->get_future();
  Post([done = std::move(done)] { done->set_value(); });
  HandOver();
  try {
    marked.get();
  } catch (const std::future_error&) {
    ThrowFailure();
  }
}

void TWriteQueue::ThrowFailure() {
  try {
    std::rethrow_exception(failure_);
  } catch (const std::exception& e) {
    throw TObjectFailure(ObjectFailureText(failedObject_, e.what()));
  }
}

void TWriteQueue::Run() {
  while (std::optional<TBatch> batch = queue_.Take()) {
    for (TWrite& write : *batch) {
      try {
        write.work();
      } catch (...) {
        // What was queued after a failed write is never written: the load stops at the failure.
        failure_ = std::current_exception();
        failedObject_ = std::move(write.object);
        queue_.Stop();
        return;
      }
    }
  }
}

}  // namespace regfeed
