// The coordinate tables of a parcel and of a land-management object of 400 points each (the sample
// with them added by tools/big_project), which run over several pages: read in the Word document
// (its heading rows repeat, its rows stay whole) and page by page in the PDF copies made by the
// system's own route, as a reader holding one loose page reads them. The documents are made once,
// as the GIS scripts make them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "continued_tables.h"
#include "printed_documents.h"
#include "support/datasets.h"
#include "support/word_tables.h"

namespace {

namespace fsys = std::filesystem;
using zdtest::Texts;

// The parcel of many points the project adds after the sample's own.
constexpr const char* kDenseParcel = "26:05:060402:ЗУ3";

// The passages of the land-management object's boundary, in the list's order: one along each line
// of its outer ring of 400 points and two along its hole (points 401 to 404, in the region's part
// with the ring), then two along the polyline that is its second part (points 405 to 407). Each
// part's passages are read under its own part.
struct TDensePassage {
  int from, to, part;
};
std::vector<TDensePassage> DensePassages() {
  std::vector<TDensePassage> passages;
  for (int point = 1; point <= 400; ++point) passages.push_back({point, point % 400 + 1, 1});
  for (const TDensePassage& p : {TDensePassage{405, 406, 2}, {401, 402, 1}, {406, 407, 2}, {402, 403, 1}}) {
    passages.push_back(p);
  }
  return passages;
}

void AddDensePassages(const std::string& project) {
  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  int nn = 0;
  for (const TDensePassage& p : DensePassages()) {
    zdtest::ExecSql(con, "Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (:P0, :P1, :P2, :P3)",
                    {zemdesk::db::TValue(static_cast<int64_t>(++nn)), zemdesk::db::TValue(std::to_string(p.from)),
                     zemdesk::db::TValue(std::to_string(p.to)),
                     zemdesk::db::TValue("по меже " + std::to_string(p.from))});
  }
}

class LongTablesTest : public zdtest::TDocumentsMadeOnceTest<LongTablesTest> {
 protected:
  static void SetUpTestSuite() { MakeOnce("dense_quarter", zdtest::EveryDocument, AddDensePassages); }
};

// The rows of a table, each as its cells' texts joined with blanks.
Texts RowTexts(const zemdesk::xml::TXmlNode& table) {
  Texts rows;
  for (const zdtest::TDocRow& cells : zdtest::TableCells(table, " ")) {
    std::string row;
    for (const std::string& cell : cells) row += (row.empty() ? "" : " ") + cell;
    rows.push_back(row);
  }
  return rows;
}

// Whether the row's properties hold the flag ("w:cantSplit", "w:tblHeader").
bool RowHas(const zemdesk::xml::TXmlNode& row, const std::string& flag) {
  return static_cast<bool>(row.SelectSingleNode("w:trPr/" + flag));
}

// A continued table repeats its heading rows on every page and never splits a row between pages;
// a coordinate table of a parcel names the parcel on every page, in a heading row. Each case's
// table holds the rows of the 400 points: in the Word document, every table that holds them has
// its heading marked as repeated (with the column headings and the designation) and each row kept
// whole; in the PDF copy, every page that shows such rows shows the headings and the designation.
TEST_F(LongTablesTest, ContinuedTablesRepeatTheirHeadingAndDesignationAndKeepRowsWhole) {
  const struct {
    const char* kind;
    const char* heading;      // words of the column headings
    const char* designation;  // the parcel the table lists; none for the object the whole document is about
    const char* row;          // a row of one of the many points (numbered 100 and above), as its line reads
  } cases[] = {
      {"catalogue", "Обозначение точки Дирекционный угол", kDenseParcel,
       R"((^| )н[1-4]\d\d \d{6,7}(\.\d+)? \d{6,7}(\.\d+)? )"},
      {"act", "Обозначение точки Вид закрепления", kDenseParcel, R"((^| )н[1-4]\d\d \d{6,7}\.\d\d \d{6,7}\.\d\d )"},
      {"land-survey project", "Обозначение характерной точки Обозначение следующей точки Длина", kDenseParcel,
       R"((^| )н[1-4]\d\d н\d+ \d+\.\d\d )"},
      {"map-plan", "Обозначение характерных точек границ", "", R"(^[1-4]\d\d \d{6,7}\.\d\d \d{6,7}\.\d\d )"},
      {"location description", "Обозначение характерных точек границ", "",
       R"(^[1-4]\d\d \d{6,7}\.\d\d \d{6,7}\.\d\d )"},
      {"scheme on the plan", "Обозначение характерных точек границ", kDenseParcel,
       R"(^[1-4]\d\d \d{6,7}(\.\d+)? \d{6,7}(\.\d+)?$)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::regex row(c.row);
    ASSERT_TRUE(made_.words.count(c.kind)) << made_.logs[c.kind];
    zemdesk::xml::TXmlDocument word;
    ASSERT_TRUE(word.Load(made_.words[c.kind])) << made_.logs[c.kind];
    const zemdesk::xml::TXmlNodeList tables =
        word.DocumentElement().SelectNodes("//w:body//w:tbl[not(ancestor::w:hdr) and not(ancestor::w:ftr)]");
    int longTables = 0;
    for (int t = 0; t < tables.Length(); ++t) {
      const Texts texts = RowTexts(tables.Item(t));
      if (std::none_of(texts.begin(), texts.end(), [&](const std::string& r) { return std::regex_search(r, row); })) {
        continue;
      }
      ++longTables;
      const zemdesk::xml::TXmlNodeList rows = tables.Item(t).SelectNodes("w:tr");
      std::string heading;
      for (int r = 0; r < rows.Length() && RowHas(rows.Item(r), "w:tblHeader"); ++r) heading += texts[r] + "\n";
      EXPECT_TRUE(zdtest::HoldsEveryWord(heading, c.heading)) << "heading rows repeated: " << heading;
      EXPECT_NE(heading.find(c.designation), std::string::npos) << "heading rows repeated: " << heading;
      for (int r = 0; r < rows.Length(); ++r) {
        EXPECT_TRUE(RowHas(rows.Item(r), "w:cantSplit")) << "a row that may split: " << texts[r];
      }
    }
    EXPECT_GT(longTables, 0);

    ASSERT_TRUE(fsys::exists(made_.pdfs[c.kind])) << made_.logs["pdf"];
    int pages = 0;
    for (const zdtest::TPage& page : zdtest::Pages(made_.pdfs[c.kind])) {
      const Texts lines = zdtest::Lines(page.text);
      if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_search(l, row); })) {
        continue;
      }
      ++pages;
      SCOPED_TRACE("page " + std::to_string(pages) + " of the table");
      EXPECT_TRUE(zdtest::HoldsEveryWord(page.text, c.heading)) << page.text;
      EXPECT_NE(page.text.find(c.designation), std::string::npos) << page.text;
    }
    // 300 rows and more do not fit on one page.
    EXPECT_GE(pages, 3);
  }
}

