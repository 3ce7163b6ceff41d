#include "reports/contour_tables.h"

#include "platform/text/format.h"
#include "reports/xml_report.h"

namespace zemdesk::reports {

namespace {

bool IsHeading(const xml::TXmlNode& row) { return static_cast<bool>(row.SelectSingleNode("w:trPr/w:tblHeader")); }

// Word repeats a row on every page when it is one of the heading rows the table opens with.
void MarkHeading(TXmlReport& part, xml::TXmlNode row) {
  if (IsHeading(row)) return;
  xml::TXmlNode properties = row.SelectSingleNode("w:trPr");
  if (!properties) properties = row.InsertBefore(part.xmlRoot.CreateElement("w:trPr"), row.FirstChild());
  properties.AppendChild(part.xmlRoot.CreateElement("w:tblHeader"));
}

// An empty table of `table`'s layout with copies of its own heading rows (those above
// `firstContour`), after `after`.
xml::TXmlNode HeadedTableAfter(TXmlReport& part, const xml::TXmlNode& table, const xml::TXmlNode& firstContour,
                               const xml::TXmlNode& after) {
  xml::TXmlNode copy = table.CloneNode(false);
  for (const char* layout : {"w:tblPr", "w:tblGrid"}) {
    const xml::TXmlNode node = table.SelectSingleNode(layout);
    if (node) copy.AppendChild(node.CloneNode(true));
  }
  const xml::TXmlNodeList rows = table.SelectNodes("w:tr");
  for (int r = 0; r < rows.Length() && IsHeading(rows.Item(r)) && !(rows.Item(r) == firstContour); ++r) {
    copy.AppendChild(rows.Item(r).CloneNode(true));
  }
  xml::TXmlNode parent = after.ParentNode();
  const xml::TXmlNode next = after.NextSibling();
  // Two tables with nothing between them would be read as one.
  const xml::TXmlNode paragraph = part.xmlRoot.CreateElement("w:p");
  parent.InsertBefore(paragraph, next);
  return parent.InsertBefore(copy, next);
}

}  // namespace

std::string ContourDesignation(std::string_view designation, int64_t number) {
  return text::Format("%s(%d)", {std::string(designation), number});
}

xml::TXmlNode AddContourHeading(TXmlReport& part, const TXmlTable& table, std::string_view heading) {
  return part.InsertRow(table.xmlRoot, table.th, table.th, {std::string(heading)}, true);
}

xml::TXmlNode AddContourTitle(TXmlReport& part, const xml::TXmlNode& table, const xml::TXmlNode& before,
                              std::string_view designation) {
  return part.InsertRow(table, before, table.SelectSingleNode("w:tr"), {"Контур ", std::string(designation)}, true);
}

void SetContoursApart(TXmlReport& part, xml::TXmlNode table, const std::vector<xml::TXmlNode>& contourRows) {
  xml::TXmlNode last = table;
  for (size_t c = 0; c < contourRows.size(); ++c) {
    const xml::TXmlNode opening = contourRows[c];
    const xml::TXmlNode previous = opening.PreviousSibling();
    // The first contour that opens the table's body heads the table itself.
    if (c > 0 || (previous && previous.NodeName() == "w:tr" && !IsHeading(previous))) {
      xml::TXmlNode own = HeadedTableAfter(part, table, contourRows.front(), last);
      const xml::TXmlNode end = c + 1 < contourRows.size() ? contourRows[c + 1] : xml::TXmlNode();
      for (xml::TXmlNode row = opening; row && !(row == end);) {
        const xml::TXmlNode next = row.NextSibling();
        own.AppendChild(row);
        row = next;
      }
      last = own;
    }
    MarkHeading(part, opening);
  }
}

}  // namespace zemdesk::reports
