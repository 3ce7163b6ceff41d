// What the boundary plan's section builders share beyond the land-survey project's section
// frame: the start of a section's PDF copy and the texts of the data set rows they print.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "_common/stored_values.h"
#include "reports/xml_report.h"

namespace zemdesk {

namespace db {
class TDataSet;
}

namespace reports {
class TReport;
}

namespace boundary_plan {

// The blank sheet of the boundary plan as the start of a section's PDF copy, without its
// closing paragraph (the appended part brings its own).
std::unique_ptr<reports::TXmlReport> LoadPdfCopy(reports::TReport& report);

// A column of the data set's current row as text.
std::string FieldText(const db::TDataSet& ds, std::string_view name);

// A size limit ("Min_Area" or "Max_Area") of a parcel's information row as the plan prints it: ""
// for none or 0. A value the plan's file would refuse stops the section, named as the file's
// refusal names it, by the parcel `parcel` ("26:05:060402:ЗУ1").
std::string AreaLimitText(const db::TDataSet& info, std::string_view column, std::string_view parcel);

// The area by the register of a parcel or single-use land (its `Area_GKN`, read by StoredNumber)
// as the plan prints it: 0 for none; a value the file would refuse stops the section.
double RegisteredArea(const TStoredNumber& area, std::string_view parcel);

// The coordinate system of the current row of a "CoordSystems" data set as a reader names it:
// its `Content`, followed by ", зона " and its `CsZone` unless the name already gives a zone;
// empty past the last row.
std::string CoordSystemText(const db::TDataSet& cs);

}  // namespace boundary_plan
}  // namespace zemdesk
