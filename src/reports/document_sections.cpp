/*
 * Finds tables in section templates, sets the bookmarks that the contents refer to, and clones
 * tables per parcel. A section's stem must be the same in MarkSection and in its TContentLine,
 * since InsertContentLines builds the REF and PAGEREF fields from it. TParcelCopies keeps
 * references to the part and the template table, so both must outlive it.
 */
#include "reports/document_sections.h"

#include <stdexcept>
#include <string>

#include "platform/text/format.h"

namespace zemdesk::reports {

xml::TXmlNode BodyTable(const TXmlReport& part, int index) {
  xml::TXmlNode table = part.Body.SelectNodes("w:tbl").Item(index);
  if (!table) throw std::runtime_error(text::Format("В шаблоне раздела нет таблицы %d.", {index + 1}));
  return table;
}

void MarkSection(TXmlReport& part, xml::TXmlNode table, std::string_view name, std::string_view page) {
  if (!name.empty()) {
    if (const xml::TXmlNode header = part.HeaderRow()) part.InsertBookmark(header, std::string(name) + "_NAME");
  }
  const xml::TXmlNode firstRun = table.SelectSingleNode("w:tr/w:tc/w:p/w:r");
  if (firstRun) part.InsertBookmark(firstRun, std::string(page) + "_PAGE");
}

int InsertContentLines(TXmlReport& part, const TXmlTable& table, const std::vector<TContentLine>& lines) {
  int n = 0;
  for (const TContentLine& line : lines) {
    // Skipped before the counter moves, so numbering has no gaps: held, left out, held gives 1 and
    // 2.
    if (!line.held) continue;
    part.InsertContentRow(table.xmlRoot, table.tr, table.tr,
                          {std::to_string(++n), text::Format("REF %s_NAME", {line.stem}),
                           text::Format("PAGEREF %s_PAGE", {line.stem})},
                          true, "");
  }
  return n;
}

void RemoveRow(xml::TXmlNode row) {
  if (row) row.ParentNode().RemoveChild(row);
}

TParcelCopies::TParcelCopies(TXmlReport& part, TXmlTable& tmpl, xml::TXmlNode separator)
    : part_(part), template_(tmpl), separator_(separator) {}

std::unique_ptr<TXmlTable> TParcelCopies::Next(std::string_view designation) {
  xml::TXmlNode parent = template_.xmlRoot.ParentNode();
  // The template still stands after the copies made so far, so inserting before it puts the
  // separator behind the previous copy; the first copy gets none.
  if (count_ > 0 && separator_) parent.InsertBefore(separator_.CloneNode(true), template_.xmlRoot);
  // The parcel's text goes into the clone, leaving the template's "%zu" in place for the next
  // call.
  xml::TXmlNode copy = parent.InsertBefore(template_.xmlRoot.CloneNode(true), template_.xmlRoot);
  part_.InsertXMLParam(copy, "%zu", designation, "");
  ++count_;
  template_.IsTemplate = true;
  return std::make_unique<TXmlTable>(copy);
}

}  // namespace zemdesk::reports
