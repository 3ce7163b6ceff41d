// The one file-system layer. The system writes its paths with backslashes ("Win64\sign.exe",
// folders ending with "\"); here they become native paths. Like the original platform's file
// system, a path whose exact spelling does not exist is matched component by component without
// regard to letter case (Cyrillic included), so code may lower-case a folder and still open it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zemdesk::fs {

// Backslashes become "/"; then every component that does not exist as spelled is replaced by
// the one entry of its folder whose name equals it case-insensitively. Components that match
// nothing are kept as written (a file about to be created).
std::string NativePath(std::string_view path);

// NativePath for many paths in a row, such as the entries of an archive being unpacked: each
// folder is read once instead of once a path. Its answers hold while entries are added to those
// folders only by its user, who tells it of each entry made at a path it resolved.
class TNativePaths {
 public:
  std::string Resolve(std::string_view path);
  // The file or folder at `nativePath`, with the folders above it, exists now.
  void Created(std::string_view nativePath);

 private:
  // Folder as the walk names it -> the upper-cased name -> the name as spelled in the folder.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders_;
};

// A folder path with exactly one trailing separator ("/" unless it already ends with "\").
std::string IncludeTrailingDelimiter(std::string_view folder);

bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// Whether this process may make and replace files in the folder.
bool FolderWritable(std::string_view path);
// Whether `path` is a file (not a link) the user has made read-only: it grants no one write
// permission, or this process may not write it. Root may write any file, but one marked read-only
// stays as the user left it.
bool IsReadOnlyFile(std::string_view path);
// Whether `path` is a folder the user has made read-only, or one this process may not change, as
// IsReadOnlyFile tells it of a file.
bool IsReadOnlyFolder(std::string_view path);

// Throws "Файл "<path>" не прочитан. Это не файл." when `path` names a folder, a pipe or a
// device: what is read as a file's bytes. A missing name is left to the read that follows.
void RefuseToReadNoFile(std::string_view path);

// Whole-file reads and writes; both throw std::runtime_error with the system's message. A name
// that is no file is refused unread (RefuseToReadNoFile).
std::string ReadFileBytes(std::string_view path);
// Writes through ReplaceFileBytes.
void WriteFileBytes(std::string_view path, std::string_view bytes);
// The bytes go into a new file beside `path` that replaces it only once it is complete: a failed
// write leaves the old file as it was, and a symbolic link at `path` is replaced, not followed.
// An existing file that may not be written is refused.
void ReplaceFileBytes(std::string_view path, std::string_view bytes);
// The same for a file another writer makes: `write` creates the complete new file at the path it
// is given, beside `path`, which it then replaces; when `write` throws, `path` is left as it was.
void ReplaceFile(std::string_view path, const std::function<void(const std::string& part)>& write);
// Which file a name leads to (its device and number), as a step that replaces it checks that the
// name still holds what it saw or made.
struct TFileId {
  dev_t device = 0;
  ino_t number = 0;
  bool operator==(const TFileId&) const = default;
};
// Copies the file `from` into the new file `to` (a name nothing stands under yet), its bytes made
// durable and `mode`, when given, set on it whatever the umask. A copy cut short is told with the
// system's reason for it (a disk that filled up part way as ENOSPC or EDQUOT), never as a bare
// input/output error. Throws std::system_error, the copy removed. The new file, as the descriptor
// that made it knows it: a step that later acts on `to` checks that the name still holds that file.
TFileId CopyFileBytes(const std::string& from, const std::string& to, std::optional<mode_t> mode = std::nullopt);
// Whether `error` says the disk has no room left: none on the device, or the user's quota used up.
bool IsDiskFull(const std::error_code& error);
// A file the system would not create, read or write: the system's reason as the code, and the
// file's path kept, so that the user is told of the file in his own words wherever it is caught.
class TFileError : public std::system_error {
 public:
  TFileError(int error, const std::string& what, std::string path)
      : std::system_error(error, std::generic_category(), what), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
// Whether a file of a few pages cannot be written into `folder` for that reason: asked after a
// program that gives no reason (the GIS) failed to write there. Leaves no file behind.
bool NoRoomIn(std::string_view folder);
// Whether no process of that number runs (process::StillRuns: one that cannot be read counts as
// running): what it left under a name that carries its number may go. No number is no process's.
bool ProcessGone(pid_t pid);
// Whether `name` is a part name ReplaceFile gives the file `fileName` ("<fileName>.part<pid>", the
// number as the system writes it).
bool IsPartName(const std::string& name, const std::string& fileName);
// Removes from `folder` each part of `fileName` whose process runs no more: what a replacement cut
// short by a kill left. A live process's part (another user's too), and a folder, a link or a pipe
// under such a name, are left alone.
void RemoveDeadParts(const std::string& folder, const std::string& fileName);
// The file under `path` itself (a link is not followed); none when nothing stands there.
std::optional<TFileId> FileIdOf(const std::string& path);
// The file open as `file`.
std::optional<TFileId> FileIdOf(int file);
// Renames `from` to the free name `to`, never over what stands there: false, with both names as
// they were, when anything stands under `to`. The look and the rename are one step where the file
// system has a rename that never replaces; elsewhere `to` is linked (never replacing) and `from`
// removed, the link undone when `from` cannot be; only where there are no links either is the look
// a step of its own. Throws std::system_error for any other failure, `from` left where it was.
bool RenameToFree(const std::string& from, const std::string& to);
// Renames `from` to `to` only while `to` holds the file `expected`, or nothing when it is none: the
// file `expected` is then removed. False, with both names as they were, when anything else stands
// under `to` (a file another program put there meanwhile). The look and the rename are one step
// where the file system has renames that exchange two names or never replace one; elsewhere a new
// name is linked (never replacing), and only where it has no links is the look a step of its own.
// Throws std::system_error for any other failure.
bool RenameOver(const std::string& from, const std::string& to, const std::optional<TFileId>& expected);
// Writes `bytes` into a new file that takes the name `path` only where nothing stands under it,
// never replacing what another program put there: the new file, or none (nothing left behind) when
// the name is taken. `mode`, when given, is set on the new file whatever the umask. Throws
// std::system_error for any other failure, the new file removed.
std::optional<TFileId> PlaceFileBytes(const std::string& path, std::string_view bytes,
                                      std::optional<mode_t> mode = std::nullopt);
// Writes `bytes` over the file at `path` where it is, without ReplaceFileBytes's safeguards: for
// a file no one but its writer knows of yet, which a write cut short leaves unused.
void OverwriteFileBytes(std::string_view path, std::string_view bytes);

}  // namespace zemdesk::fs
