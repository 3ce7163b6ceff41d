#include "loader/aside_owner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "loader/store_names.h"
#include "platform/fs/file_handle.h"
#include "platform/process/process_stat.h"
#include "platform/text/format.h"

namespace regfeed {

namespace {

// The set-asides of this process still under way: an upload of this process is told from another
// of the same process by its serial.
std::mutex liveMutex;
std::set<unsigned long> live;
unsigned long lastSerial = 0;

std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

std::string BootId() { return FirstLine("/proc/sys/kernel/random/boot_id"); }

std::string HostName() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

std::string RecordPath(const std::string& folder) { return folder + kPreviousOwnerName; }

// The record's fields by name; empty when nothing stands under its name or it is no file of a few
// lines; none when a record stands there that this user cannot read, `reason` then saying why.
std::optional<std::map<std::string, std::string>> ReadRecord(const std::string& path, std::string& reason) {
  // Opened without following a link nor waiting on a pipe, then judged by what was opened: what
  // stands under the name may change between a look and the open.
  const zemdesk::fs::TFileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0 && (errno == EACCES || errno == EPERM)) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > 4096) {
    return std::map<std::string, std::string>{};
  }
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  const ssize_t got = ::read(file.Get(), bytes.data(), bytes.size());
  if (got < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  bytes.resize(static_cast<size_t>(got));
  std::map<std::string, std::string> fields;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    const size_t blank = line.find(' ');
    if (blank != std::string::npos) fields[line.substr(0, blank)] = line.substr(blank + 1);
  }
  return fields;
}

unsigned long long Number(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto field = fields.find(name);
  if (field == fields.end()) return 0;
  try {
    return std::stoull(field->second);
  } catch (const std::exception&) {
    return 0;
  }
}

// Whether process `pid` of this machine, started at `start`, still runs: of this process, the
// upload of that serial. A process this user may not look at runs as far as anyone here can tell.
bool RunsHere(pid_t pid, unsigned long long start, unsigned long serial) {
  if (!zemdesk::process::StillRuns(pid, start)) return false;
  if (pid != ::getpid()) return true;
  const std::lock_guard<std::mutex> lock(liveMutex);
  return live.contains(serial);
}

TAsideOwnerState StateOf(const std::map<std::string, std::string>& fields, std::string& who) {
  const auto pid = static_cast<pid_t>(Number(fields, "pid"));
  const std::string host = fields.contains("host") ? fields.at("host") : std::string();
  if (fields.contains("boot") && fields.at("boot") == BootId()) {
    if (!RunsHere(pid, Number(fields, "start"), static_cast<unsigned long>(Number(fields, "serial")))) {
      return TAsideOwnerState::kGone;
    }
    who = zemdesk::text::Format("процесс %d", {static_cast<int>(pid)});
    return TAsideOwnerState::kRunning;
  }
  // Another start of this machine: every process of the earlier one is over.
  if (host == HostName()) return TAsideOwnerState::kGone;
  who = zemdesk::text::Format("процесс %d компьютера \"%s\"", {static_cast<int>(pid), host});
  return TAsideOwnerState::kElsewhere;
}

}  // namespace

TAsideOwner::TAsideOwner(const std::string& folder, const zemdesk::fs::TFileId& aside) : folder_(folder) {
  {
    const std::lock_guard<std::mutex> lock(liveMutex);
    serial_ = ++lastSerial;
    live.insert(serial_);
  }
  const std::optional<zemdesk::process::TProcessStat> stat = zemdesk::process::ReadProcessStat(::getpid());
  std::ostringstream record;
  record << "pid " << ::getpid() << "\nstart " << (stat ? stat->start : 0) << "\nboot " << BootId() << "\nhost "
         << HostName() << "\nserial " << serial_ << "\ndevice " << aside.device << "\nnumber " << aside.number << "\n";
  try {
    // Never over another upload's record: one there names an upload that lost its lock while it
    // set the store aside or put it back, and still runs.
    // Every user who may upload into the folder reads it, whatever this one's umask: one who could
    // not would have to take the store for nobody's.
    record_ = zemdesk::fs::PlaceFileBytes(RecordPath(folder_), record.str(), 0644);
    if (!record_) {
      RefuseOtherThanFile(folder_, kPreviousOwnerName);
      throw std::runtime_error(zemdesk::text::Format(
          "В папке проекта \"%s\" новая база сведений ЕГРН не начата: в файле \"%s\" записано, что базу "
          "сведений ЕГРН откладывает другая загрузка через базу проекта, которая потеряла блокировку, но еще не "
          "закончилась. Файл оставлен как есть; повторите загрузку, когда та закончится (загрузка, прерванная на другом "
          "компьютере, не закончится: тогда удалите этот файл).",
          {folder_, kPreviousOwnerName}));
    }
  } catch (...) {
    const std::lock_guard<std::mutex> lock(liveMutex);
    live.erase(serial_);
    throw;
  }
}

TAsideOwner::~TAsideOwner() {
  const std::lock_guard<std::mutex> lock(liveMutex);
  live.erase(serial_);
}

void TAsideOwner::Remove() {
  // Only the record this upload wrote.
  if (zemdesk::fs::FileIdOf(RecordPath(folder_)) == record_) RemoveOwnerRecord(folder_);
}

void RemoveOwnerRecord(const std::string& folder) {
  const std::string path = RecordPath(folder);
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
}

TAsideOwnerState AsideOwnerState(const std::string& folder, std::string& who) {
  const std::optional<std::map<std::string, std::string>> fields = ReadRecord(RecordPath(folder), who);
  const std::optional<zemdesk::fs::TFileId> aside = zemdesk::fs::FileIdOf(folder + kPreviousStoreName);
  if (!aside) return TAsideOwnerState::kGone;
  if (!fields) return TAsideOwnerState::kUnread;
  if (fields->empty() || Number(*fields, "device") != aside->device || Number(*fields, "number") != aside->number) {
    return TAsideOwnerState::kGone;
  }
  return StateOf(*fields, who);
}

void RemoveLeftOwner(const std::string& folder) {
  const std::string path = RecordPath(folder);
  std::string who;
  const std::optional<std::map<std::string, std::string>> fields = ReadRecord(path, who);
  // A record that names no one would keep every later store from being set aside; one that cannot
  // be read may name an upload that runs on, and stays.
  if (!fields || zemdesk::fs::FileIdOf(folder + kPreviousStoreName) ||
      (!fields->empty() && StateOf(*fields, who) != TAsideOwnerState::kGone)) {
    return;
  }
  RemoveOwnerRecord(folder);
}

}  // namespace regfeed
