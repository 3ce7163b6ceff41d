/*
 * Writes and reads zip archives through minizip. TZipWriter adds entries one at a time, each as
 * Begin, Write and End, and Close finishes the archive. Reading goes through WalkEntries, which
 * streams each entry in blocks, enforces the limits and leaves the bytes to two callbacks, called
 * in turn for each entry. ReadZipEntries uses them to gather entries in memory, ExtractZipEntries
 * to write files and to remove the unfinished one on failure.
 */
#include "platform/zip/zip_archive.h"

#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk::zip {
namespace {

zipFile Handle(void* p) { return static_cast<zipFile>(p); }

void Check(int rc, const char* what, std::string_view path) {
  if (rc != ZIP_OK) throw std::runtime_error(text::Format("Ошибка архива %s (%s, код %d).", {std::string(path), what, rc}));
}

}  // namespace

TZipWriter::TZipWriter(std::string_view path) : path_(fs::NativePath(path)) {
  zip_ = zipOpen64(path_.c_str(), APPEND_STATUS_CREATE);
  if (!zip_) throw std::runtime_error(text::Format("Не удалось создать архив %s.", {std::string(path)}));
}

TZipWriter::~TZipWriter() {
  // Reached with an open handle when Close was not called, for instance after an exception. The
  // result is ignored because a destructor must not throw; only Close reports a failure.
  if (zip_) zipClose(Handle(zip_), nullptr);
}

void TZipWriter::Begin(std::string_view entryName, uint64_t size, long modified) {
  zip_fileinfo info{};
  std::tm local{};
  const std::time_t t = modified;
  localtime_r(&t, &local);
  info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
  info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
  info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
  info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
  info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
  // tm_year counts from 1900 while the library is given the full year: 124 becomes 2024. Months
  // count from 0 on both sides and need no shift.
  info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
  const std::string name(entryName);
  // The classic 32-bit size fields cannot hold such an entry, 0xFFFFFFFF itself being the marker
  // for ZIP64. The choice must be made before any data is written, which is why Begin needs the
  // size; it uses it for nothing else.
  const int zip64 = size >= 0xFFFFFFFFull ? 1 : 0;
  // The negative window size asks for raw Deflate without a zlib header, the form zip entries use.
  // The null password leaves the entry unencrypted.
  Check(zipOpenNewFileInZip4_64(Handle(zip_), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                0, kUtf8NameFlag, zip64),
        "entry", path_);
}

void TZipWriter::Write(const char* data, size_t size) {
  while (size > 0) {
    // The library takes an unsigned length, so larger blocks go in steps of at most 1 GiB: 2.5 GiB
    // is written as 1, 1 and 0.5. A size of 0 writes nothing, leaving an empty entry.
    const unsigned step = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    Check(zipWriteInFileInZip(Handle(zip_), data, step), "write", path_);
    data += step;
    size -= step;
  }
}

void TZipWriter::End() { Check(zipCloseFileInZip(Handle(zip_)), "entry end", path_); }

void TZipWriter::AddFile(std::string_view entryName, std::string_view sourcePath) {
  AddNativeFile(entryName, fs::NativePath(sourcePath));
}

void TZipWriter::AddNativeFile(std::string_view entryName, const std::string& nativePath) {
  // stdio rather than a stream: a read error must not pass for the end of the file.
  std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(nativePath.c_str(), "rb"), std::fclose);
  struct stat st {};
  // The order matters: fileno is not reached with a null file, and errno still belongs to
  // whichever call failed.
  if (!in || ::fstat(fileno(in.get()), &st) != 0) {
    throw std::runtime_error(text::Format("Не удалось прочитать файл %s: %s", {nativePath, std::string(std::strerror(errno))}));
  }
  Begin(entryName, static_cast<uint64_t>(st.st_size), st.st_mtime);
  std::vector<char> chunk(1 << 20);
  size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0) Write(chunk.data(), got);
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(in.get())) throw std::runtime_error(text::Format("Не удалось прочитать файл %s.", {nativePath}));
  End();
}

void TZipWriter::AddBytes(std::string_view entryName, std::string_view bytes) {
  Begin(entryName, bytes.size(), std::time(nullptr));
  Write(bytes.data(), bytes.size());
  End();
}

void TZipWriter::Close() {
  void* z = zip_;
  // Cleared before the result is checked, so that when Check throws, the destructor does not close
  // the same handle again.
  zip_ = nullptr;
  Check(zipClose(Handle(z), nullptr), "close", path_);
}

