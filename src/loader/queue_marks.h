// Which upload queued a row of the store's list: each upload marks the rows it queues on the store
// file itself (a lock of the row's own byte far beyond the file's end) for as long as it runs.
// Another upload leaves the rows marked to it; the marks of an upload that is gone went with it,
// and its rows are loaded by whichever upload comes next, as they always were.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace regfeed {

class TQueueMarks {
 public:
  TQueueMarks() = default;
  ~TQueueMarks();
  TQueueMarks(const TQueueMarks&) = delete;
  TQueueMarks& operator=(const TQueueMarks&) = delete;

  // Marks row `id` of the store file `store` as queued by this upload. A store that cannot be
  // marked (a file system without locks) leaves the row to any upload; one that another program
  // holds locked whole is refused, naming it.
  void Mark(const std::string& store, std::int64_t id);
  // The row is loaded or gone: its mark goes.
  void Unmark(std::int64_t id);
  // Drops every mark: the store they were made in is closed.
  void Clear();
  // Whether row `id` of the store file `store` waits for another upload that still runs: that
  // upload marked it, and this one did not.
  bool QueuedElsewhere(const std::string& store, std::int64_t id);

 private:
  // The store file opened for its marks; -1 when it cannot be.
  int Open(const std::string& store);

  int file_ = -1;
  std::string store_;
  std::set<std::int64_t> mine_;
};

}  // namespace regfeed
