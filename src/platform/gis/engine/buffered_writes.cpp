#include "engine/buffered_writes.h"

#include <cpl_vsi_virtual.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace gis {

namespace {

constexpr const char* kPrefix = "/vsizemdesk_buffered/";
// A run of the driver's 512-byte blocks; one read or write of the file moves a whole page. A map
// file is mostly appended to, but its index blocks lie all over it and each split of one touches
// its children again: small pages keep more of those within the bound (the 44 MB map file of a
// 300 MB plan's vertices read 3 GB back in 64 KB pages, 240 MB in 16 KB ones), while much smaller
// ones would cost more calls on the data file, which is written front to back.
constexpr vsi_l_offset kPageSize = 16 << 10;
// The bound holds for all the files of one table together: the data and map files of a large
// plan would each fill a bound of their own, and the upload's memory must not grow with the plan.
// The data file, written front to back, needs only its last pages, so the map file keeps nearly
// all of it.
constexpr size_t kCacheBound = 8 << 20;
constexpr size_t kPagesKept = kCacheBound / kPageSize;

std::atomic<int> failures{0};
std::atomic<int> lastError{0};

// Counts a failed read or write of a file, keeping the system's reason for it.
// `error`: the errno the failed call left, 0 when it set none (a short write says no more).
void CountFailure(int error) {
  lastError = error != 0 ? error : EIO;
  ++failures;
}
std::atomic<size_t> pagesKept{0};

// The real file's name of a name under the prefix.
std::string RealName(const char* name) { return name + std::strlen(kPrefix) - 1; }

class TBufferedHandle;

// The kept pages of the files of one table (the names that differ only in their extension), the
// most recently used first. A table's files are written by one dataset of the driver, on one
// thread at a time, so one file may write back another's page to make room without a lock.
struct TTablePages {
  struct TKept {
    TBufferedHandle* file;
    vsi_l_offset index;
  };
  std::list<TKept> recent;
};

// One file: its pages are read from the file when first touched, reads and writes are served
// from them, and the changed ones are written back when the least recently used page makes room
// and when the file is closed. The bytes of a page past the file's size are zeros, and a page
// goes back to the file only up to that size, so the file ends where its writes end.
class TBufferedHandle final : public VSIVirtualHandle {
 public:
  TBufferedHandle(VSIVirtualHandle* file, std::shared_ptr<TTablePages> table) : file_(file), table_(std::move(table)) {
    file_->Seek(0, SEEK_END);
    size_ = onDisk_ = file_->Tell();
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
    const size_t there = position_ < size_ ? static_cast<size_t>(std::min<vsi_l_offset>(wanted, size_ - position_)) : 0;
    const size_t got = Move(there, false, [&](char* page, size_t done, size_t length) {
      std::memcpy(static_cast<char*>(buffer) + done, page, length);
    });
    if (got < wanted) eof_ = true;
    return got / size;
  }

  size_t Write(const void* buffer, size_t size, size_t count) override {
    const size_t length = size * count;
    if (length == 0) return 0;
    const size_t put = Move(length, true, [&](char* page, size_t done, size_t part) {
      std::memcpy(page, static_cast<const char*>(buffer) + done, part);
    });
    return put / size;
  }

  int Eof() override { return eof_ ? 1 : 0; }

  // The driver flushes after every record; the pages stay kept, as nothing reads the files
  // past this handle before they are closed.
  int Flush() override { return 0; }

  int Truncate(vsi_l_offset size) override {
    if (file_->Truncate(size) != 0) return -1;
    const vsi_l_offset firstGone = (size + kPageSize - 1) / kPageSize;
    for (auto page = pages_.lower_bound(firstGone); page != pages_.end(); page = pages_.erase(page)) {
      table_->recent.erase(page->second.used);
      --pagesKept;
    }
    last_ = nullptr;
    if (const auto cut = pages_.find(size / kPageSize); cut != pages_.end()) {
      std::fill(cut->second.bytes.begin() + static_cast<std::ptrdiff_t>(size % kPageSize), cut->second.bytes.end(), 0);
    }
    size_ = onDisk_ = size;
    return 0;
  }

  int Close() override {
    bool written = true;
    for (auto& [index, page] : pages_) {
      written = WriteOut(index, page) && written;
      table_->recent.erase(page.used);
    }
    pagesKept -= pages_.size();
    pages_.clear();
    last_ = nullptr;
    errno = 0;
    const int closed = file_->Close();
    const int error = errno;
    file_.reset();
    if (closed != 0) CountFailure(error);
    return written && closed == 0 ? 0 : -1;
  }

 private:
  struct TPage {
    std::vector<char> bytes;
    bool dirty = false;
    std::list<TTablePages::TKept>::iterator used;  // in the table's recent list
  };

  // Moves `length` bytes at the position page by page through `move(pageBytes, done, part)`;
  // returns how many moved, fewer when a page cannot be read from the file.
  template <class TMove>
  size_t Move(size_t length, bool writing, TMove&& move) {
    size_t done = 0;
    while (done < length) {
      TPage* page = Touched(position_ / kPageSize);
      if (!page) break;
      const size_t at = static_cast<size_t>(position_ % kPageSize);
      const size_t part = std::min(length - done, static_cast<size_t>(kPageSize) - at);
      move(page->bytes.data() + at, done, part);
      page->dirty = page->dirty || writing;
      done += part;
      position_ += part;
      if (writing) size_ = std::max(size_, position_);
    }
    return done;
  }

