// The boundary plan's section templates hold what their builders rely on: every placeholder a
// whole text, the tables in their order, the prototype rows with as many texts as a row takes and
// the marker rows whose marker is their first text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/xml_report.h"

namespace zemdesk::reports {
namespace {

using Names = std::vector<std::string>;

// ZEMDESK_PROGRAM_DIR must be defined by the build as a string literal; a slash is added after it,
// and name carries its own extension.
std::string TemplatePath(const std::string& name) {
  return std::string(ZEMDESK_PROGRAM_DIR) + "/Отчеты/Межевой план/" + name;
}

// Counts text elements at any depth, not cells: a cell whose text is split over two runs adds two,
// and an empty cell adds none.
int Texts(xml::TXmlNode node) { return node.SelectNodes(".//w:t").Length(); }

// fromEnd counts from 1, so in a table of five rows 1 gives Item(4), the last row, and 2 gives
// Item(3). Only the table's direct rows count, so a nested table does not shift the result. The
// table must have at least fromEnd rows, or the index goes negative.
xml::TXmlNode Row(xml::TXmlNode table, int fromEnd) {
  const xml::TXmlNodeList rows = table.SelectNodes("w:tr");
  return rows.Item(rows.Length() - fromEnd);
}

struct TTemplateCase {
  const char* file;
  int tables;
  // Compared as a set, so order and repeats in the template do not matter; texts listed in markers
  // are added to it and need not be repeated here.
  Names placeholders;
  // Texts of the last and the second-to-last row of each table the builder fills (0: not checked).
  std::vector<std::pair<int, int>> rowTexts;
  Names markers;  // rows found by their text, which must be the row's first text
};

TEST(PlanTemplates, EachTemplateHoldsWhatItsBuilderFills) {
  const TTemplateCase cases[] = {
      {"01 - Общие сведения о кадастровых работах.xml",
       1,
       {"%built_date", "%cause", "%cust_fl", "%cust_fl_snils", "%cust_fl_ogrnip", "%cust_fl_inn", "%cust_fl_doc",
        "%cust_org", "%cust_org_ogrn", "%cust_org_inn", "%cust_org_foreign", "%cust_country", "%cad_fio",
        "%cad_ogrnip", "%cad_sro_no", "%cad_sro", "%cad_snils", "%cad_phone", "%cad_addr", "%cad_email",
        "%cad_sro_date", "%cad_org", "%dog_type", "%dog_no", "%dog_date"},
       {},
       {}},
      {"03 - Сведения о пунктах геодезической сети и средствах измерений.xml",
       2,
       {"%geo_date"},
       {{9, 0}, {4, 0}},
       {}},
      {"04 - Сведения об образуемых земельных участках.xml",
       5,
       {"%zu", "%coordsys", "%zu_zone", "%zu_addr", "%zu_location", "%zu_loc_other", "%zu_cat", "%zu_isp",
        "%zu_sq_min", "%zu_sq_max", "%zu_other", "%zu_num_usl", "%zu_num_pm", "%zu_num_reestr", "%zu_ext_info",
        "%zu_sq", "%formula", "%zu_obj", "%zu_prev", "%zu_access"},
       {{0, 0}, {6, 1}, {4, 1}, {5, 0}},
       {"%zu_sq_cnt", "%formula_cnt", "%zu_access_cnt"}},
      {"05 - Сведения об измененных земельных участках.xml",
       1,
       {"%zu", "%zu_delentry", "%zu_cngentry", "%zu_other", "%zu_obj", "%zu_access"},
       {},
       {"%zu_access_cnt"}},
      {"06 - Сведения об уточняемых земельных участках.xml",
       4,
       {"%zu", "%coordsys", "%zu_sq", "%formula", "%zu_sq_cad", "%zu_sq_dev", "%zu_sq_min", "%zu_sq_max",
        "%zu_other", "%zu_obj", "%zu_access"},
       {{0, 0}, {8, 1}, {4, 1}},
       {"%zu_sq_cnt", "%formula_cnt", "%zu_access_cnt"}},
      {"07 - Сведения о частях земельного участка.xml",
       5,
       {"%zu", "%cu", "%coordsys"},
       {{0, 0}, {6, 1}, {0, 0}, {8, 1}, {5, 0}},
       {}},
      {"08 - Заключение кадастрового инженера.xml", 1, {}, {}, {}},
      {"10 - Абрисы узловых точек.xml", 1, {"%point"}, {}, {}},
      {"11 - Акт согласования.xml", 4, {"%cad_fio", "%zu", "%zu_sq"}, {{7, 0}}, {}},
  };
  for (const TTemplateCase& c : cases) {
    SCOPED_TRACE(c.file);
    // Starts true so that the assertion below holds only once the constructor has cleared it.
    bool noBody = true;
    TXmlReport part(TemplatePath(c.file), noBody);
    ASSERT_FALSE(noBody);
    // Direct children of the body only: the page header's table, checked at the end of the loop,
    // sits deeper and does not shift the indexes used with rowTexts.
    const xml::TXmlNodeList tables = part.Body.SelectNodes("w:tbl");
    // A minimum, so further tables are allowed. It is fatal because the row checks below index
    // into this list.
    ASSERT_GE(tables.Length(), c.tables);

    std::set<std::string> known(c.placeholders.begin(), c.placeholders.end());
    known.insert(c.markers.begin(), c.markers.end());
    std::set<std::string> found;
    // Picks up a text with a percent sign anywhere in it. If an edit splits %zu_sq into the runs
    // "%zu_" and "sq", the first piece is found here and fails as unknown.
    const xml::TXmlNodeList texts = part.Body.SelectNodes(".//w:t[contains(., '%')]");
    for (int i = 0; i < texts.Length(); ++i) {
      const std::string t = texts.Item(i).Text();
      EXPECT_TRUE(known.count(t)) << "not a whole placeholder: " << t;
      found.insert(t);
    }
    // Adds the opposite direction to the check in the loop: a placeholder or marker that is listed
    // but gone from the template fails here.
    EXPECT_EQ(found, known);

    for (size_t i = 0; i < c.rowTexts.size(); ++i) {
      // For the fourth template the second pair is {6, 1}: the last row of table 2 must hold six
      // texts and the row above it one.
      const auto [last, before] = c.rowTexts[i];
      if (last) {
        EXPECT_EQ(Texts(Row(tables.Item(static_cast<int>(i)), 1)), last) << "table " << i + 1;
      }
      if (before) {
        EXPECT_EQ(Texts(Row(tables.Item(static_cast<int>(i)), 2)), before) << "table " << i + 1;
      }
    }
    for (const std::string& marker : c.markers) {
      // The predicate is true when any text of the row equals the whole marker, so the marker
      // could still stand in a later cell; the comparison after it pins it to the first text. The
      // marker goes between single quotes and must not contain one.
      const xml::TXmlNode row = part.Body.SelectSingleNode(".//w:tr[.//w:t = '" + marker + "']");
      ASSERT_TRUE(row) << marker;
      EXPECT_EQ(row.SelectSingleNode(".//w:t").Text(), marker);
    }
    EXPECT_TRUE(part.Body.SelectSingleNode("w:p/w:pPr/w:sectPr/w:hdr/w:tbl/w:tr")) << "the page header's table";
  }
}

TEST(PlanTemplates, TheConclusionAndOutlineTablesEndWithTheirModelRows) {
  bool noBody = true;
  TXmlReport conclusion(TemplatePath("08 - Заключение кадастрового инженера.xml"), noBody);
  ASSERT_FALSE(noBody);
  // The XPath index w:tc[1] counts from one and means the first cell, while Item counts from zero.
  const xml::TXmlNodeList paragraphs = Row(conclusion.Body.SelectSingleNode("w:tbl"), 1).SelectNodes("w:tc[1]/w:p");
  ASSERT_GT(paragraphs.Length(), 0);
  EXPECT_TRUE(paragraphs.Item(paragraphs.Length() - 1).SelectSingleNode(".//w:t")) << "the model paragraph's run";

  TXmlReport outlines(TemplatePath("10 - Абрисы узловых точек.xml"), noBody);
  ASSERT_FALSE(noBody);
  const xml::TXmlNode table = outlines.Body.SelectSingleNode("w:tbl");
  // Paragraphs are gathered across all cells of the row above the last, and the last row must hold
  // the same number, two.
  const xml::TXmlNodeList labels = Row(table, 2).SelectNodes("w:tc/w:p");
  ASSERT_EQ(labels.Length(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(labels.Item(i).SelectSingleNode(".//w:t").Text(), "%point");
  EXPECT_EQ(Row(table, 1).SelectNodes("w:tc/w:p").Length(), 2);
}

TEST(PlanTemplates, TheActsRecordRowFollowsItsNoAgreementRow) {
  bool noBody = true;
  TXmlReport act(TemplatePath("11 - Акт согласования.xml"), noBody);
  ASSERT_FALSE(noBody);
  const xml::TXmlNode records = act.Body.SelectSingleNode("w:tbl");
  // The first three cells take one paragraph per border part, each from one run.
  const xml::TXmlNodeList paragraphs = Row(records, 1).SelectNodes(".//w:p");
  // Fatal, since the loop below reads the first three paragraphs by index.
  ASSERT_GE(paragraphs.Length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(paragraphs.Item(i).SelectNodes("w:r").Length(), 1) << i;
  EXPECT_EQ(Row(records, 2).SelectSingleNode(".//w:t").Text(), "Согласование не требуется");
  // With the text compared just above, this makes that sentence the row's whole text, held in a
  // single element.
  EXPECT_EQ(Texts(Row(records, 2)), 1);
}

}  // namespace
}  // namespace zemdesk::reports
