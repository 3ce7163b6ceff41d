// The store's writes of one load on a thread of their own: the reader parses on while the engine
// takes the objects it has finished, one after another in the order they were read. The engine's
// inserts and the parsing are the two large parts of a load: on two cores a load takes about as
// long as the larger of them.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/threads/bounded_queue.h"
#include "platform/threads/worker_thread.h"

namespace regfeed {

// A write of a load that failed, its text already naming the object the write was for.
class TObjectFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of a failure while `object` was read: "Объект <object>: <what>", or `what` alone
// outside any object.
std::string ObjectFailureText(const std::string& object, const std::string& what);

class TWriteQueue {
 public:
  // `objectInHand` names the object being read when a write is posted.
  explicit TWriteQueue(std::function<std::string()> objectInHand);
  // Drops the writes not begun and waits for the one under way.
  ~TWriteQueue();
  TWriteQueue(const TWriteQueue&) = delete;
  TWriteQueue& operator=(const TWriteQueue&) = delete;

  // Queues `write` behind the others, waiting while many are queued; throws instead the failure
  // of an earlier write, once the writes after it are handed over.
  void Post(std::function<void()> write);
  // Runs `read` after every write posted before it and gives its result.
  std::string Call(const std::function<std::string()>& read);
  // Waits until every posted write is done; throws the first failure.
  void Flush();

 private:
  struct TWrite {
    std::function<void()> work;
    std::string object;
  };
  using TBatch = std::vector<TWrite>;
  // Hands the writes posted since the last batch to the writing thread.
  void HandOver();
  void Run();
  // Throws the failure of the write that failed.
  void ThrowFailure();

  std::function<std::string()> objectInHand_;
  // The writes posted and not yet handed over, on the posting thread.
  TBatch batch_;
  zemdesk::TBoundedQueue<TBatch> queue_;
  // Set by the writing thread before it stops the queue, read here once the queue refuses.
  std::exception_ptr failure_;
  std::string failedObject_;
  // Started last, once everything it reads is set up.
  zemdesk::TWorkerThread writer_;
};

}  // namespace regfeed
