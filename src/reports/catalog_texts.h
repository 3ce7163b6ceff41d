// How the coordinate catalogues print directions and numbers.
#pragma once

#include <string>

namespace zemdesk::reports {

// A direction angle in degrees as "ddd°mmm'sss\"": rounded to the whole second, degrees, minutes
// and seconds each right-aligned in three characters.
std::string AngleText(double degrees);

}  // namespace zemdesk::reports
