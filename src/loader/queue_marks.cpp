#include "loader/queue_marks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/firebird/file_locks.h"
#include "platform/text/format.h"

namespace regfeed {

namespace {

// Far beyond any store's end, and below the bytes the engine's guard takes: the engine never
// locks a range of the file, so no mark meets its locks.
constexpr off_t kFirstMark = off_t{1} << 40;

struct flock MarkRange(short type, std::int64_t id) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = kFirstMark + id;
  range.l_len = 1;
  return range;
}

bool Markable(std::int64_t id) { return id >= 0 && id < (off_t{1} << 32); }

}  // namespace

TQueueMarks::~TQueueMarks() { Clear(); }

int TQueueMarks::Open(const std::string& store) {
  if (file_ >= 0 && store_ == store) return file_;
  Clear();
  // A read lock: every upload that may read the store may mark it.
  file_ = ::open(store.c_str(), O_RDONLY | O_CLOEXEC);
  store_ = store;
  return file_;
}

void TQueueMarks::Mark(const std::string& store, std::int64_t id) {
  if (!Markable(id) || Open(store) < 0) return;
  struct flock range = MarkRange(F_RDLCK, id);
  if (::fcntl(file_, F_OFD_SETLK, &range) == 0) {
    mine_.insert(id);
    return;
  }
  // A lock over the mark's byte is another program's hold of the whole file: left unmarked, the
  // row would go to whichever upload comes next while this one still runs.
  if (errno != EAGAIN && errno != EACCES) return;
  throw std::runtime_error(zemdesk::text::Format(
      "Файл базы сведений ЕГРН \"%s\" заперт целиком другой программой: файл, добавленный в очередь, нельзя оставить "
      "за этой загрузкой. Дождитесь, пока та программа закроет базу, затем повторите загрузку.",
      {store}));
}

void TQueueMarks::Unmark(std::int64_t id) {
  if (mine_.erase(id) == 0) return;
  struct flock range = MarkRange(F_UNLCK, id);
  ::fcntl(file_, F_OFD_SETLK, &range);
}

void TQueueMarks::Clear() {
  // Closing the file's only descriptor lets every mark go.
  if (file_ >= 0) ::close(file_);
  file_ = -1;
  store_.clear();
  mine_.clear();
}

bool TQueueMarks::QueuedElsewhere(const std::string& store, std::int64_t id) {
  if (mine_.count(id) > 0 || !Markable(id) || Open(store) < 0) return false;
  struct flock range = MarkRange(F_WRLCK, id);
  if (::fcntl(file_, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK) return false;
  if (range.l_start >= kFirstMark) return true;
  // A lock over the whole file (the engine's own, as a network file system keeps it, or another
  // program's) is no mark, but it hides the mark beneath it from the probe.
  return zemdesk::firebird::ListedLockIn(file_, kFirstMark + id, 1).has_value();
}

}  // namespace regfeed
