/*
 * Turns what the stored-value readers find into a value, nothing or an exception: a faulty value
 * throws std::runtime_error with the message built for its field, and a missing one gives nullopt
 * or, from PrintedDate, an empty string.
 */
#include "reports/printed_values.h"

#include <stdexcept>

namespace zemdesk::reports {

std::optional<text::TDateTime> PrintedDay(const db::TField& column, std::string_view field) {
  const TStoredDate date = StoredDate(column, "yyyy-mm-dd");
  if (!date.isDate) throw std::runtime_error(NotADateFault(field, date.stored));
  // Reached only when isDate is true, so a blank column counts as missing only if StoredDate
  // reports it as a date with empty text.
  if (date.text.empty()) return std::nullopt;
  return date.day;
}

std::string PrintedDate(const db::TField& column, std::string_view format, std::string_view field) {
  const std::optional<text::TDateTime> day = PrintedDay(column, field);
  return day ? text::FormatDateTime(format, *day) : std::string();
}

std::optional<double> PrintedSize(const TStoredNumber& size, std::string_view field, int wholeDigits) {
  if (const std::string fault = SizeFault(size, field, wholeDigits); !fault.empty()) throw std::runtime_error(fault);
  if (!size.given) return std::nullopt;
  return size.number;
}

}  // namespace zemdesk::reports