  // The page `index`, now the most recently used; read from the file on first touch. The driver
  // writes a record field by field: most touches are of the page touched last.
  TPage* Touched(vsi_l_offset index) {
    if (last_ && lastIndex_ == index) return last_;
    last_ = Found(index);
    lastIndex_ = index;
    return last_;
  }

  TPage* Found(vsi_l_offset index) {
    std::list<TTablePages::TKept>& recent = table_->recent;
    if (const auto kept = pages_.find(index); kept != pages_.end()) {
      recent.splice(recent.begin(), recent, kept->second.used);
      return &kept->second;
    }
    if (recent.size() >= kPagesKept) recent.back().file->LetGo(recent.back().index);
    TPage page{std::vector<char>(kPageSize, 0), false, {}};
    const vsi_l_offset start = index * kPageSize;
    if (start < onDisk_) {
      const size_t there = static_cast<size_t>(std::min(kPageSize, onDisk_ - start));
      errno = 0;
      if (file_->Seek(start, SEEK_SET) != 0 || file_->Read(page.bytes.data(), 1, there) != there) {
        CountFailure(errno);
        return nullptr;
      }
    }
    recent.push_front({this, index});
    ++pagesKept;
    page.used = recent.begin();
    return &pages_.emplace(index, std::move(page)).first->second;
  }

  // Writes back the kept page `index`, the table's least recently used, and lets it go.
  void LetGo(vsi_l_offset index) {
    const auto page = pages_.find(index);
    WriteOut(index, page->second);
    table_->recent.erase(page->second.used);
    pages_.erase(page);
    --pagesKept;
    if (lastIndex_ == index) last_ = nullptr;
  }

  bool WriteOut(vsi_l_offset index, TPage& page) {
    if (!page.dirty) return true;
    page.dirty = false;
    const vsi_l_offset start = index * kPageSize;
    const size_t length = static_cast<size_t>(std::min(kPageSize, size_ - start));
    errno = 0;
    const bool written = file_->Seek(start, SEEK_SET) == 0 && file_->Write(page.bytes.data(), 1, length) == length;
    if (!written) {
      CountFailure(errno);
      return false;
    }
    onDisk_ = std::max(onDisk_, start + length);
    return true;
  }

  std::unique_ptr<VSIVirtualHandle> file_;
  std::shared_ptr<TTablePages> table_;
  std::map<vsi_l_offset, TPage> pages_;  // by index, so the closing writes them in the file's order
  TPage* last_ = nullptr;                // the page touched last, at lastIndex_; null when gone
  vsi_l_offset lastIndex_ = 0;
  vsi_l_offset position_ = 0;
  vsi_l_offset size_ = 0;    // the file's size as the writes and truncations made it
  vsi_l_offset onDisk_ = 0;  // how far the real file holds bytes; past it a page starts as zeros
  bool eof_ = false;
};

// Everything but the files' contents is the real file system's.
class TBufferedFiles final : public VSIFilesystemHandler {
 public:
  VSIVirtualHandle* Open(const char* name, const char* access, bool setError, CSLConstList options) override {
    // A page written back to make room is read again when touched, so a file opened only for
    // writing is opened for reading too.
    std::string mode = access;
    if (mode.front() == 'w' && mode.find('+') == std::string::npos) mode += '+';
    VSILFILE* real = VSIFOpenEx2L(RealName(name).c_str(), mode.c_str(), setError, options);
    if (!real) return nullptr;
    return new TBufferedHandle(reinterpret_cast<VSIVirtualHandle*>(real), TableOf(RealName(name)));
  }
  int Stat(const char* name, VSIStatBufL* stat, int flags) override { return VSIStatExL(RealName(name).c_str(), stat, flags); }
  int Unlink(const char* name) override { return VSIUnlink(RealName(name).c_str()); }
  int Mkdir(const char* name, long mode) override { return VSIMkdir(RealName(name).c_str(), mode); }
  int Rmdir(const char* name) override { return VSIRmdir(RealName(name).c_str()); }
  char** ReadDirEx(const char* name, int maxFiles) override { return VSIReadDirEx(RealName(name).c_str(), maxFiles); }
  int Rename(const char* from, const char* to) override {
    return VSIRename(RealName(from).c_str(), RealName(to).c_str());
  }

 private:
  // The pages of the table `path` belongs to, shared with its files open now.
  std::shared_ptr<TTablePages> TableOf(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    std::erase_if(tables_, [](const auto& table) { return table.second.expired(); });
    std::weak_ptr<TTablePages>& known = tables_[std::filesystem::path(path).replace_extension().string()];
    std::shared_ptr<TTablePages> table = known.lock();
    if (!table) known = table = std::make_shared<TTablePages>();
    return table;
  }

  std::mutex lock_;
  std::map<std::string, std::weak_ptr<TTablePages>> tables_;
};

}  // namespace

std::string BufferedWritePath(const std::string& path) {
  static std::once_flag installed;
  std::call_once(installed, [] { VSIFileManager::InstallHandler(kPrefix, new TBufferedFiles); });
  return std::string(kPrefix, std::strlen(kPrefix) - 1) + std::filesystem::absolute(path).string();
}

int BufferedWriteFailures() { return failures.load(); }

int LastBufferedWriteError() { return lastError.load(); }

size_t BufferedBytesKept() { return pagesKept.load() * kPageSize; }

}  // namespace gis
