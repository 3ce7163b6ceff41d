// What the sections of the land-survey project document share: their template folder, the
// frame that loads a section's template, the pair of bookmarks the contents refers to, the
// per-parcel copies of a template table and the GIS queries over the parcel layer that the
// dialog and the sections run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info_fwd.h"
#include "reports/xml_report.h"

namespace zemdesk::reports {
class TReport;
}

namespace zemdesk::land_management {

using reports::TXmlReport;
using reports::TXmlTable;

// The section templates of the land-survey project ("%s" is the program folder).
inline constexpr std::string_view kPmTitlePart = "%sОтчеты\\Проект межевания\\01 - Титульный.xml";
inline constexpr std::string_view kPmContentPart = "%sОтчеты\\Проект межевания\\02 - Содержание.xml";
inline constexpr std::string_view kPmNotePart = "%sОтчеты\\Проект межевания\\03 - Пояснительная записка.xml";
inline constexpr std::string_view kPmNewDataPart =
    "%sОтчеты\\Проект межевания\\06 - Сведения об образуемых земельных участках.xml";
inline constexpr std::string_view kPmChangeDataPart =
    "%sОтчеты\\Проект межевания\\07 - Сведения об измененных земельных участках.xml";
inline constexpr std::string_view kPmAccessDataPart =
    "%sОтчеты\\Проект межевания\\08 - Сведения об обеспечении доступа к образуемым или измененным земельным "
    "участкам.xml";

// The parcel types the project's own sections take, as GIS lists.
inline constexpr std::string_view kProjectParcelTypes = "\"ЗУ\",\"ЕЗ\"";
inline constexpr std::string_view kAccessParcelTypes = "\"ЗУ\",\"ЕЗ\",\"ЗУСП\",\"ЕЗСП\",\"ЗУС\",\"ЕЗС\"";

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

// Loads a section's template; a template that is missing or has no body is an error of the
// section (the frame reports it and cancels the document).
std::unique_ptr<TXmlReport> LoadSection(reports::TReport& report, std::string_view templatePath);

// Body table `index` (from 0) of a section; an error when the template has fewer.
xml::TXmlNode BodyTable(const TXmlReport& part, int index);

// The section's bookmarks: `name` + "_NAME" around the last row of its page header's table
// (none when `name` is empty) and `page` + "_PAGE" around the first run of `table`'s cells; each
// only where the template has that place.
void MarkSection(TXmlReport& part, xml::TXmlNode table, std::string_view name, std::string_view page);

// The copies of a per-parcel template table, one per parcel, standing before the template in
// parcel order; later copies are preceded by a copy of the separator paragraph and lose their
// first row (the column headings). The template leaves the document once a copy was made.
class TParcelCopies {
 public:
  TParcelCopies(TXmlReport& part, TXmlTable& tmpl, xml::TXmlNode separator);
  // The next parcel's copy with its "%zu" texts set to the parcel's designation.
  std::unique_ptr<TXmlTable> Next(std::string_view designation);

 private:
  TXmlReport& part_;
  TXmlTable& template_;
  xml::TXmlNode separator_;
  int count_ = 0;
};

// The rings of a contour's boundary links in their order: `ring` runs with the query table
// "q_lnk" holding the ring's links (before its first row), told whether another ring follows.
void ForEachRing(TMapInfo& MI, const std::string& contourId, const std::function<void(bool more)>& ring);

// The boundary-part row of the current link of "q_lnk": its start and end point numbers, its
// length in metres with two decimals and how the boundary passes there.
std::vector<std::string> LinkRow(TMapInfo& MI);

// The designations of a result table's rows, one per line ("\r\n" between them).
std::string DesignationLines(TMapInfo& MI, std::string_view table, bool withoutSlashAndRemoved);

}  // namespace zemdesk::land_management
