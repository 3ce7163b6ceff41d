// What the sections of a document built from templates share: a section template's body tables,
// the pair of bookmarks the contents refers to and the per-parcel copies of a template table.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "reports/xml_report.h"

namespace zemdesk::reports {

// Body table `index` (from 0) of a section; an error when the template has fewer.
xml::TXmlNode BodyTable(const TXmlReport& part, int index);

// The section's bookmarks: `name` + "_NAME" around the last row of its page header's table
// (none when `name` is empty) and `page` + "_PAGE" around the first run of `table`'s cells; each
// only where the template has that place.
void MarkSection(TXmlReport& part, xml::TXmlNode table, std::string_view name, std::string_view page);

// One line of a document's contents: the stem of the bookmarks its section sets (see MarkSection)
// and whether the document holds that section.
struct TContentLine {
  bool held;
  const char* stem;
};

// The contents' rows of the sections the document holds, each before `table`'s template row and
// numbered from 1: a reference to the section's name and one to its first page. A section the
// document leaves out gets no row, since a reference to it would find nothing. Returns how many.
int InsertContentLines(TXmlReport& part, const TXmlTable& table, const std::vector<TContentLine>& lines);

// Removes a row (a prototype row, say) from its table; nothing when unassigned.
void RemoveRow(xml::TXmlNode row);

// The copies of a per-parcel template table, one per parcel, standing before the template in
// parcel order; later copies are preceded by a copy of the separator paragraph. Each copy keeps
// the template's heading rows, so that every page of every parcel's table opens with the column
// headings and the parcel. The template leaves the document once a copy was made.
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

}  // namespace zemdesk::reports
