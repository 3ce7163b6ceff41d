#include "engine/buffered_writes.h"

#include <cpl_vsi_virtual.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace gis {

namespace {

constexpr const char* kPrefix = "/vsizemdesk_buffered/";
// Large enough for runs of thousands of records, small beside the tables written.
constexpr size_t kBufferSize = 1 << 20;

std::atomic<int> failures{0};

// The real file's name of a name under the prefix.
std::string RealName(const char* name) { return name + std::strlen(kPrefix) - 1; }

// One file: the bytes written last are kept while the writes stay within one run of the buffer's
// size; a write elsewhere, a read of the kept bytes, a truncation and the closing write them out.
class TBufferedHandle final : public VSIVirtualHandle {
 public:
  explicit TBufferedHandle(VSIVirtualHandle* file) : file_(file) {
    file_->Seek(0, SEEK_END);
    size_ = file_->Tell();
  }
  ~TBufferedHandle() override {
    if (file_) Close();
  }

  int Seek(vsi_l_offset offset, int whence) override {
    eof_ = false;
    if (whence == SEEK_SET) {
      position_ = offset;
    } else if (whence == SEEK_CUR) {
      position_ += offset;
    } else {
      position_ = size_ + offset;
    }
    return 0;
  }

  vsi_l_offset Tell() override { return position_; }

  size_t Read(void* buffer, size_t size, size_t count) override {
    const size_t wanted = size * count;
    if (wanted == 0) return 0;
    if (Holds(position_, wanted)) {
      std::memcpy(buffer, kept_.data() + (position_ - keptAt_), wanted);
      position_ += wanted;
      return count;
    }
    if (Overlaps(position_, wanted) && !WriteOut()) return 0;
    if (file_->Seek(position_, SEEK_SET) != 0) return 0;
    const size_t got = file_->Read(buffer, 1, wanted);
    position_ += got;
    if (got < wanted) eof_ = true;
    return got / size;
  }

  size_t Write(const void* buffer, size_t size, size_t count) override {
    const size_t length = size * count;
    if (length == 0) return 0;
    const bool joins = !kept_.empty() && position_ >= keptAt_ && position_ <= keptAt_ + kept_.size() &&
                       position_ + length <= keptAt_ + kBufferSize;
    if (!joins) {
      if (!WriteOut()) return 0;
      keptAt_ = position_;
    }
    if (length > kBufferSize) {
      // A run larger than the buffer goes straight to the file.
      if (file_->Seek(position_, SEEK_SET) != 0 || file_->Write(buffer, 1, length) != length) return Failed();
    } else {
      const size_t at = static_cast<size_t>(position_ - keptAt_);
      if (kept_.size() < at + length) kept_.resize(at + length);
      std::memcpy(kept_.data() + at, buffer, length);
    }
    position_ += length;
    size_ = std::max(size_, position_);
    return count;
  }

  int Eof() override { return eof_ ? 1 : 0; }

  // The driver flushes after every record; the bytes stay kept, as nothing reads the files
  // past this handle before they are closed.
  int Flush() override { return 0; }

  int Truncate(vsi_l_offset size) override {
    if (!WriteOut() || file_->Truncate(size) != 0) return -1;
    size_ = size;
    return 0;
  }

  int Close() override {
    const bool written = WriteOut();
    const int closed = file_->Close();
    file_.reset();
    if (closed != 0) ++failures;
    return written && closed == 0 ? 0 : -1;
  }

 private:
  bool Holds(vsi_l_offset at, size_t length) const {
    return !kept_.empty() && at >= keptAt_ && at + length <= keptAt_ + kept_.size();
  }
  bool Overlaps(vsi_l_offset at, size_t length) const {
    return !kept_.empty() && at < keptAt_ + kept_.size() && keptAt_ < at + length;
  }

  bool WriteOut() {
    if (kept_.empty()) return true;
    const bool written = file_->Seek(keptAt_, SEEK_SET) == 0 && file_->Write(kept_.data(), 1, kept_.size()) == kept_.size();
    kept_.clear();
    if (!written) ++failures;
    return written;
  }

  size_t Failed() {
    ++failures;
    return 0;
  }

  std::unique_ptr<VSIVirtualHandle> file_;
  std::vector<char> kept_;
  vsi_l_offset keptAt_ = 0;
  vsi_l_offset position_ = 0;
  vsi_l_offset size_ = 0;
  bool eof_ = false;
};

// Everything but the files' contents is the real file system's.
class TBufferedFiles final : public VSIFilesystemHandler {
 public:
  VSIVirtualHandle* Open(const char* name, const char* access, bool setError, CSLConstList options) override {
    VSILFILE* real = VSIFOpenEx2L(RealName(name).c_str(), access, setError, options);
    if (!real) return nullptr;
    return new TBufferedHandle(reinterpret_cast<VSIVirtualHandle*>(real));
  }
  int Stat(const char* name, VSIStatBufL* stat, int flags) override { return VSIStatExL(RealName(name).c_str(), stat, flags); }
  int Unlink(const char* name) override { return VSIUnlink(RealName(name).c_str()); }
  int Mkdir(const char* name, long mode) override { return VSIMkdir(RealName(name).c_str(), mode); }
  int Rmdir(const char* name) override { return VSIRmdir(RealName(name).c_str()); }
  char** ReadDirEx(const char* name, int maxFiles) override { return VSIReadDirEx(RealName(name).c_str(), maxFiles); }
  int Rename(const char* from, const char* to) override {
    return VSIRename(RealName(from).c_str(), RealName(to).c_str());
  }
};

}  // namespace

std::string BufferedWritePath(const std::string& path) {
  static std::once_flag installed;
  std::call_once(installed, [] { VSIFileManager::InstallHandler(kPrefix, new TBufferedFiles); });
  return std::string(kPrefix, std::strlen(kPrefix) - 1) + std::filesystem::absolute(path).string();
}

int BufferedWriteFailures() { return failures.load(); }

}  // namespace gis
