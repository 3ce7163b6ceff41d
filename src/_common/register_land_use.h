// Where the register's older formats give a parcel's permitted use: the attributes of its
// "Utilization" element, taken in this order (the document's own words first, then the codes).
#pragma once

namespace zemdesk {

inline constexpr const char* kUtilizationAttributes[] = {"ByDoc", "Utilization", "LandUse"};

}  // namespace zemdesk