namespace {

using TSink = std::function<void(const char*, size_t)>;

int64_t StoredTime(const tm_unz& date) {
  std::tm local{};
  local.tm_sec = static_cast<int>(date.tm_sec);
  local.tm_min = static_cast<int>(date.tm_min);
  local.tm_hour = static_cast<int>(date.tm_hour);
  local.tm_mday = static_cast<int>(date.tm_mday);
  local.tm_mon = static_cast<int>(date.tm_mon);
  local.tm_year = static_cast<int>(date.tm_year) - 1900;
  // The archive does not say whether daylight saving time applied; -1 has mktime work it out for
  // that date.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::string MegabytesText(uint64_t bytes) { return std::to_string(bytes / (1024 * 1024)); }

// Walks the entries, reading each through; `begin` gives the sink for an entry's bytes (empty to
// only check it), `end` takes the entry once its CRC held.
void WalkEntries(std::string_view path, TZipLimits limits, const std::function<TSink(const TZipEntry&)>& begin,
                 const std::function<void(TZipEntry&&)>& end) {
  const std::string native = fs::NativePath(path);
  std::unique_ptr<void, int (*)(unzFile)> unz(unzOpen64(native.c_str()), unzClose);
  if (!unz) throw std::runtime_error(text::Format("Архив %s не читается.", {std::string(path)}));
  auto fail = [&](const std::string& what) {
    return std::runtime_error(text::Format("Архив %s повреждён (%s).", {std::string(path), what}));
  };
  uint64_t total = 0;
  std::vector<char> chunk(1 << 16);
  for (int rc = unzGoToFirstFile(unz.get()); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(unz.get())) {
    if (rc != UNZ_OK) throw fail("directory");
    unz_file_info64 info{};
    // This first call only learns the length of the name, so that the buffer can be sized for the
    // second.
    if (unzGetCurrentFileInfo64(unz.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throw fail("entry");
    // The name is asked for with room for its terminator: the library leaves a name that fills
    // the buffer unterminated.
    std::string name(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(unz.get(), &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK) {
      throw fail("entry");
    }
    name.resize(info.size_filename);
    // The size recorded here is the one the archive states. The limits below rely on the separate
    // count of bytes actually read.
    TZipEntry entry{std::move(name), static_cast<uint16_t>(info.flag), static_cast<int>(info.compression_method),
                    info.uncompressed_size, StoredTime(info.tmu_date), {}};
    const TSink sink = begin(entry);
    if (unzOpenCurrentFile(unz.get()) != UNZ_OK) throw fail(entry.name);
    uint64_t size = 0;
    int got = 0;
    while ((got = unzReadCurrentFile(unz.get(), chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
      size += static_cast<uint64_t>(got);
      total += static_cast<uint64_t>(got);
      // Tested before the sink is called, so no block that passes a limit is delivered. With a
      // limit of 100000 bytes and full blocks of 65536, the first is handed over and the second,
      // bringing the count to 131072, throws.
      if (size > limits.entryBytes) {
        throw std::runtime_error(text::Format("Файл %s в архиве %s больше допустимого (%s МБ).",
                                              {entry.name, std::string(path), MegabytesText(limits.entryBytes)}));
      }
      // The total runs over all entries, including those without a sink, since they are unpacked
      // as well.
      if (total > limits.totalBytes) {
        throw std::runtime_error(text::Format("Архив %s распаковывается в файлы больше допустимого (%s МБ).",
                                              {std::string(path), MegabytesText(limits.totalBytes)}));
      }
      if (sink) sink(chunk.data(), static_cast<size_t>(got));
    }
    // Closing the entry is where a CRC mismatch shows.
    if (unzCloseCurrentFile(unz.get()) != UNZ_OK || got < 0) throw fail(entry.name);
    end(std::move(entry));
  }
}

}  // namespace

std::vector<TZipEntry> ReadZipEntries(std::string_view path, bool withBytes, TZipLimits limits) {
  std::vector<TZipEntry> entries;
  std::string bytes;
  WalkEntries(
      path, limits,
      [&](const TZipEntry&) -> TSink {
        // The previous entry's bytes were moved out of this shared buffer, which leaves its
        // content unspecified, so it is emptied before each entry.
        bytes.clear();
        if (!withBytes) return {};
        return [&](const char* data, size_t size) { bytes.append(data, size); };
      },
      [&](TZipEntry&& entry) {
        entry.bytes = std::move(bytes);
        entries.push_back(std::move(entry));
      });
  return entries;
}

void ExtractZipEntries(std::string_view path, const std::function<std::string(const TZipEntry&)>& targetOf,
                       TZipLimits limits) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(nullptr, std::fclose);
  fs::TNativePaths paths;
  std::string target;
  std::string native;
  auto finish = [&] {
    // Buffered data may reach the disk only in fclose, so its result counts as a write result.
    // Releasing the pointer first prevents a second close; with no file open, as for a skipped
    // entry, the answer is success.
    FILE* f = out.release();
    return f == nullptr || std::fclose(f) == 0;
  };
  try {
    WalkEntries(
        path, limits,
        [&](const TZipEntry& entry) -> TSink {
          target = targetOf(entry);
          // Without a sink the entry is still read through, so damage in a skipped entry stops the
          // extraction too.
          if (target.empty()) return {};
          const std::string resolved = paths.Resolve(target);
          out.reset(std::fopen(resolved.c_str(), "wb"));
          if (!out) {
            throw std::runtime_error(text::Format("Не удалось создать файл %s: %s", {target, std::string(std::strerror(errno))}));
          }
          // Set only once the file is open, so the cleanup below does not remove a path that could
          // not be opened for writing.
          native = resolved;
          paths.Created(native);
          return [&](const char* data, size_t size) {
            if (std::fwrite(data, 1, size, out.get()) != size) {
              throw std::runtime_error(text::Format("Не удалось записать файл %s.", {target}));
            }
          };
        },
        [&](TZipEntry&&) {
          if (!finish()) throw std::runtime_error(text::Format("Не удалось записать файл %s.", {target}));
          target.clear();
          // From here the file is complete; with `native` empty, a failure in a later entry leaves
          // it in place.
          native.clear();
        });
  } catch (...) {
    // Closes the file before removing it. If finish already failed in the end callback, this call
    // does nothing, but `native` is still set and the partial file goes.
    finish();
    if (!native.empty()) std::remove(native.c_str());
    throw;
  }
}

}  // namespace zemdesk::zip
