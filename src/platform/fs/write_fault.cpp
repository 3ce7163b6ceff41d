/*
 * Works out why a write failed from the error code and from what stands at the path now, and finds
 * the name of a file's owner.
 */
#include "platform/fs/write_fault.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/fs/paths.h"

namespace zemdesk::fs {

TWriteFault WriteFaultAt(std::string_view path, const std::error_code& error) {
  if (IsDiskFull(error)) return TWriteFault::DiskFull;
  const std::string native(path);
  struct stat st {};
  // A link is not followed: it is neither folder nor regular file here, so the error code alone
  // decides.
  if (::lstat(native.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return TWriteFault::NameIsFolder;
    if (S_ISREG(st.st_mode) && IsReadOnlyFile(native)) {
      return st.st_uid != ::geteuid() ? TWriteFault::OthersFile : TWriteFault::ReadOnlyFile;
    }
  }
  if (error == std::errc::is_a_directory) return TWriteFault::NameIsFolder;
  // A read-only file has returned above, so a refusal that gets here is laid to the folder.
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return TWriteFault::FolderClosed;
  }
  if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy) return TWriteFault::FileBusy;
  return TWriteFault::Other;
}

std::string FileOwner(std::string_view path) {
  struct stat st {};
  if (::lstat(std::string(path).c_str(), &st) != 0) return {};
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // An account that is missing (zero returned, `found` null) or too long for the buffer gives the
  // number instead.
  if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  return std::to_string(st.st_uid);
}

}  // namespace zemdesk::fs
