// CoordSys clauses as the GIS's projection chooser returns them and as the system stores them.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk {

// The clause without its leading word "CoordSys " (the first nine characters).
std::string ClauseWithoutKeyword(std::string_view clause);

}  // namespace zemdesk
