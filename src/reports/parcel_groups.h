// The parcel-group query the document builders start from: the project's parcels of the given
// types and statuses, one row per parcel number and status, in the GIS query table "q_zu_new".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

inline constexpr std::string_view kParcelGroups = "q_zu_new";

// A list of MapBasic string literals for "in (...)": "ЗУ","ЕЗ".
std::string MIList(std::initializer_list<std::string_view> values);

// Selects from "Участки" into "q_zu_new" the parcels whose type is in `types` and status in
// `statuses` (lists made by MIList); `extraCondition`, when not empty, starts with " and ".
void SelectParcelGroups(TMapInfo& MI, std::string_view types, std::string_view statuses,
                        std::string_view extraCondition = {});

}  // namespace zemdesk::reports
