/*
 * Fills the header's query formats with values and runs them, or builds conditions and longer
 * formats from them. Single values pass through TMapInfo::StrToMI before they enter a quoted
 * literal, while contour-type lists and result table names go in as they are, so a list must
 * arrive already quoted. The two queries for parcels within contours are only assembled here, from
 * the columns of kParcelGroups, and are left to the caller to run.
 */
#include "reports/parcel_queries.h"

#include <string>

#include "_common/gis/map_info.h"
#include "platform/text/format.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

// The column list of kParcelGroups followed by a tail of its own.
std::string GroupColumnsWith(std::string_view tail) {
  // The columns before the cut hold no placeholder, so a caller's first argument fills the first
  // %s of the tail.
  return std::string(kParcelGroups.substr(0, kParcelGroups.find(" From %s"))) + std::string(tail);
}

}  // namespace

const std::string& PartsInContourQuery() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::string query = GroupColumnsWith(
      " From %s Where Тип_участка = \"%s\" and Статус_участка in (%s) and Obj Within Any (Select Obj From %s) Group "
      "By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s NoSelect");
  return query;
}

const std::string& EntriesInContourQuery() {
  static const std::string query = GroupColumnsWith(
      " From %s Where Тип_участка = \"%s\" and Статус_участка in (%s) and Тип_контура in(%s) and Obj Within Any "
      "(Select Obj From %s) Group By Квартал, Номер_участка, Статус_участка Order By ID_участка Into %s NoSelect");
  return query;
}

void SelectParcelContours(TMapInfo& mi, std::string_view quarter, std::string_view number, std::string_view status,
                          std::string_view result, std::string_view contourTypes) {
  mi.Exec(kParcelContours, {"Участки", TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number),
                            TMapInfo::StrToMI(status), contourTypes, result});
}

void SelectParcelContoursInSystem(TMapInfo& mi, std::string_view system, std::string_view quarter,
                                  std::string_view number, std::string_view status, std::string_view result,
                                  std::string_view contourTypes) {
  // The format numbers its arguments from 0: the system comes first here although its condition
  // stands last in the Where clause.
  mi.Exec(kParcelContoursInSystem, {TMapInfo::StrToMI(system), "Участки", TMapInfo::StrToMI(quarter),
                                    TMapInfo::StrToMI(number), TMapInfo::StrToMI(status), contourTypes, result});
}

std::string ParcelCondition(std::string_view type, std::string_view status, std::string_view quarter,
                            std::string_view number, bool withRemoved) {
  std::string condition =
      text::Format("Тип_участка = \"%s\" and Статус_участка = \"%s\" and Квартал = \"%s\" and Номер_участка = \"%s\"",
                   {TMapInfo::StrToMI(type), TMapInfo::StrToMI(status), TMapInfo::StrToMI(quarter),
                    TMapInfo::StrToMI(number)});
  // Removal is told by the contour's type, not the parcel's status, so the parcel's other contours
  // still match.
  if (!withRemoved) condition += " and Тип_контура <> \"удал\"";
  return condition;
}

double ParcelArea(TMapInfo& mi, std::string_view type, std::string_view status, std::string_view quarter,
                  std::string_view number, bool wholeMetres) {
  return ParcelsArea(mi, "Участки", ParcelCondition(type, status, quarter, number), wholeMetres);
}

}  // namespace zemdesk::reports
