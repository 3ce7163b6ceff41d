// An open file's descriptor with one owner, closed with it.
#pragma once

#include <unistd.h>

#include <utility>

namespace zemdesk::fs {

class TFileHandle {
 public:
  explicit TFileHandle(int fd) : fd_(fd) {}
  ~TFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Get() const { return fd_; }
  // Closes the file now; false, with errno set, when its last bytes could not be written.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

}  // namespace zemdesk::fs
