// Connection strings of the ADO and ODBC kind: "key=value" pairs separated by ";". A value that
// holds ";" (a project folder may) stands in double or single quotes, a quote doubled inside
// standing for itself, as ADO writes and reads it.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::text {

// The value of `key` (compared without regard to case, blanks around it ignored), its quotes
// taken off; empty when the string names no such key.
std::string ConnectionValue(std::string_view connection, std::string_view key);

// `value` as it is written after "key=": in double quotes when it holds ";", a quote or blanks
// at its ends, else as it is.
std::string QuotedConnectionValue(std::string_view value);

}  // namespace zemdesk::text
