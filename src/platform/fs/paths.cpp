#include "platform/fs/paths.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/fs/file_handle.h"
#include "platform/fs/write_fault.h"
#include "platform/process/process_stat.h"
#include "platform/text/unicode.h"

namespace zemdesk::fs {
namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

std::string MatchInFolder(const std::string& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
    const std::string candidate = entry.path().filename().string();
    if (text::SameText(candidate, name)) return candidate;
  }
  return {};
}

// The walk of NativePath with the folder look-up given: `match(folder, name)` names the entry of
// the folder ("" for the current one, else ending with "/") that equals `name` in any letter case,
// or nothing.
std::string WalkPath(std::string_view path, const std::function<std::string(const std::string&, const std::string&)>& match) {
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (p.empty() || Exists(p)) return p;

  // Walk the components, fixing the letter case of those that do not exist as written.
  std::string result;
  size_t i = 0;
  if (p[0] == '/') {
    result = "/";
    i = 1;
  }
  bool missing = false;
  while (i <= p.size()) {
    size_t slash = p.find('/', i);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(i, slash - i);
    const bool last = slash == p.size();
    if (!part.empty() && part != "." && part != ".." && !missing && !Exists(result + part)) {
      std::string found = match(result, part);
      if (found.empty()) {
        missing = true;
      } else {
        part = found;
      }
    }
    result += part;
    if (!last) result += '/';
    i = slash + 1;
  }
  return result;
}

[[noreturn]] void ThrowIo(std::string_view what, std::string_view path) {
  // Said as "<what> "<path>": <the system's reason>", the reason kept as a code for callers that
  // tell it in their own words.
  throw TFileError(errno, std::string(what) + " \"" + std::string(path) + "\"", std::string(path));
}

}  // namespace

std::string NativePath(std::string_view path) { return WalkPath(path, MatchInFolder); }

std::string TNativePaths::Resolve(std::string_view path) {
  return WalkPath(path, [this](const std::string& folder, const std::string& name) -> std::string {
    auto [listing, fresh] = folders_.try_emplace(folder);
    if (fresh) {
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string candidate = entry.path().filename().string();
        listing->second.try_emplace(text::UpperCase(candidate), candidate);
      }
    }
    const auto found = listing->second.find(text::UpperCase(name));
    return found == listing->second.end() ? std::string() : found->second;
  });
}

void TNativePaths::Created(std::string_view nativePath) {
  // Every folder on the way may have been made with it.
  std::string_view rest = nativePath;
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  while (!rest.empty()) {
    const size_t slash = rest.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash + 1));
    const std::string name(slash == std::string_view::npos ? rest : rest.substr(slash + 1));
    if (const auto listing = folders_.find(folder); listing != folders_.end() && !name.empty()) {
      listing->second.try_emplace(text::UpperCase(name), name);
    }
    if (slash == std::string_view::npos || slash == 0) break;
    rest = rest.substr(0, slash);
  }
}

std::string IncludeTrailingDelimiter(std::string_view folder) {
  std::string f(folder);
  if (f.empty() || (f.back() != '/' && f.back() != '\\')) f += '/';
  return f;
}

