#include "platform/text/plural.h"

namespace zemdesk::text {

std::string Plural(std::int64_t count, const std::string& one, const std::string& few, const std::string& many) {
  const std::uint64_t n = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const std::uint64_t lastTwo = n % 100;
  if (lastTwo >= 11 && lastTwo <= 14) return many;
  const std::uint64_t last = n % 10;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

}  // namespace zemdesk::text
