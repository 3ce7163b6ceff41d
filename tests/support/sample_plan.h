// What a GIS script opens on a copy of the sample project before it builds its documents: the
// sample's map windows from its workspace (the geodetic scheme, the location scheme, the drawing,
// one outline, the land-management object and the project plan), and for the boundary plan the
// legend's table where the sample has none.
#pragma once

#include <string>

namespace zdtest {

// gisdesk's "--do" options for the boundary plan on the project folder `project`.
std::string SamplePlanStatements(const std::string& project);

// The "--do" option that opens the sample's windows over the project folder `project`.
std::string SampleWindowStatements(const std::string& project);

// The GIS statement that keeps the sample's divided parcel, which the sample's division ends, as a
// changed parcel in its registered borders around the formed ones: the sample of a division that
// keeps its source parcel.
inline constexpr const char* kDividedParcelKept =
    "Update Участки Set Статус_участка = \"измен\", Тип_контура = \"учтен\" Where Номер_участка = \"77\"";

}  // namespace zdtest
