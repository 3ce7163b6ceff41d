// Values a project's date column may hold that are no date, as SQL literals, and the date each
// would become if a window wrote back what its date edit makes of it.
#pragma once

#include <string>

namespace zdtest {

struct TNoDate {
  const char* literal;  // as an SQL literal
  bool told;            // a value stored that is no date, told by field; "" is no date given
};

inline constexpr TNoDate kNoDates[] = {
    {"'abc'", true}, {"0", true}, {"''", false}, {"-5", true}, {"1e300", true}, {"1e7", true}, {"'0001-01-01'", true},
};

// Days a window's date edit makes of such values; none may appear in what the user is told or
// what a document prints.
inline constexpr const char* kMadeUpDays[] = {"1899-12-30", "30.12.1899", "1899-12-25", "25.12.1899", "1970-01-01",
                                              "01.01.1970", "9999-12-31", "31.12.9999", "1752-09-14", "14.09.1752"};

// What a column holds, byte for byte and by type, in SQL.
inline std::string StoredBytes(const std::string& column) { return "quote(" + column + ") || typeof(" + column + ")"; }

}  // namespace zdtest
