/*
 * Holds the values an export's checks refused until the writer claims them, and runs the check
 * that records them.
 */
#include "_common/told_values.h"

#include <algorithm>

#include "_common/field_check.h"

namespace zemdesk {

bool TToldValues::Take(std::string_view value) {
  const auto refused = std::find(refused_.begin(), refused_.end(), value);
  if (refused == refused_.end()) return false;
  // Only one equal entry goes, so a value refused twice can be taken twice.
  refused_.erase(refused);
  return true;
}

void TToldValues::Clear() {
  refused_.clear();
  told_.clear();
}

void CheckValue(uintptr_t owner, bool& checkFlag, TToldValues* told, std::string_view value, std::string_view pattern,
                std::string_view messageFormat) {
  // The check gets a flag of its own, so a later success cannot undo an earlier failure in
  // `checkFlag`.
  bool passed = true;
  CheckByRegex(owner, passed, value, pattern, messageFormat);
  if (passed) return;
  checkFlag = false;
  if (told) told->Refuse(value);
}

}  // namespace zemdesk
