// Why the database engine refused a statement, found from its extended code and the system's
// reason where the failure happened, and told in the user's words: the file and what to change,
// never the statement.
#pragma once

#include <string>

struct sqlite3;

namespace zemdesk::db {

enum class TDbFault {
  Other,
  ReadOnly,  // the file or its folder may not be written, or the file was opened for reading only
  Busy,      // another program (or connection) holds the file and did not let it go in time
  NoRoom,    // the disk is full, or the user's quota on it used up
  Limit,     // a limit of the engine: the counter of a table's rows, the size of a row or of the file
};

// The fault of the last failure of the engine on `db`, whose file is `file` (a native path). Asked
// where the failure is caught, once: telling a full file from a full disk runs statements on `db`.
TDbFault FaultOf(sqlite3* db, const std::string& file);

// The fault in the user's words, naming the file; empty for TDbFault::Other. A file another
// program holds names that program when the system tells who holds its lock.
std::string FaultText(TDbFault fault, const std::string& file);

// The program that holds a lock on the engine's bytes of `file`: "<name>" (process <pid>); empty
// when none does, or the system does not tell.
std::string LockHolder(const std::string& file);

}  // namespace zemdesk::db
