// The new map-plan exchange documents ("map_plan", versions "01" and "02"): one creator per
// version, each in its binding's namespace.
#pragma once

#include <string_view>

#include "exchange/map_plan_v01.h"
#include "exchange/map_plan_v02.h"

// The root of a new document: the default namespace declaration first, then "xmlns:xs",
// "xmlns:iMP", "xmlns:Fio", "xmlns:Doc", "xmlns:Are", "xmlns:EnSpa", "xmlns:AdrCi", then the
// attributes "guid" (the text unchanged) and "version". No child element exists yet.
namespace zemdesk::exchange::map_plan_v01 {
TXMLMap_plan NewMapPlanDocument(std::string_view guid);
}  // namespace zemdesk::exchange::map_plan_v01

namespace zemdesk::exchange::map_plan_v02 {
TXMLMap_plan NewMapPlanDocument(std::string_view guid);
}  // namespace zemdesk::exchange::map_plan_v02
