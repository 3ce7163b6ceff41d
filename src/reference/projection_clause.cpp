#include "reference/projection_clause.h"

namespace zemdesk {

std::string ClauseWithoutKeyword(std::string_view clause) {
  constexpr size_t kKeyword = 9;  // "CoordSys "
  return clause.size() > kKeyword ? std::string(clause.substr(kKeyword)) : std::string();
}

}  // namespace zemdesk
