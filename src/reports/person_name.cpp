#include "reports/person_name.h"

#include "platform/text/unicode.h"

namespace zemdesk::reports {

namespace {

// The first letter of a name and a full stop; nothing for an empty name.
std::string Initial(std::string_view part) {
  const std::u32string letters = text::DecodeUtf8(part);
  if (letters.empty()) return {};
  std::string initial;
  text::AppendUtf8(initial, letters.front());
  return initial + ".";
}

}  // namespace

std::string ShortPersonName(std::string_view surname, std::string_view name, std::string_view patronymic) {
  const std::string initials = Initial(name) + Initial(patronymic);
  // The blank separates the surname from whichever initial comes first, also when the first
  // name is missing and only the patronymic's initial is written.
  if (surname.empty() || initials.empty()) return std::string(surname) + initials;
  return std::string(surname) + " " + initials;
}

}  // namespace zemdesk::reports
