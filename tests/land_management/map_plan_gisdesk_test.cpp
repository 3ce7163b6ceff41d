// The map-plan dialog as a GIS script opens it on the sample project (gisdesk with its answers):
// the title row is made when missing, the choices answered are stored in the title row and the
// window state, and the next run shows them again (it stores back what it shows).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "support/command.h"
#include "support/sample_plan.h"
#include "support/temp_folder.h"

namespace {

std::string RunDialog(const std::string& project, const std::string& answer, const std::string& statements = "") {
  return zdtest::RunCommand("env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) +
                            "/gisdesk --project " + zdtest::ShellQuote(project) + statements + " --answer " +
                            zdtest::ShellQuote(answer) + " KartaPlanDialog 2>&1")
      .output;
}

std::string Row(const std::string& project, const std::string& sql) {
  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  zemdesk::db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  std::string row;
  for (int i = 0; i < q.FieldCount(); ++i) row += (i ? "|" : "") + q.Field(i).AsString();
  return q.RecordCount() == 1 ? row : "rows: " + std::to_string(q.RecordCount());
}

TEST(MapPlanGisdesk, TheAnsweredChoicesAreStoredAndShownAgain) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  {
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
    con->Execute("Delete From Титульный_картаплан");
  }
  std::string out = RunDialog(project, "cancel:cbRepType=1;cbCadKind=2;cbFormula=0;cbUslPlan=2;cbRose=1");
  EXPECT_NE(out.find("[dialog fmKPDoc] cancelled"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  EXPECT_EQ(Row(project, "Select Тип_отчета, Исполнитель_Тип, Len(Документ_зоны) > 0 From Титульный_картаплан"),
            "1|2|1");
  EXPECT_EQ(Row(project, "Select cbFormula, cbUslPlan, cbRose From Окно_Карта_план"), "0|2|-1");

  out = RunDialog(project, "ok");
  EXPECT_NE(out.find("[dialog fmKPDoc] OK"), std::string::npos) << out;
  EXPECT_EQ(Row(project, "Select Тип_отчета, Исполнитель_Тип From Титульный_картаплан"), "1|2");
  EXPECT_EQ(Row(project, "Select cbFormula, cbUslPlan, cbRose From Окно_Карта_план"), "0|2|-1");
}

TEST(MapPlanGisdesk, ReportWritesTheMapPlanIntoTheProjectFolder) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  // The plan of the object's boundary is drawn from the sample's window.
  const std::string out = RunDialog(project, "ok:cbRepType=0;cbCheckAll=click", zdtest::SampleWindowStatements(project));
  EXPECT_NE(out.find("[dialog fmKPDoc] OK"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  const std::string saved = zdtest::ReadAll(project + "/_Карта (план).xml");
  for (const char* mark : {"KP_OBJDATA_NAME", "KP_PLACEDATA_NAME", "KP_REPLACEDATA_NAME", "BASICDATA_NAME", "KP_PLAN_NAME"}) {
    EXPECT_NE(saved.find(std::string("w:name=\"") + mark + "\""), std::string::npos) << mark;
  }
  EXPECT_NE(saved.find("Часть N 1"), std::string::npos);
  EXPECT_NE(saved.find(" ± "), std::string::npos);
}

}  // namespace
