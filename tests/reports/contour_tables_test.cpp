#include "reports/contour_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {
namespace {

using zdtest::Row;

// A row Word repeats on every page of its table.
std::string HeadingRow(const std::string& text) {
  return "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr><w:tc>" + zdtest::Para(text) + "</w:tc></w:tr>";
}

std::string Table(const std::string& rows) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"5000\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"5000\"/></w:tblGrid>" + rows +
         "</w:tbl>";
}

// The body as a reader meets it: "T(...)" for a table with its rows' texts ("^" before a heading
// row), "P" for a paragraph with its text after a colon when it has one.
std::string Outline(const TXmlReport& doc) {
  std::string out;
  const xml::TXmlNodeList children = doc.Body.SelectNodes("*");
  for (int i = 0; i < children.Length(); ++i) {
    const xml::TXmlNode child = children.Item(i);
    if (!out.empty()) out += " ";
    if (child.NodeName() == "w:p") {
      const std::string text = zdtest::Texts(child);
      out += text.empty() ? "P" : "P:" + text;
      continue;
    }
    std::string rows;
    const xml::TXmlNodeList trs = child.SelectNodes("w:tr");
    for (int r = 0; r < trs.Length(); ++r) {
      rows += (r ? " " : "") + std::string(trs.Item(r).SelectSingleNode("w:trPr/w:tblHeader") ? "^" : "") +
              zdtest::Texts(trs.Item(r));
    }
    const bool laidOut = child.SelectSingleNode("w:tblPr") && child.SelectSingleNode("w:tblGrid");
    out += (laidOut ? "T(" : "T-without-layout(") + rows + ")";
  }
  return out;
}

// Each contour's rows go into a table of their own that repeats the table's heading rows and the
// contour's opening row; the tables keep the document's order, parted by an empty paragraph.
TEST(ContourTablesTest, EachContourStandsInATableThatRepeatsItsOpeningRow) {
  const std::string plain = Row({"C1"}), kept = "<w:tr><w:trPr><w:cantSplit/></w:trPr><w:tc>" +
                                                  zdtest::Para("C2") + "</w:tc></w:tr>";
  const struct {
    const char* name;
    std::string rows;
    std::vector<std::string> contours;  // the rows that open a contour, by text
    const char* outline;
  } cases[] = {
      {"contours from the first row", HeadingRow("h") + plain + Row({"a"}) + Row({"b"}) + kept + Row({"c"}) +
                                          Row({"C3"}) + Row({"d"}),
       {"C1", "C2", "C3"}, "T(^h ^C1 a b) P T(^h ^C2 c) P T(^h ^C3 d) P:after"},
      {"rows above the first contour", HeadingRow("h") + Row({"x"}) + plain + Row({"a"}) + kept + Row({"b"}),
       {"C1", "C2"}, "T(^h x) P T(^h ^C1 a) P T(^h ^C2 b) P:after"},
      {"one contour", HeadingRow("h") + plain + Row({"a"}), {"C1"}, "T(^h ^C1 a) P:after"},
      {"no contour", HeadingRow("h") + Row({"a"}) + Row({"b"}), {}, "T(^h a b) P:after"},
      {"a table without heading rows", plain + Row({"a"}) + kept + Row({"b"}), {"C1", "C2"},
       "T(^C1 a) P T(^C2 b) P:after"},
  };
  zdtest::TTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = zdtest::LoadWordBody(folder, Table(c.rows) + zdtest::Para("after"));
    const xml::TXmlNode table = doc->Body.SelectSingleNode("w:tbl");
    std::vector<xml::TXmlNode> opening;
    for (const std::string& text : c.contours) {
      opening.push_back(table.SelectSingleNode("w:tr[.//w:t = '" + text + "']"));
    }
    SetContoursApart(*doc, table, opening);
    EXPECT_EQ(Outline(*doc), c.outline);
  }
}

}  // namespace
}  // namespace zemdesk::reports
