// The words of a failed call of the database engine, as the errors of the database layer give them.
#pragma once

#include <string>

struct sqlite3;

namespace zemdesk::db {

// The last error of the database `db` as SQLite words it, with the system's reason after an
// input/output error: SQLite says a full disk only for ENOSPC, and a used up quota (EDQUOT) only as
// "disk I/O error".
std::string LastErrorText(sqlite3* db);

}  // namespace zemdesk::db
