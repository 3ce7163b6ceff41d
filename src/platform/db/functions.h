// Functions and the collation that every connection of the layer carries: the Access dialect's
// functions the statements call, and letter-case folding that knows Cyrillic. SQLite alone folds
// ASCII only, so "UCase(Name) Like '%ИВАНОВ%'" or a NOCASE column compared with "иванов" would
// miss rows that the system's users expect to find.
#pragma once

struct sqlite3;

namespace zemdesk::db {

void RegisterFunctions(sqlite3* db);

}  // namespace zemdesk::db
