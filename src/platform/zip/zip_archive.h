// Zip archives (Deflate) with UTF-8 entry names, which the register's portal and current
// unpackers read as such because general-purpose bit 11 is set.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::zip {

// The flag that marks an entry name as UTF-8.
constexpr uint16_t kUtf8NameFlag = 1u << 11;

class TZipWriter {
 public:
  // Creates the archive (an existing file of that path is replaced).
  explicit TZipWriter(std::string_view path);
  ~TZipWriter();
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;

  // Adds a file under `entryName` ("/" between folders), compressed with Deflate. `sourcePath` is
  // a path as the system writes it, with either separator.
  void AddFile(std::string_view entryName, std::string_view sourcePath);
  // The same for a path the file system gave, read exactly as it is: a name in it may hold a
  // backslash, which AddFile would take for a separator.
  void AddNativeFile(std::string_view entryName, const std::string& nativePath);
  void AddBytes(std::string_view entryName, std::string_view bytes);
  // Writes the central directory; throws when that fails.
  void Close();

 private:
  void Begin(std::string_view entryName, uint64_t size, long modified);
  void Write(const char* data, size_t size);
  void End();

  void* zip_ = nullptr;
  std::string path_;
};

struct TZipEntry {
  std::string name;
  uint16_t flags = 0;
  int method = 0;
  uint64_t size = 0;
  int64_t modified = 0;  // local time as stored, to the archive's two seconds
  std::string bytes;     // filled only when asked for
};

// Bounds on what an archive may unpack to. They count the bytes actually unpacked, not the sizes
// the archive states, so an archive that lies about its sizes is stopped all the same.
struct TZipLimits {
  uint64_t entryBytes = std::numeric_limits<uint64_t>::max();
  uint64_t totalBytes = std::numeric_limits<uint64_t>::max();
};

// Every entry of the archive, each read through to check its CRC; throws when the archive
// cannot be opened, an entry is damaged or the limits are passed.
std::vector<TZipEntry> ReadZipEntries(std::string_view path, bool withBytes = false, TZipLimits limits = {});

// Streams each entry into the file that `targetOf` names for it (an empty name skips the entry),
// holding no more than a block in memory. Throws as ReadZipEntries does; the file being written
// when that happens is removed, files finished before it stay.
void ExtractZipEntries(std::string_view path, const std::function<std::string(const TZipEntry&)>& targetOf,
                       TZipLimits limits = {});

}  // namespace zemdesk::zip
