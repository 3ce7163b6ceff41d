/*
 * Decodes a date into day, month and year and joins them with the month's genitive name, which
 * both formatters take from one fixed table.
 */
#include "boundary_plan/plan_dates.h"

#include <stdexcept>

#include "platform/text/format.h"

namespace zemdesk::boundary_plan {

std::string_view GenitiveMonth(int month) {
  static constexpr std::string_view kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                 "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  // Guards the array index: month 1 reads element 0, month 12 element 11, while 0 or 13 throws.
  if (month < 1 || month > 12) throw std::invalid_argument(text::Format("Неверный месяц %d.", {month}));
  return kMonths[month - 1];
}

std::string QuotedDayDate(text::TDateTime date) {
  const text::TDateParts d = text::DecodeDateTime(date);
  return text::Format("\"%d\" %s %d", {d.day, GenitiveMonth(d.month), d.year});
}

std::string LongDate(text::TDateTime date) {
  const text::TDateParts d = text::DecodeDateTime(date);
  return text::Format("%.2d %s %d г.", {d.day, GenitiveMonth(d.month), d.year});
}

}  // namespace zemdesk::boundary_plan
