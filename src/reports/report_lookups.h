// Figures that documents and exchange files take from the GIS: parcel areas as the GIS measures
// them, the permissible area error with the texts that print it, the border stretches a parcel
// shares with neighbouring objects, ranges of point names along a link table and the
// coordinates of a point row. Every routine reaches the GIS only through the caller's wrapper.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk {

// The formula kind is the user's choice per document: 0 is 3.5*Mt*√P; 1 and 2 take the parcel's
// elongation K into account, 2 with a factor 2.

// ΔP for Mt (metres), P (square metres) and K; any kind other than 1 and 2 counts as 0. Exact:
// rounded to centimetres; otherwise to whole metres, and never below 1 when above 0.
double AreaAccuracy(TMapInfo& MI, uint8_t kind, double Mt, double P, double K, bool exact);

// The area of the table's current row: the declared area, else the measured one.
double RowArea(TMapInfo& MI, std::string_view table);

// A coordinate column of the table's current row rounded to centimetres; empty when it rounds to
// nothing (the point has no such coordinate).
std::string CoordinateText(TMapInfo& MI, std::string_view table, std::string_view column);
// The same of a coordinate already read.
std::string CoordinateText(TMapInfo& MI, double value);

// K of the table's current row, the elongation of its object: the extent along the second axis
// (K2) over that along the first (K1); 0 without a first extent.
double RowElongation(TMapInfo& MI, std::string_view table);

// The total area of the table's rows that meet the condition (a GIS condition, may be empty):
// at least 1 and rounded to whole metres, or at least 0.01 and rounded to centimetres. An error
// is shown in the "Ошибка" box; the total summed so far is then returned as it is.
double ParcelsArea(TMapInfo& MI, std::string_view table, std::string_view condition, bool wholeMetres);

// "∆P = ..." for the kind, with the numbers filled in on request; empty when Mt, P or ΔP is 0
// or the kind is above 2.
std::string AreaAccuracyFormulaText(TMapInfo& MI, uint8_t kind, bool withValues, bool exact, double Mt, double P,
                                    double dP, double K);

// "P ± ΔP" of a contour or group member, whose ΔP is exact: both with two decimals, as the
// formula under it prints its result.
std::string ExactAreaText(TMapInfo& MI, double P, double dP);

// The point-accuracy formula as typed by the user ("Vm02+m12") made typographic, with its value
// for Mt appended.
std::string PointAccuracyFormulaText(TMapInfo& MI, std::string_view formula, double Mt);

// Appends to `points` the border points of the parcel that lie along the objects of
// `otherTable` (", 5 - 9, 12") and to `lengths` the lengths of those stretches (",12.30,0.00").
void AdjacentBordersText(TMapInfo& MI, std::string_view quarter, std::string_view number, std::string_view otherTable,
                         std::string& points, std::string& lengths);

// The point names along a link table as runs ("2-3, 7, 1"), starting after row `firstRow`.
std::string BorderPointsText(TMapInfo& MI, std::string_view linkTable, int32_t firstRow);

// A column of the point row with the identifier, as text.
std::string PointFieldById(TMapInfo& MI, std::string_view pointId, std::string_view column);

// X and Y of the table's current row; a row without stored coordinates gives its object's
// centroid, rounded to centimetres.
void PointXY(TMapInfo& MI, std::string_view table, double& X, double& Y);

}  // namespace zemdesk
