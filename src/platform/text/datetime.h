// Dates as the system stores them: a day count since 30 December 1899 with the time of day as
// the fraction (0 is "no date"), and the date-format texts of the logs and routines
// ("yy.mm.dd hh:nn:ss zzz", "yyyy-mm-dd", "dd.mm.yyyy").
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::text {

using TDateTime = double;

struct TDateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Throws std::invalid_argument for a day or month out of range.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime EncodeDateTime(const TDateParts& parts);
TDateParts DecodeDateTime(TDateTime value);

// The local time now, with milliseconds.
TDateTime Now();

// Format letters: yy yyyy m mm mmmm d dd h hh n nn s ss z zzz (m after h is minutes; mmmm is the
// month's name in the genitive, "января" to "декабря", as dates are written "15 марта 2024"); "/" writes
// "." and ":" writes ":"; text in '...' or "..." is copied; every other character is copied.
std::string FormatDateTime(std::string_view format, TDateTime value);

}  // namespace zemdesk::text
