// A second guard of a database file, below the engine's own locks. Engines that share one lock
// table (the programs of one user on one machine, whose lock folder is one) keep each other in step
// on a file they all have open. An engine with a lock table of its own (another user's, another
// lock folder's, another machine's) sees none of their locks, and the two would write the file's
// pages over each other: while one of them has the file open, the other is refused.
#pragma once

#include <string>

namespace zemdesk::firebird {

// The program that has the database file at `path` open, in the words of a refusal ("программой
// \"regfeed\" (процесс 12, пользователь ivan)", "другой программой"): an engine of any lock table,
// this process's among them, or one that keeps the file to itself. Empty when none has it open or
// the file cannot be opened.
std::string OpenedBy(const std::string& path);

class TEngineGuard {
 public:
  // Guards the database file at `path` for this process's engine while this lives. Throws
  // TFbError, naming the program that has the file open, while an engine of another lock table
  // has it, and naming the file while another program holds a lock of it whole. A file that cannot
  // be opened, or whose file system refuses locks, goes unguarded: the engine's own attach says
  // what it finds.
  explicit TEngineGuard(const std::string& path);
  ~TEngineGuard();
  TEngineGuard(const TEngineGuard&) = delete;
  TEngineGuard& operator=(const TEngineGuard&) = delete;

 private:
  int file_ = -1;
};

}  // namespace zemdesk::firebird
