// Every template the program folder ships, read as an office program lays it out: a row whose
// cells and spans fall short of its table's grid leaves the rest of the row empty (a heading over
// the left half of its table), one that overruns it pushes cells past the table's edge; a table
// that runs on to the next page repeats its heading rows there only when they are marked so, and
// splits a row between two pages unless the row is marked whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

// Whether the row's properties hold the flag ("w:cantSplit", "w:tblHeader").
bool RowHas(const TXmlNode& row, const std::string& flag) { return static_cast<bool>(row.SelectSingleNode("w:trPr/" + flag)); }

// The page flags of each table of `file`, in document order, joined with ", ": "H<n>" for the n
// rows it begins with that repeat on each page, "whole" when every row is kept whole ("some
// whole" when only some are), "-" for a table with neither.
std::string PageFlags(const fsys::path& file) {
  TXmlDocument doc;
  if (!doc.Load(file.string())) return "does not load: " + doc.ParseError();
  std::string flags;
  const TXmlNodeList tables = doc.SelectNodes("//w:tbl");
  for (int t = 0; t < tables.Length(); ++t) {
    const TXmlNodeList rows = tables.Item(t).SelectNodes("w:tr");
    int heading = 0;
    while (heading < rows.Length() && RowHas(rows.Item(heading), "w:tblHeader")) ++heading;
    int whole = 0;
    for (int r = 0; r < rows.Length(); ++r) whole += RowHas(rows.Item(r), "w:cantSplit") ? 1 : 0;
    std::string table = heading > 0 ? "H" + std::to_string(heading) : "";
    if (whole > 0) table += std::string(table.empty() ? "" : " ") + (whole == rows.Length() ? "whole" : "some whole");
    flags += (t > 0 ? ", " : "") + (table.empty() ? "-" : table);
  }
  return flags;
}

