// Every template the program folder ships, read as an office program lays it out: a row whose
// cells and spans fall short of its table's grid leaves the rest of the row empty (a heading over
// the left half of its table), one that overruns it pushes cells past the table's edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"

namespace zemdesk::xml {
namespace {

namespace fsys = std::filesystem;
using Texts = std::vector<std::string>;

int IntAttribute(const TXmlNode& node, int fallback) {
  return node ? std::stoi(node.GetAttribute("w:val")) : fallback;
}

// The grid columns a row takes: its cells with their spans and the columns left out before and
// after them.
int RowColumns(const TXmlNode& row) {
  int columns = IntAttribute(row.SelectSingleNode("w:trPr/w:gridBefore"), 0) +
                IntAttribute(row.SelectSingleNode("w:trPr/w:gridAfter"), 0);
  const TXmlNodeList cells = row.SelectNodes("w:tc");
  for (int i = 0; i < cells.Length(); ++i) columns += IntAttribute(cells.Item(i).SelectSingleNode("w:tcPr/w:gridSpan"), 1);
  return columns;
}

// "table T row R covers C of G" for every row of `file` whose columns differ from its grid's;
// tables are counted in document order, header tables and nested ones among them.
Texts RowsOffTheirGrid(const fsys::path& file) {
  TXmlDocument doc;
  if (!doc.Load(file.string())) return {"does not load: " + doc.ParseError()};
  Texts faults;
  const TXmlNodeList tables = doc.SelectNodes("//w:tbl");
  for (int t = 0; t < tables.Length(); ++t) {
    const int grid = tables.Item(t).SelectNodes("w:tblGrid/w:gridCol").Length();
    const TXmlNodeList rows = tables.Item(t).SelectNodes("w:tr");
    for (int r = 0; r < rows.Length(); ++r) {
      const int columns = RowColumns(rows.Item(r));
      if (columns == grid) continue;
      faults.push_back("table " + std::to_string(t) + " row " + std::to_string(r) + " covers " +
                       std::to_string(columns) + " of " + std::to_string(grid));
    }
  }
  return faults;
}

TEST(ShippedTemplates, EveryRowCoversItsTablesGrid) {
  const fsys::path reports = fsys::path(ZEMDESK_PROGRAM_DIR) / "Отчеты";
  int checked = 0;
  for (const fsys::directory_entry& entry : fsys::recursive_directory_iterator(reports)) {
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(fsys::relative(entry.path(), reports).string());
    EXPECT_EQ(RowsOffTheirGrid(entry.path()), Texts{});
    ++checked;
  }
  // The folder is the build's copy: an empty one would pass without checking anything.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zemdesk::xml
