// The rows the boundary plan's sections of specified parcels and of parts write into their
// template tables: the point rows with one or two coordinate pairs, the boundary-part row and
// the headings and separators between contours and rings. A table's second-to-last row is its
// contour-heading prototype, its last row the prototype of the value rows; new rows go before
// the heading prototype, in the order written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info_fwd.h"
#include "reports/xml_report.h"

namespace zemdesk::reports {

class TFixingKinds;

// The coordinates of a point row as printed: refined (X, Y) and existing (Xст, Yст).
struct TPointCoordinates {
  std::string x, y, xOld, yOld;
};

// Empties what a point row must not show: a new point, a point of a new parcel or a point of a
// new contour has no existing coordinates; otherwise a removed point or a point of a removed
// contour has no refined ones. The point's status is compared in any letter case.
void EmptyStaleCoordinates(std::string_view pointStatus, std::string_view parcelStatus, std::string_view contourType,
                           TPointCoordinates& c);

// The eight cells of a point with both coordinate pairs from the current row of `table` (a
// select of "Участки_точки"): number, Yст, Xст, Y, X, method, formula, fixing.
std::vector<std::string> AccuratePointCells(TMapInfo& MI, const TFixingKinds& fixing, std::string_view table, std::string_view parcelStatus,
                                            std::string_view contourType);

// The six cells of a point of a new part from the current row of `table`: number, the two
// coordinates of its object (y, then x), method, formula, fixing.
std::vector<std::string> NewPointCells(TMapInfo& MI, const TFixingKinds& fixing, std::string_view table);

// The four cells of a boundary part from the current row of `table` (a select of the links
// joined with their first point): from point, to point, length, passing.
std::vector<std::string> BoundaryPartCells(TMapInfo& MI, std::string_view table);

// A copy of the value prototype filled with `cells` ("-" for an empty one).
void AddValueRow(TXmlReport& part, const TXmlTable& table, const std::vector<std::string>& cells);
// A copy of the value prototype with a blank in its first `blanks` cells: rings and polygons are
// set apart by it.
void AddSeparatorRow(TXmlReport& part, const TXmlTable& table, size_t blanks);

// What becomes of one ring of points, by the status of its first point (lower case).
struct TRingRule {
  bool skip = false;   // no rows and no separator
  bool close = true;   // the first point once more at the end
};

// The points of a contour ring by ring ("Участки_точки" by `Nпол`, each ring's points of the four
// statuses in identifier order) as rows of `table`, with a separator row of `blanks` blanks
// between rings; true when a point row was written. A row's error is shown and the rest written.
bool WriteContourRings(TMapInfo& MI, TXmlReport& part, const TXmlTable& table, std::string_view contourId,
                       size_t blanks, const std::function<TRingRule(const std::string& firstStatus)>& rule,
                       const std::function<std::vector<std::string>(std::string_view points)>& cells);

// The point-accuracy formula of a point row with Mt its value; a formula that shows no value ends
// with " = Mt".
std::string PointFormulaCell(TMapInfo& MI, std::string_view formula, double mt);

// Runs one row writer: an error of the row is shown and the section goes on with the next row.
void WriteRowShowingError(const std::function<void()>& write);

}  // namespace zemdesk::reports