// Every table that lists what a project holds (points, parcels, parts, documents, legend signs)
// may run on to another page: there it repeats its heading rows, and none of its rows is split.
// A title block, a signature block or a page's frame stays as it is. A template the list does not
// know fails too: its tables are to be looked at and listed.
TEST(ShippedTemplates, ContinuedTablesRepeatTheirHeadingsAndKeepRowsWhole) {
  const std::map<std::string, std::string> expected = {
      {"Карта (план)/01 - Титульный.xml", "-, -, -, -, -, -, -"},
      {"Карта (план)/02 - Содержание.xml", "H1 whole, -"},
      {"Карта (план)/03 - Основания для проведения землеустроительных работ и исходные данные.xml", "H2 whole, -"},
      {"Карта (план)/04 - Сведения об объекте землеустройства.xml", "H1 whole, -"},
      {"Карта (план)/05 - Сведения о местоположении границ объекта землеустройства.xml", "H2 whole, H2 whole, H2 whole, -"},
      {"Карта (план)/05 - Сведения о местоположении измененных (уточненных) границ объекта землеустройства.xml", "H3 whole, H3 whole, H2 whole, -"},
      {"Карта (план)/06 - Графический раздел (без подписи).xml", "whole, H1 whole, -"},
      {"Карта (план)/06 - Графический раздел (условные знаки).xml", "H1 whole, -"},
      {"Карта (план)/06 - Графический раздел.xml", "whole, H1 whole, whole, -"},
      {"Межевой план/00 - Чистый лист.xml", ""},
      {"Межевой план/01 - Общие сведения о кадастровых работах.xml", "H1 whole, -"},
      {"Межевой план/02 - Исходные данные.xml", "H2 whole, -"},
      {"Межевой план/03 - Сведения о пунктах геодезической сети и средствах измерений.xml", "H3 whole, H2 whole, -"},
      {"Межевой план/04 - Сведения об образуемых земельных участках.xml", "-, H4 whole, H2 whole, H2 whole, H2 whole, -"},
      {"Межевой план/05 - Сведения об измененных земельных участках.xml", "H3 whole, -"},
      {"Межевой план/06 - Сведения об уточняемых земельных участках.xml", "-, H5 whole, H3 whole, H2 whole, -"},
      {"Межевой план/07 - Сведения о частях земельного участка.xml", "-, H4 whole, -, H5 whole, H3 whole, -"},
      {"Межевой план/08 - Заключение кадастрового инженера.xml", "-, -"},
      {"Межевой план/09 - Графический раздел (условные знаки).xml", "H1 whole, -"},
      {"Межевой план/09 - Графический раздел.xml", "-, H1 whole, -"},
      {"Межевой план/10 - Абрисы узловых точек.xml", "-, -"},
      {"Межевой план/11 - Акт согласования.xml", "H4 whole, -, -, -, -"},
      {"Общие/Акт о сдаче межевых знаков.xml", "H2 whole"},
      {"Общие/Каталог координат общий.xml", "H2 whole"},
      {"Общие/Каталог координат.xml", "H2 whole, whole"},
      {"Общие/Протокол образования ЗУ.xml", "H1 whole, H1 whole, H1 whole"},
      {"Общие/Согласие.xml", ""},
      {"Общие/Схема объекта землеустройства (без подписи).xml", "whole, H1 whole, -"},
      {"Общие/Схема объекта землеустройства.xml", "whole, H1 whole, whole, -"},
      {"Общие/Схема расположения на КПТ.xml", "H4 whole, whole"},
      {"Общие/Чистый лист.xml", ""},
      {"Описание местоположения/00 - Чистый лист.xml", ""},
      {"Описание местоположения/01 - Сведения об объекте.xml", "H1 whole, -"},
      {"Описание местоположения/02 - Сведения о местоположении границ объекта.xml", "H2 whole, H2 whole, -"},
      {"Описание местоположения/03 - Сведения о местоположении измененных (уточненных) границ объекта.xml", "H3 whole, H3 whole, -"},
      {"Описание местоположения/04 - План границ объекта (без подписи).xml", "whole, H1 whole, -"},
      {"Описание местоположения/04 - План границ объекта (условные знаки).xml", "H1 whole, -"},
      {"Описание местоположения/04 - План границ объекта.xml", "whole, H1 whole, whole, -"},
      {"Описание местоположения/05 - Описание прохождения.xml", "H1 whole, -"},
      {"Проект межевания территории/01 - Графический раздел.xml", "-, -, -"},
      {"Проект межевания территории/02 - Графический раздел.xml", "-, -, -"},
      {"Проект межевания/01 - Титульный.xml", "-"},
      {"Проект межевания/02 - Содержание.xml", "H1 whole, -"},
      {"Проект межевания/03 - Пояснительная записка.xml", "-, -"},
      {"Проект межевания/04 - Исходные данные.xml", "H2 whole, -"},
      {"Проект межевания/06 - Сведения об образуемых земельных участках.xml", "H2 whole, H2 whole, H2 whole, -"},
      {"Проект межевания/07 - Сведения об измененных земельных участках.xml", "H2 whole, H2 whole, H2 whole, -"},
      {"Проект межевания/08 - Сведения об обеспечении доступа к образуемым или измененным земельным участкам.xml", "H1 whole, -"},
      {"Проект межевания/09 - Графический раздел.xml", "whole, H1 whole, -"},
      {"Проект межевания/10 - Графический раздел (условные знаки).xml", "H1 whole, -"},
  };
  const fsys::path reports = fsys::path(ZEMDESK_PROGRAM_DIR) / "Отчеты";
  std::map<std::string, std::string> found;
  for (const fsys::directory_entry& entry : fsys::recursive_directory_iterator(reports)) {
    if (entry.path().extension() == ".xml") found[fsys::relative(entry.path(), reports).generic_string()] = PageFlags(entry.path());
  }
  for (const auto& [name, flags] : expected) {
    const auto it = found.find(name);
    if (it == found.end()) {
      ADD_FAILURE() << name << " is not shipped";
      continue;
    }
    EXPECT_EQ(it->second, flags) << name;
  }
  for (const auto& [name, flags] : found) EXPECT_TRUE(expected.count(name)) << name << " is not listed: " << flags;
}

}  // namespace
}  // namespace zemdesk::xml
