// The prepare passes of a batch's files, run on a thread of their own from the batch's start: the
// store's engine starts meanwhile (about 0.04 s, as long as the pass over a 10 MB plan), and the
// add finds the passes made.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "loader/store.h"
#include "loader/xml_frame.h"
#include "platform/threads/worker_thread.h"

namespace regfeed {

class TPassesAhead {
 public:
  // Starts the passes over `files` in their order; a system that refuses the thread leaves each
  // pass to Prepare. `store` is only handed to the readers, which do not touch it in a prepare pass.
  TPassesAhead(TdmFib& store, std::vector<std::string> files);
  // Stops after the pass under way; the worker waits for it.
  ~TPassesAhead();
  TPassesAhead(const TPassesAhead&) = delete;
  TPassesAhead& operator=(const TPassesAhead&) = delete;

  // The pass of `path` as the add runs it: the one made ahead, when it found the file of the same
  // kind, with its failure; otherwise a pass made now.
  void Prepare(std::uint16_t kind, const std::string& path, TPrepareData& data);

 private:
  struct TPass {
    std::uint16_t kind = 0;
    TPrepareData data;
    std::exception_ptr failure;
  };
  void Run();

  TdmFib& store_;
  const std::vector<std::string> files_;
  std::atomic<bool> stop_{false};
  // The passes, the worker's until Prepare has waited for it.
  std::vector<TPass> passes_;
  std::optional<zemdesk::TWorkerThread> worker_;
};

}  // namespace regfeed
