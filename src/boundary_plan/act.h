// The act of agreement of the boundary plan: its record rows.
#pragma once

#include <string>

#include "reports/xml_report.h"

namespace zemdesk::reports {

// Writes the border parts of one record into the first three paragraphs of `row` (start point,
// end point, length): one paragraph each per item of `borders` (items ending with ", ", each
// "a - b" or a single point) and of `lengths` (items ending with ","; "0.00" is left empty).
// The three template paragraphs are removed.
void FillActCellParagraphs(std::string borders, std::string lengths, xml::TXmlNode row);

}  // namespace zemdesk::reports
