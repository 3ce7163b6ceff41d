// "Отчет" of the map-plan window over a copy of the sample project: the map-plan with every
// section, the location description under the same name, and a cancel before the first section.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "land_management/map_plan_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "map_plan_report_fixture.h"
#include "support/dialogs.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

// The legend comes from the sample's own table.
TEST_F(MapPlanReportTest, TheMapPlanHoldsEverySectionWithTheMarksTheContentsRefersTo) {
  Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '1', '4', 'по меже')");
  OpenPlanWindow("Объекты землеустройства", "Объекты_земл, Объекты_земл_листы");
  EXPECT_TRUE(Report([](TfmKPDoc& form) { TickAll(*form.clbKP); }));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
  ASSERT_EQ(opened_, Rows{Document()});
  bool noBody = true;
  reports::TXmlReport doc(Document(), noBody);
  ASSERT_FALSE(noBody);
  zdtest::WriteAll(zdtest::PicturePath("map_plan_document.xml"), Saved());

  const xml::TXmlNodeList marks = doc.Body.SelectNodes(".//aml:annotation[@w:type='Word.Bookmark.Start']/@w:name");
  Rows names;
  for (int i = 0; i < marks.Length(); ++i) names.push_back(marks.Item(i).Text());
  for (const char* mark : {"BASICDATA_NAME", "KP_OBJDATA_NAME", "KP_OBJDATA_PAGE", "KP_PLACEDATA_NAME",
                           "KP_PLACEDATA_PAGE", "KP_REPLACEDATA_NAME", "KP_REPLACEDATA_PAGE", "KP_PLAN_NAME",
                           "KP_PLAN_PAGE"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), mark), names.end()) << mark;
  }
  const std::string texts = zdtest::Texts(doc.Body);
  // Three customers, two approving bodies.
  EXPECT_EQ(doc.Body.SelectNodes("w:tbl[.//w:t = 'Сведения о заказчике']").Length(), 3);
  EXPECT_EQ(doc.Body.SelectNodes("w:tbl[.//w:t = 'Письмо о согласовании:']").Length(), 2);
  EXPECT_NE(texts.find("|Заказчиков Иван Петрович|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|20 апреля 2024 г.|"), std::string::npos) << texts;
  // The polyline makes parts: the region's two rings under "Часть N 1", none closed, Y (the
  // register's X, northing) before X with two decimals, the method by its code's name; the
  // polyline's own three points under "Часть N 2", in a table of its own under the column headings.
  EXPECT_NE(texts.find("|Часть N 1|1|537811.90|1345585.72|Геодезический метод 0.1|-|2|537829.54|1345579.99|"),
            std::string::npos)
      << texts;
  EXPECT_NE(texts.find("|10|537794.27|1345579.99|Геодезический метод 0.1|-| | | | | |11|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|14|537806.90|1345560.72|Геодезический метод 0.1|-|Сведения о характерных точках частей границ|"),
            std::string::npos)
      << texts;
  EXPECT_NE(texts.find("|Описание закрепления точки|Часть N 2|15|537771.90|1345515.72|"), std::string::npos) << texts;
  // The passage from 1 to 4 runs along the region's ring: under "Часть N 1", the polyline's part
  // having none.
  EXPECT_NE(texts.find("|Описание прохождения части границы|Часть N 1|1|4|по меже|КАРТА (ПЛАН)|"), std::string::npos)
      << texts;
  // "P ± ΔP" of the region alone (the removed contour and the polyline have none): the ring
  // less its hole, ΔP by the dialog's formula.
  EXPECT_NE(texts.find("|м²|2545 ± "), std::string::npos) << texts;
  EXPECT_GE(doc.Body.SelectNodes(".//w:binData").Length(), 1) << "the plan's sheet";
  EXPECT_NE(engine_.Messages().find("Время создания - "), std::string::npos);
}

TEST_F(MapPlanReportTest, TheLocationDescriptionGoesUnderTheSameName) {
  Exec("Update Титульный_картаплан Set Тип_отчета = 1");
  Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '4', '6', 'по забору')");
  EXPECT_TRUE(Report([](TfmKPDoc& form) { TickAllButThePlan(form, false); }));
  for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
  ASSERT_EQ(opened_, Rows{Document()});
  const std::string saved = Saved();
  EXPECT_NE(saved.find("Описание местоположения границ"), std::string::npos);
  EXPECT_NE(saved.find("по забору"), std::string::npos);
  EXPECT_EQ(saved.find("Сведения о заказчике"), std::string::npos) << "no title page";
  // The second part's table opens no section of its own: a section per part would start a page.
  size_t sections = 0;
  for (size_t at = saved.find("<w:sectPr"); at != std::string::npos; at = saved.find("<w:sectPr", at + 1)) ++sections;
  EXPECT_EQ(sections, 4u);
}

TEST_F(MapPlanReportTest, ACancelAtTheFirstStepLeavesTheBlankAndOpensNothing) {
  CancelOnShow();
  EXPECT_TRUE(Report([](TfmKPDoc& form) { TickAll(*form.clbKP); }));
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(std::filesystem::exists(Document()));
  bool noBody = true;
  reports::TXmlReport doc(zemdesk::GetTempDir() + "report.xml", noBody);
  ASSERT_FALSE(noBody);
  EXPECT_EQ(doc.Body.SelectNodes("w:tbl").Length(), 0);
  EXPECT_EQ(doc.Body.SelectNodes("w:p").Length(), 0);
  EXPECT_NE(engine_.Messages().find("Создание карты (плана)..."), std::string::npos);
  EXPECT_EQ(engine_.Messages().find("Время создания - "), std::string::npos);
}

}  // namespace
}  // namespace zemdesk::land_management
