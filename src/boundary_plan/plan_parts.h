// What the boundary plan's section builders share beyond the land-survey project's section
// frame: the start of a section's PDF copy and the texts of the data set rows they print.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

// The coordinate system of the current row of a "CoordSystems" data set as a reader names it:
// its `Content`, followed by ", зона " and its `CsZone` unless the name already gives a zone;
// empty past the last row.
std::string CoordSystemText(const db::TDataSet& cs);

}  // namespace boundary_plan
}  // namespace zemdesk
