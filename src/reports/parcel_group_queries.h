// The GIS queries over the parcel layer that the document dialogs and their sections run: the
// grouped parcels and the rows a contour's boundary links give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk::reports {

// The grouped parcel query's further conditions: the parts ("ЧУ") of one parcel, whose number
// before the first "/" is the parcel's (arguments: quarter, number), and the parcels lying within
// a contour of a result table (argument: that table).
inline constexpr std::string_view kPartsOfParcel =
    " and Квартал=\"%s\" and Mid$(Номер_участка, 1, InStr(1, Номер_участка, \"/\")-1) = \"%s\"";
inline constexpr std::string_view kWithinContours = " and Obj Within Any (Select Obj From %s)";

// The grouped parcel query over "Участки" for a type list and a status list (both GIS lists)
// with a further condition (empty or starting with " and ") into `result`.
void SelectParcelGroups(TMapInfo& MI, std::string_view types, std::string_view statuses, std::string_view condition,
                        std::string_view result);

// The boundary-part row of the current link of "q_lnk": its start and end point numbers, its
// length in metres with two decimals and how the boundary passes there.
std::vector<std::string> LinkRow(TMapInfo& MI);

// The designations of a result table's rows, one per line ("\r\n" between them).
std::string DesignationLines(TMapInfo& MI, std::string_view table, bool withoutSlashAndRemoved);

}  // namespace zemdesk::reports
