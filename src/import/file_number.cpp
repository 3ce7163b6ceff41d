/*
 * Parses into a local first, so the caller's value stays untouched when the text is refused.
 */
#include "import/file_number.h"

#include <cmath>

#include "platform/text/format.h"

namespace zemdesk::import {

bool TryFileNumber(std::string_view text, double& value) {
  double number = 0;
  if (!text::TryStrToFloat(text, number) || !std::isfinite(number)) return false;
  value = number;
  return true;
}

}  // namespace zemdesk::import
