// Values planted in a column of the project's store that no date or no size can be, with how a
// refusal shows each and the words it refuses it with. A document that prints the column refuses
// them as the exchange files do.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/message_boxes.h"

namespace zdtest {

struct TPlantedValue {
  const char* sql;     // as an SQL statement writes it
  const char* shown;   // as a refusal quotes it
  const char* asDate;  // why a date column's value is refused; nullptr: it is taken
  const char* asSize;  // why a size's; "%d" the register's digits before the point
};

inline constexpr TPlantedValue kPlantedValues[] = {
    {"'abc'", "abc", "не является датой", "не является числом"},
    {"0", "0", "не является датой", nullptr},
    {"'2024- 03-01'", "2024- 03-01", "не является датой", "не является числом"},
    {"-5", "-5", "не является датой", "меньше нуля"},
    // A day count or a year up to 1900 would print as a date nobody wrote (31.12.1899).
    {"1", "1", "не является датой", nullptr},
    {"'1900-12-31'", "1900-12-31", "не является датой", "не является числом"},
    {"1e300", "1E300", "не является датой", "больше, чем принимает реестр (не более %d цифр до запятой)"},
    {"NULL", "", nullptr, nullptr},
};

// The refusal of `value` in the column named by `field`, as a size of `digits` digits or as a date;
// "" when the column takes it.
inline std::string PlantedRefusal(const TPlantedValue& value, const std::string& field, int digits) {
  std::string why = digits > 0 ? (value.asSize ? value.asSize : "") : (value.asDate ? value.asDate : "");
  if (why.empty()) return why;
  if (const size_t at = why.find("%d"); at != std::string::npos) why.replace(at, 2, std::to_string(digits));
  return field + ": значение \"" + value.shown + "\" " + why + ".";
}

// How many boxes end with `text`, and whether any box says `word`.
inline size_t BoxesEndingWith(const TMessageBoxRecorder& boxes, const std::string& text) {
  return std::count_if(boxes.Boxes().begin(), boxes.Boxes().end(),
                       [&](const auto& box) { return box.text.ends_with(text); });
}
inline bool AnyBoxSays(const TMessageBoxRecorder& boxes, const std::string& word) {
  return std::any_of(boxes.Boxes().begin(), boxes.Boxes().end(),
                     [&](const auto& box) { return box.text.find(word) != std::string::npos; });
}

}  // namespace zdtest