bool FileExists(std::string_view path) {
  struct stat st;
  return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderWritable(std::string_view path) { return ::access(NativePath(path).c_str(), W_OK | X_OK) == 0; }

void RefuseToReadNoFile(std::string_view path) {
  // A folder would read as no bytes at all, a pipe would keep the reader waiting for a writer.
  const std::string native = NativePath(path);
  std::error_code error;
  if (std::filesystem::exists(native, error) && !std::filesystem::is_regular_file(native, error)) {
    throw std::runtime_error("Файл \"" + std::string(path) + "\" не прочитан. Это не файл.");
  }
}

std::string ReadFileBytes(std::string_view path) {
  RefuseToReadNoFile(path);
  const std::string native = NativePath(path);
  std::ifstream in(native, std::ios::binary);
  if (!in) ThrowIo("Cannot open file", path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

namespace {

// What the user made read-only (it grants no one write permission), or what this process may not
// write.
bool WriteDenied(const std::string& native, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.c_str(), W_OK) != 0;
}

}  // namespace

bool IsReadOnlyFile(std::string_view path) {
  const std::string native(path);
  struct stat st;
  if (::lstat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return WriteDenied(native, st);
}

bool IsReadOnlyFolder(std::string_view path) {
  const std::string native(path);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return WriteDenied(native, st);
}

void WriteFileBytes(std::string_view path, std::string_view bytes) { ReplaceFileBytes(path, bytes); }

void ReplaceFile(std::string_view path, const std::function<void(const std::string& part)>& write) {
  const std::string native = NativePath(path);
  // A file the user made read-only stays as it is, as a write into it would have left it; a link
  // at the name is replaced, never written through.
  struct stat st;
  const bool existing = ::lstat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (existing && IsReadOnlyFile(native)) {
    errno = EACCES;
    ThrowIo("Cannot create file", path);
  }
  const std::string part = native + ".part" + std::to_string(getpid());
  try {
    write(part);
  } catch (...) {
    std::remove(part.c_str());
    throw;
  }
  // The new file keeps the mode of the one it replaces.
  if (existing) ::chmod(part.c_str(), st.st_mode & 07777);
  if (std::rename(part.c_str(), native.c_str()) != 0) {
    const int renameError = errno;
    std::remove(part.c_str());
    errno = renameError;
    ThrowIo("Cannot replace file", path);
  }
}

namespace {

// Writes all of `bytes` into `fd`. A write that takes only part of them is followed by one for the
// rest, which gives the system's reason; one that takes nothing at all has found no room.
bool WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The file open as `fd`, which this process made, given `mode` when one is asked for: every user's
// rights are then what the mode says, whatever the umask. A file system that keeps no modes (a FAT
// disk, a Windows share) refuses, and gives every user the same.
TFileId MadeFile(int fd, std::optional<mode_t> mode) {
  if (mode) ::fchmod(fd, *mode);
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw std::system_error(errno, std::generic_category(), "Cannot look at a new file");
  return TFileId{status.st_dev, status.st_ino};
}

}  // namespace

TFileId CopyFileBytes(const std::string& from, const std::string& to, std::optional<mode_t> mode) {
  const TFileHandle in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) ThrowIo("Cannot open file", from);
  TFileHandle out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (out.Get() < 0) ThrowIo("Cannot create file", to);
  const TFileId made = MadeFile(out.Get(), mode);
  try {
    std::vector<char> buffer(1 << 20);
    for (;;) {
      const ssize_t got = ::read(in.Get(), buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ThrowIo("Cannot read file", from);
      if (got == 0) break;
      if (!WriteAll(out.Get(), buffer.data(), static_cast<size_t>(got))) ThrowIo("Cannot write file", to);
    }
    if (::fsync(out.Get()) != 0 || !out.Close()) ThrowIo("Cannot write file", to);
  } catch (...) {
    // A copy cut short leaves nothing behind, and never takes what another program moved under
    // the name meanwhile.
    if (FileIdOf(to) == made) ::unlink(to.c_str());
    throw;
  }
  return made;
}

bool IsDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

bool NoRoomIn(std::string_view folder) { return NoRoomFor(folder, 64 * 1024); }

bool NoRoomFor(std::string_view folder, size_t bytes) {
  const std::string probe = IncludeTrailingDelimiter(NativePath(folder)) + ".room" + std::to_string(getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return IsDiskFull(std::error_code(errno, std::generic_category()));
  const std::string pages(std::min<size_t>(bytes, 1 << 20), '\0');
  int error = 0;
  for (size_t left = bytes; left > 0 && error == 0;) {
    const size_t chunk = std::min(left, pages.size());
    if (!WriteAll(fd, pages.data(), chunk)) error = errno;
    left -= chunk;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return IsDiskFull(std::error_code(error, std::generic_category()));
}

bool ProcessGone(pid_t pid) { return pid > 0 && !process::StillRuns(pid); }

bool IsPartName(const std::string& name, const std::string& fileName) {
  const std::string prefix = fileName + ".part";
  const std::string digits = name.substr(std::min(prefix.size(), name.size()));
  // A process's number is written without a leading zero: "part007" is someone else's name.
  return name.starts_with(prefix) && !digits.empty() && digits.size() <= 9 && digits.front() != '0' &&
         digits.find_first_not_of("0123456789") == std::string::npos;
}

void RemoveDeadParts(const std::string& folder, const std::string& fileName) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsPartName(name, fileName)) continue;
    if (!ProcessGone(std::stoi(name.substr(fileName.size() + 5)))) continue;
    if (std::filesystem::symlink_status(entry->path(), error).type() == std::filesystem::file_type::regular) ::unlink(entry->path().c_str());
    error.clear();
  }
}

std::optional<TFileId> FileIdOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return TFileId{status.st_dev, status.st_ino};
}

std::optional<TFileId> FileIdOf(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return std::nullopt;
  return TFileId{status.st_dev, status.st_ino};
}

namespace {

// Whether `error` may say the file system has no such rename (or link) at all. EPERM is also how
// a folder shared by users (one with the sticky bit) refuses to move a colleague's file: the next
// way then meets the same refusal at the latest when the old name is removed, and undoes its link.
bool NotSupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM; }

[[noreturn]] void ThrowRename(int error, const std::string& to) {
  errno = error;
  ThrowIo("Cannot replace file", to);
}

}  // namespace

