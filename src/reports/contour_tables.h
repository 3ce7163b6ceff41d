// The tables of a parcel of several contours, set out contour by contour: a contour's rows run
// under the contour's own heading row, and that row repeats with the table's heading rows on every
// page the contour's rows run over, so that a loose page names the contour it goes on with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml_document.h"

namespace zemdesk::reports {

class TXmlReport;
class TXmlTable;

// The register's designation of contour `number` of the parcel `designation`: "ЗУ3(2)".
std::string ContourDesignation(std::string_view designation, int64_t number);

// A copy of the table's heading prototype (`th`) with `heading` in its first text cell, before
// the prototype: the row that opens a contour's rows.
xml::TXmlNode AddContourHeading(TXmlReport& part, const TXmlTable& table, std::string_view heading);

// A row naming the contour `designation` ("Контур 26:05:060402:ЗУ3(2)"), inserted before
// `before`: a copy of the table's first row, the title that names the parcel in its two texts.
xml::TXmlNode AddContourTitle(TXmlReport& part, const xml::TXmlNode& table, const xml::TXmlNode& before,
                              std::string_view designation);

// Sets the contours of `table` apart: each of `contourRows` (rows of the table, in their order,
// each opening one contour's rows) becomes a heading row, and the rows from it up to the next one
// go into a table of their own, after the one before and parted from it by an empty paragraph,
// that opens with copies of the table's own heading rows. Rows above the first contour stay.
void SetContoursApart(TXmlReport& part, xml::TXmlNode table, const std::vector<xml::TXmlNode>& contourRows);

}  // namespace zemdesk::reports