// Every page of every document that goes on with a table opens with its heading and names the
// parcel, part or object the table lists; every page that shows a parcel's picture names the
// parcel.
TEST_F(LongTablesTest, EveryPageNamesTheTableItContinuesAndThePictureItShows) {
  zdtest::ExpectEveryPageNamesWhatItShows(made_);
}

// The map-plan's passages run over pages: each stands below the heading row of its own part, the
// nearest "Часть N" line above it on its printed page, whichever its place in the list.
TEST_F(LongTablesTest, TheMapPlanPrintsEachPassageUnderItsOwnPart) {
  ASSERT_TRUE(fsys::exists(made_.pdfs["map-plan"])) << made_.logs["map-plan"] << made_.logs["pdf"];
  std::map<int, int> partOf;
  for (const TDensePassage& p : DensePassages()) partOf[p.from] = p.part;
  const std::regex passage(R"(^(\d+) \d+ по меже (\d+)$)");
  const std::regex heading(R"(^Часть N (\d+)$)");
  int printed = 0;
  for (const zdtest::TPage& page : zdtest::Pages(made_.pdfs["map-plan"])) {
    int part = 0;
    for (const std::string& line : zdtest::Lines(page.text)) {
      std::smatch m;
      if (std::regex_match(line, m, heading)) part = std::stoi(m[1]);
      if (!std::regex_match(line, m, passage)) continue;
      ++printed;
      EXPECT_EQ(part, partOf.at(std::stoi(m[1]))) << line << "\n" << page.text;
    }
  }
  EXPECT_EQ(printed, static_cast<int>(DensePassages().size()));
}

}  // namespace