bool RenameToFree(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (!NotSupported(errno)) ThrowRename(errno, to);
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    // The file under both names is no rename: the new name goes again, and the cause is told.
    const int error = errno;
    ::unlink(to.c_str());
    ThrowRename(error, to);
  }
  if (errno == EEXIST) return false;
  if (!NotSupported(errno)) ThrowRename(errno, to);
  // Neither (no hard links there, or another user's file the system will not link): the name is
  // looked at just before the rename. Only a program that makes that very name in between could
  // lose its file.
  if (FileIdOf(to)) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowRename(errno, to);
  return true;
}

bool RenameOver(const std::string& from, const std::string& to, const std::optional<TFileId>& expected) {
  if (!expected) return RenameToFree(from, to);
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    // `from` now names what stood under `to`: put back unless it was the file expected.
    if (FileIdOf(from) == expected) {
      ::unlink(from.c_str());
      return true;
    }
    ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
    return false;
  }
  if (errno == ENOENT && FileIdOf(from)) return false;
  if (!NotSupported(errno)) ThrowRename(errno, to);
  if (FileIdOf(to) != expected) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowRename(errno, to);
  return true;
}

void OverwriteFileBytes(std::string_view path, std::string_view bytes) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  if (!out) ThrowIo("Cannot create file", path);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
    ThrowIo("Cannot write file", path);
  }
}

namespace {

// Writes `bytes` into the new file `part`, made durable, told as a write of `path`. Its caller
// removes the part when this throws.
TFileId WriteNewFile(const std::string& part, std::string_view bytes, std::string_view path,
                     std::optional<mode_t> mode = std::nullopt) {
  // O_EXCL: never reuse a file someone else left under that name.
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) ThrowIo("Cannot create file", part);
  TFileId made;
  try {
    made = MadeFile(fd, mode);
  } catch (...) {
    ::close(fd);
    throw;
  }
  int error = WriteAll(fd, bytes.data(), bytes.size()) ? 0 : errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    // A write cut short leaves nothing behind, and never takes what another program moved under
    // the name meanwhile.
    if (FileIdOf(part) == made) ::unlink(part.c_str());
    errno = error;
    ThrowIo("Cannot write file", path);
  }
  return made;
}

}  // namespace

void ReplaceFileBytes(std::string_view path, std::string_view bytes) {
  ReplaceFile(path, [&](const std::string& part) { WriteNewFile(part, bytes, path); });
}

std::optional<TFileId> PlaceFileBytes(const std::string& path, std::string_view bytes, std::optional<mode_t> mode) {
  const std::string part = path + ".part" + std::to_string(getpid());
  std::optional<TFileId> made;
  try {
    made = WriteNewFile(part, bytes, path, mode);
    // Known by the descriptor that made it: a file another program moved under the part's name
    // since is neither placed nor removed.
    if (FileIdOf(part) != made) return std::nullopt;
    if (RenameOver(part, path, std::nullopt)) return made;
  } catch (...) {
    if (made && FileIdOf(part) == made) std::remove(part.c_str());
    throw;
  }
  if (FileIdOf(part) == made) std::remove(part.c_str());
  return std::nullopt;
}

}  // namespace zemdesk::fs
