// Work on a thread of its own: its failure reaches the one who waits, once; an owner that goes
// without waiting neither loses the thread nor brings the process down; a producer keeps its own
// maker, however short-lived the one it was given.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/threads/producer_thread.h"
#include "platform/threads/worker_thread.h"

namespace {

TEST(WorkerThread, WaitThrowsTheWorksFailureOnce) {
  zemdesk::TWorkerThread worker([] { throw std::runtime_error("the store went away"); });
  try {
    worker.Wait();
    ADD_FAILURE() << "the failure was lost";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the store went away");
  }
  EXPECT_NO_THROW(worker.Wait());
}

TEST(WorkerThread, AnOwnerThatGoesWaitsForTheWork) {
  std::atomic<bool> done = false;
  std::atomic<bool> failedDone = false;
  {
    const zemdesk::TWorkerThread worker([&done] { done = true; });
    const zemdesk::TWorkerThread failing([&failedDone] {
      failedDone = true;
      throw std::runtime_error("nobody waits for this");
    });
  }
  EXPECT_TRUE(done);
  EXPECT_TRUE(failedDone);
}

TEST(ProducerThread, KeepsItsMakerWhenTheOneGivenIsGone) {
  std::vector<int> numbers(1000);
  for (int i = 0; i < 1000; ++i) numbers[i] = i;
  // The maker, with its copy of the numbers, is a temporary of the constructor's full expression:
  // gone before Use, while the producing thread waits for room in the middle of the numbers.
  zemdesk::producing::TProducerThread<int> producer(
      [numbers](const std::function<void(int)>& hand) {
        for (const int n : numbers) hand(n);
      },
      16, 2);
  std::vector<int> seen;
  producer.Use([&seen](int& i) { seen.push_back(i); });
  ASSERT_EQ(seen.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[i], i);
}

}  // namespace
