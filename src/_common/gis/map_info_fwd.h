// For headers that only pass the wrapper along. The wrapper lives in a build-specific inline
// namespace, so a plain "namespace zemdesk { class TMapInfo; }" would name another class:
// declare it through this header instead.
#pragma once

#include "_common/gis/build.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {
class TMapInfo;
struct TEvalResult;
}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
