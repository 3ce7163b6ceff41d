#include "platform/db/engine_fault.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk::db {

namespace {

// Where the engine takes its locks in a database file: the pending byte and the shared range after it.
constexpr long long kLockStart = 0x40000000;
constexpr long long kLockLength = 512;

std::string FolderOf(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

// The first column of the first row `sql` gives on `db`; 0 when it gives none or fails.
int64_t FirstNumber(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int64_t number = 0;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    number = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  return number;
}

// Whether the file stands at a limit of the engine: a counted table's counter at its end (only a
// counted table cannot take a free number below it), or the file at its largest number of pages.
// Asked once the failure's code is read: it runs statements of its own on `db`.
bool AtLimit(sqlite3* db) {
  if (FirstNumber(db, "Select Count(*) From sqlite_sequence Where seq = 9223372036854775807") > 0) return true;
  const int64_t pages = FirstNumber(db, "PRAGMA page_count");
  return pages > 0 && pages >= FirstNumber(db, "PRAGMA max_page_count");
}

}  // namespace

TDbFault FaultOf(sqlite3* db, const std::string& file) {
  if (!db) return TDbFault::Other;
  const int code = sqlite3_extended_errcode(db) & 0xff;
  const std::error_code system(sqlite3_system_errno(db), std::generic_category());
  switch (code) {
    case SQLITE_READONLY:
      return TDbFault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return TDbFault::Busy;
    case SQLITE_IOERR:
      return fs::IsDiskFull(system) ? TDbFault::NoRoom : TDbFault::Other;
    case SQLITE_FULL:
      // The engine says "full" also when a table's row counter reached its end or the file its
      // largest size; a write the disk cut short gives no reason of the system's.
      if (fs::IsDiskFull(system) || !AtLimit(db)) return TDbFault::NoRoom;
      return TDbFault::Limit;
    case SQLITE_TOOBIG:
      return TDbFault::Limit;
    default:
      return TDbFault::Other;
  }
}

std::string LockHolder(const std::string& file) {
  // The system's list of locks, read rather than asked through a descriptor of the file: closing
  // one would let go of every lock this process holds on it.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, id, start, end;
    if (!(fields >> number >> kind)) continue;
    if (kind == "->") fields >> kind;  // a waiter, listed under the lock it waits for
    if (!(fields >> mode >> access >> pid >> id >> start >> end)) continue;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(id.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
    if (inode != st.st_ino || major != major(st.st_dev) || minor != minor(st.st_dev)) continue;
    const long long first = std::atoll(start.c_str());
    const long long last = end == "EOF" ? std::numeric_limits<long long>::max() : std::atoll(end.c_str());
    if (last < kLockStart || first >= kLockStart + kLockLength) continue;
    const long long holder = std::atoll(pid.c_str());
    if (holder <= 0 || holder == ::getpid()) continue;
    std::ifstream comm("/proc/" + std::to_string(holder) + "/comm");
    std::string name;
    std::getline(comm, name);
    if (name.empty()) return text::Format("(процесс %d)", {static_cast<int64_t>(holder)});
    return text::Format("\"%s\" (процесс %d)", {name, static_cast<int64_t>(holder)});
  }
  return {};
}

std::string FaultText(TDbFault fault, const std::string& file) {
  // A folder the caller named with a closing slash would otherwise show a doubled one.
  const std::string shown = std::filesystem::path(file).lexically_normal().string();
  const std::string notChanged = text::Format("База данных \"%s\" не изменена: ", {shown});
  switch (fault) {
    case TDbFault::ReadOnly:
      return notChanged + "она открыта только для чтения (файл или его папка закрыты для записи). Разрешите запись "
                          "в файл и его папку, затем повторите.";
    case TDbFault::Busy: {
      const std::string holder = LockHolder(file);
      return notChanged + text::Format("ее держит другая программа%s. Закройте эту программу или дождитесь, когда "
                                       "она закончит работу с базой, затем повторите.",
                                       {holder.empty() ? std::string() : " " + holder});
    }
    case TDbFault::NoRoom:
      return fs::NoRoomSentence({.lead = notChanged, .folder = FolderOf(shown), .again = "повторите"});
    case TDbFault::Limit:
      return notChanged + "в ней достигнут предел, который допускает ее формат (номер записи таблицы или размер "
                          "файла). Сохраните копию базы и обратитесь в службу поддержки программы.";
    case TDbFault::Other:
      break;
  }
  return {};
}

}  // namespace zemdesk::db
