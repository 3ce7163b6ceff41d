// How the coordinate catalogues print directions and numbers.
#pragma once

#include <string>

namespace zemdesk::reports {

// A direction angle in degrees as "ddd°mmm'sss\"": degrees, minutes and seconds each truncated
// (never rounded) and right-aligned in three characters.
std::string AngleText(double degrees);

}  // namespace zemdesk::reports
