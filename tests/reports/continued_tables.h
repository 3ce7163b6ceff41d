// Every table and picture of a document read across its printed pages, as a reader holding one
// loose page reads them: a page that continues a table opens with the table's heading rows (the
// column headings, and the parcel, part or object the table belongs to), a page that prints a
// contour's rows names the contour, and a page that shows a picture of a parcel names the parcel. The Word document says which rows are headings (Word
// repeats them on each page); its PDF copy shows on which pages each table's rows were printed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"
#include "printed_documents.h"
#include "support/word_tables.h"

namespace zdtest {

// A kind of table that belongs to one parcel, part or object: a text of its headings that tells
// the kind, and what names the owner among its repeated heading rows.
struct TOwnedTable {
  const char* heading;
  const char* owner;  // a regular expression
};

// What a document's tables and pictures must name: its kinds of owned tables, and what names the
// parcel on each page that shows a picture (empty when its pictures are of the whole document).
struct TPageNames {
  std::vector<TOwnedTable> tables;
  const char* pictureOwner = "";
};

// A table of a Word document: its repeated heading rows' text and its other rows, each row as
// its cells' texts joined with blanks.
struct TPrintedTable {
  std::string heading;
  Texts rows;
};

inline std::vector<TPrintedTable> BodyTables(const zemdesk::xml::TXmlDocument& word) {
  std::vector<TPrintedTable> tables;
  const zemdesk::xml::TXmlNodeList found =
      word.DocumentElement().SelectNodes("//w:body//w:tbl[not(ancestor::w:hdr) and not(ancestor::w:ftr)]");
  for (int t = 0; t < found.Length(); ++t) {
    TPrintedTable table;
    const zemdesk::xml::TXmlNodeList rows = found.Item(t).SelectNodes("w:tr");
    bool heading = true;  // Word repeats only the heading rows the table opens with
    for (int r = 0; r < rows.Length(); ++r) {
      std::string text;
      for (const std::string& cell : RowCells(rows.Item(r), " ")) text += " " + cell;
      heading = heading && static_cast<bool>(rows.Item(r).SelectSingleNode("w:trPr/w:tblHeader"));
      if (heading) {
        table.heading += Squeezed(text) + "\n";
      } else {
        table.rows.push_back(Squeezed(text));
      }
    }
    tables.push_back(table);
  }
  return tables;
}

// Whether a row holds a measured value (a coordinate, a length, an area with decimals).
inline bool HoldsANumber(const std::string& row) { return std::regex_search(row, std::regex(R"(\d\.\d)")); }

// Whether a row's text tells its page: values of several cells found nowhere else in the document.
inline bool TellsItsPage(const std::string& row, const std::map<std::string, int>& rowCounts) {
  return rowCounts.at(row) == 1 && std::count(row.begin(), row.end(), ' ') >= 2 && HoldsANumber(row);
}

// The pages (from 0) on which a line holds the row.
inline std::set<size_t> PagesOfRow(const std::vector<Texts>& pageLines, const std::string& row) {
  std::set<size_t> pages;
  for (size_t p = 0; p < pageLines.size(); ++p) {
    for (const std::string& line : pageLines[p]) {
      if (line.find(row) != std::string::npos) pages.insert(p);
    }
  }
  return pages;
}

// The tables of an owned kind whose repeated heading rows lack the column headings or the owner.
inline Texts OwnerFaults(const std::vector<TPrintedTable>& tables, const std::vector<TOwnedTable>& kinds) {
  Texts faults;
  for (const TPrintedTable& table : tables) {
    // A table of dashes lists nobody's rows.
    if (std::none_of(table.rows.begin(), table.rows.end(), [](const std::string& r) { return HoldsANumber(r); })) {
      continue;
    }
    std::string first = table.heading;
    for (size_t r = 0; r < std::min<size_t>(3, table.rows.size()); ++r) first += table.rows[r] + "\n";
    // A table of a kind is told by its column headings among its first rows, or, when it lost
    // them, by heading rows that hold the owner alone.
    const bool headed = std::any_of(kinds.begin(), kinds.end(),
                                    [&](const TOwnedTable& owned) { return first.find(owned.heading) != std::string::npos; });
    for (const TOwnedTable& owned : kinds) {
      const std::regex owner(owned.owner);
      if (headed ? first.find(owned.heading) == std::string::npos : !std::regex_search(table.heading, owner)) continue;
      if (table.heading.find(owned.heading) == std::string::npos || !std::regex_search(table.heading, owner)) {
        faults.push_back("a table of \"" + std::string(owned.heading) + "\" repeats as its heading only:\n" +
                         table.heading);
      }
    }
  }
  return faults;
}

// What tells on which pages a table's row is printed: the lines of each page, and how many rows
// of the document's tables read as each row does.
struct TPrintedRows {
  std::vector<Texts> pageLines;
  std::map<std::string, int> rowCounts;
};

inline TPrintedRows PrintedRows(const std::vector<TPrintedTable>& tables, const std::vector<TPage>& pages) {
  TPrintedRows printed;
  for (const TPage& page : pages) printed.pageLines.push_back(Lines(page.text));
  for (const TPrintedTable& table : tables) {
    for (const std::string& row : table.rows) ++printed.rowCounts[row];
  }
  return printed;
}

// The pages that go on with a table without showing its heading rows: a table's pages are those
// between the first and the last that print one of its rows.
inline Texts ContinuedPageFaults(const std::vector<TPrintedTable>& tables, const std::vector<TPage>& pages) {
  const auto [pageLines, rowCounts] = PrintedRows(tables, pages);
  Texts faults;
  for (const TPrintedTable& table : tables) {
    std::set<size_t> on;
    for (const std::string& row : table.rows) {
      if (TellsItsPage(row, rowCounts)) on.merge(PagesOfRow(pageLines, row));
    }
    if (on.size() < 2) continue;
    for (size_t p = *on.begin() + 1; p <= *on.rbegin(); ++p) {
      const std::string page = "page " + std::to_string(p + 1) + " continues \"" + table.rows.front() + "\"";
      if (table.heading.empty()) {
        faults.push_back(page + " without a heading");
      } else if (!HoldsEveryWord(pages[p].text, table.heading)) {
        faults.push_back(page + " without its heading:\n" + table.heading);
      }
    }
  }
  return faults;
}

// A row that opens a contour's rows of a parcel of several ends with the contour's designation:
// "26:05:060402:ЗУ3(2)", "Контур 26:05:060402:ЗУ3(2)".
inline const std::regex& ContourOpening() {
  static const std::regex kOpening(R"((\S+\(\d+\))$)");
  return kOpening;
}

// The pages that print a row of a contour of a parcel of several without naming the contour (the
// contour of a row is the one the nearest opening row above it names, among the table's heading
// rows or its other rows), and the tables whose heading rows name more than one contour.
inline Texts ContourFaults(const std::vector<TPrintedTable>& tables, const std::vector<TPage>& pages) {
  const auto [pageLines, rowCounts] = PrintedRows(tables, pages);
  std::set<std::pair<size_t, std::string>> unnamed;  // page, contour
  Texts faults;
  for (const TPrintedTable& table : tables) {
    std::string contour;
    std::smatch m;
    for (const std::string& line : Lines(table.heading)) {
      if (!std::regex_search(line, m, ContourOpening())) continue;
      if (!contour.empty()) faults.push_back("a table repeats " + contour + " and " + m[1].str() + " as its heading");
      contour = m[1];
    }
    for (const std::string& row : table.rows) {
      if (std::regex_search(row, m, ContourOpening())) {
        contour = m[1];
        continue;
      }
      if (contour.empty() || !TellsItsPage(row, rowCounts)) continue;
      for (size_t p : PagesOfRow(pageLines, row)) {
        if (pages[p].text.find(contour) == std::string::npos) unnamed.insert({p, contour});
      }
    }
  }
  for (const auto& [page, contour] : unnamed) {
    faults.push_back("page " + std::to_string(page + 1) + " prints rows of " + contour + " without naming it");
  }
  return faults;
}

// The pages that print nothing but the lines the page before opens with (its running header) and
// no picture: what did not fit at the foot of that page, alone on a page of its own.
inline Texts HeaderOnlyPages(const std::vector<TPage>& pages, const std::map<int, int>& pictures) {
  Texts faults;
  for (size_t i = 1; i < pages.size(); ++i) {
    const Texts lines = Lines(pages[i].text), before = Lines(pages[i - 1].text);
    if (pictures.count(static_cast<int>(i) + 1) || lines.size() >= before.size() ||
        !std::equal(lines.begin(), lines.end(), before.begin())) {
      continue;
    }
    faults.push_back("page " + std::to_string(i + 1) + " prints nothing but its running header");
  }
  return faults;
}

// What a reader of the document misses, each fault a line naming the table or the page.
inline Texts PageFaults(const std::string& wordFile, const std::string& pdf, const TPageNames& names) {
  zemdesk::xml::TXmlDocument word;
  if (!word.Load(wordFile)) return {"the Word document cannot be read"};
  const std::vector<TPrintedTable> tables = BodyTables(word);
  const std::vector<TPage> pages = Pages(pdf);
  Texts faults = OwnerFaults(tables, names.tables);
  const Texts continued = ContinuedPageFaults(tables, pages);
  faults.insert(faults.end(), continued.begin(), continued.end());
  const Texts contours = ContourFaults(tables, pages);
  faults.insert(faults.end(), contours.begin(), contours.end());
  const std::map<int, int> pictures = PicturesByPage(pdf);
  const Texts headerOnly = HeaderOnlyPages(pages, pictures);
  faults.insert(faults.end(), headerOnly.begin(), headerOnly.end());
  if (!*names.pictureOwner) return faults;
  for (const auto& [page, count] : pictures) {
    if (!std::regex_search(pages.at(page - 1).text, std::regex(names.pictureOwner))) {
      faults.push_back("page " + std::to_string(page) + " shows a picture and names no parcel");
    }
  }
  return faults;
}

// What names the owner of each kind of table and picture in the documents the system makes.
inline const std::map<std::string, TPageNames>& DocumentPageNames() {
  static const char* const kParcel = R"(Земельный участок \S+)";
  // The boundary plan names the parcel after the title of each of its tables.
  static const char* const kPlanParcel = R"(участ\S+ \d+:\d+:\d+:\S+)";
  static const char* const kPart = R"(Часть N \d+)";
  static const std::map<std::string, TPageNames> kNames = {
      {"catalogue", {{{"Обозначение точки", kParcel}}, R"((Земельный участок|земельного участка) \d+:\d+:\d+:\S+)"}},
      {"act", {{{"Обозначение точки", kParcel}}}},
      {"land-survey project",
       {{{"Обозначение характерной точки", kParcel}, {"Обозначение части", R"(Части земельного участка \S+)"}}}},
      {"boundary plan",
       {{{"1. Сведения о характерных точках границы образуемого", kPlanParcel},
         {"2. Сведения о частях границ образуемых", kPlanParcel},
         {"3. Сведения о земельных участках, посредством", kPlanParcel},
         {"4. Общие сведения об образуемых", kPlanParcel},
         {"Сведения об измененных земельных участках и их частях", kPlanParcel},
         {"1. Сведения о характерных точках границы уточняемого", kPlanParcel},
         {"2. Сведения о частях границ уточняемого", kPlanParcel},
         {"3. Общие сведения об уточняемом", kPlanParcel},
         {"1. Сведения о характерных точках границы части", kPlanParcel},
         {"1. Сведения о характерных точках границы уточняемой части", kPlanParcel},
         {"2. Общие сведения о частях земельного участка", kPlanParcel}}}},
      {"map-plan", {{{"Сведения о характерных точках частей границ", kPart}, {"Сведения о частях границ", kPart}}}},
      {"location description", {{{"Сведения о характерных точках частей границ", kPart}}}},
      {"scheme on the plan",
       {{{"Обозначение характерных точек границ", R"((Условный|Кадастровый) номер земельного участка \S+)"}}}},
  };
  return kNames;
}

// Every document made, read through PageFaults with what its kind names.
inline void ExpectEveryPageNamesWhatItShows(const TMadeDocuments& made) {
  for (const auto& [kind, word] : made.words) {
    SCOPED_TRACE(kind);
    const auto names = DocumentPageNames().find(kind);
    const Texts faults = PageFaults(word, made.pdfs.at(kind), names == DocumentPageNames().end() ? TPageNames{} : names->second);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
  }
}

}  // namespace zdtest
