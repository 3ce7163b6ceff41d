// The parcel information window as a GIS script opens it on a copy of the sample project: gisdesk
// calls the export, its answers press the window's buttons and fill the dialogs they open, and
// the project database shows what was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/command.h"
#include "support/datasets.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

class ParcelWindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
  }

  // gisdesk on the copy with these answers (each one "--answer" text) and the export's call.
  std::string Run(const std::vector<std::string>& answers, const std::string& call) {
    std::string command = std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --project " + zdtest::ShellQuote(project);
    for (const std::string& a : answers) command += " --answer " + zdtest::ShellQuote(a);
    const zdtest::TProgramRun run = zdtest::RunProgram(command + " " + call);
    return run.out + run.err;
  }

  std::string Rows(const std::string& sql) {
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
    zemdesk::db::TQuery q(con);
    q.SetSQL(sql);
    return zdtest::JoinedColumn(q, "R");
  }

  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
};

const char* const kOpenZU1 = "ExtInfoDialog 26:05:060402 ЗУ1 ЗУ образ 0 100";

TEST_F(ParcelWindowRun, TheWindowKeepsOneRowOfTheParcelAndStoresTheChosenFormulaAndCommonUse) {
  const std::string out = Run({"ok:cbFormula=2;cbCommonUse=1"}, kOpenZU1);
  EXPECT_NE(out.find("[dialog fmZUInfo] OK\n0\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("gisdesk:"), std::string::npos) << out;
  Run({"ok"}, "ExtInfoDialog 26:05:060402 ЗУ1 ЗУ измен 0 0");
  EXPECT_EQ(Rows("Select Тип_участка || '|' || Статус_участка || '|' || FormulaType || '|' || CommonUse As R From "
                 "Информация_о_участках Where Номер_участка = 'ЗУ1'"),
            "ЗУ|измен|2|1");
}

TEST_F(ParcelWindowRun, PickingTheFormationNumbersTwiceStoresEachIntersectingParcelOnce) {
  Run({"ok:sbPrevSpr=click;sbPrevSpr=click"}, kOpenZU1);
  EXPECT_EQ(Rows("Select Кадастровый_номер As R From Объекты_образования Where Номер_участка = 'ЗУ1' Order By 1"),
            "26:05:060402:125|26:05:060402:77");
}

TEST_F(ParcelWindowRun, TheCopyDialogGivesTheOtherParcelsAnAddressRowOfTheirOwn) {
  const std::string out = Run({"ok:sbCopyAddress=click", "ok:sbCheckAll=click"}, kOpenZU1);
  EXPECT_NE(out.find("[dialog fmCopy] OK"), std::string::npos) << out;
  EXPECT_EQ(Rows("Select (a.Location_ID <> b.Location_ID) || '|' || (Nz(la.Other, '') = Nz(lb.Other, '')) || '|' || (la.Region = "
                 "lb.Region) As R From Информация_о_участках a, Информация_о_участках b, Locations la, Locations lb "
                 "Where a.Номер_участка = 'ЗУ1' and b.Номер_участка = 'ЗУ2' and la.ID = a.Location_ID and lb.ID = "
                 "b.Location_ID"),
            "1|1|1");
}

TEST_F(ParcelWindowRun, TheMoveTakesTheParcelToAFreeNumberOnlyAndLeavesItsKeyedRows) {
  Run({"ok:sbPrevSpr=click"}, kOpenZU1);
  const std::string call = "UpdateDBCadNumber " + zdtest::ShellQuote(project) + " 26:05:060402 ЗУ1 26:05:060402 ";
  Run({}, call + "ЗУ9");
  Run({}, "UpdateDBCadNumber " + zdtest::ShellQuote(project) + " 26:05:060402 ЗУ9 26:05:060402 ЗУ2");
  EXPECT_EQ(Rows("Select Номер_участка As R From Информация_о_участках Order By ID"), "ЗУ9|ЗУ2|77");
  EXPECT_EQ(Rows("Select Count(*) As R From Объекты_образования Where Номер_участка = 'ЗУ9'"), "0");
  EXPECT_EQ(Rows("Select Count(*) > 0 As R From Объекты_образования Where Номер_участка = 'ЗУ1'"), "1");
}

}  // namespace
