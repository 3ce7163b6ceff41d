// The SQL dialect of the system's statements.
//
// Decision: the system's code keeps its statements in the dialect it was written in (the Access
// dialect), exactly as documented, and this one layer rewrites every text once, on its way to
// SQLite, before it is prepared. A reader can compare each statement in the code with its
// documented text; nothing in the subsystems knows that SQLite sits underneath.
//
// What the rewrite does:
// - "text" is a string literal, as in Access (SQLite would read it as a column name first);
//   identifiers are written bare or in [brackets];
// - True / False become -1 / 0 (Access stores Yes as -1; any non-zero value still reads as true);
// - `Top n` becomes a LIMIT n clause of the same SELECT (subqueries included);
// - `a & b` concatenates with NULL read as "" (in SQLite `&` is a bitwise AND);
// - the functions Left(s, n) and Right(s, n) are called LeftStr and RightStr (Left and Right
//   are join keywords in SQLite);
// - #yyyy-mm-dd# and #m/d/yyyy# date literals become the text dates the databases store
//   ("yyyy-mm-dd[ hh:nn:ss]").
// Functions of the Access dialect (UCase, LCase, Nz, Len, Mid, CStr, IIf, Trim) and the Unicode
// case folding of Like, upper/lower and the NOCASE collation are registered on every connection
// (see functions.h); they need no rewrite.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::db {

std::string AccessToSqlite(std::string_view sql);

// A dataset's filter ("Видимый=True", "SRF='77' or SRF='50'", "Номер Like '%5%'") or sort
// ("Nn, ID DESC") as a SQLite condition or ordering. They keep to the platform's small grammar
// (field names, literals, comparisons, Like, In, Is Null, And/Or/Not, parentheses; names with
// Asc/Desc for a sort); anything else, a subquery or a second statement above all, is refused
// with TDbError, so a filter built from outside text cannot change what the statement does.
std::string FilterToSqlite(std::string_view filter);
std::string SortToSqlite(std::string_view sort);

// A text as a SQL string literal ('...' with quotes doubled): for the rare text that has to be
// written into a statement or a filter instead of passed as a parameter.
std::string QuotedStr(std::string_view text);
// A table or column name as a quoted SQLite identifier, for statements the layer itself builds.
std::string QuotedName(std::string_view name);

}  // namespace zemdesk::db
