#include "parcels/zu_info.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine/lexer.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::parcels {
namespace {

namespace stdfs = std::filesystem;

TEST(ZUInfoVisibilityTest, TypeStatusAndRegisterFlagDecideTabsAndPanels) {
  struct TCase {
    const char *type, *status;
    bool isGKN;
    // tabs: info formation owners prev access realty; panels: EZ parcel areaGKN zone encumbrance
    const char* shown;
  } cases[] = {
      {"ЗУ", "образ", false, "111111 01010"},  {"ЗУ", "измен", false, "111111 01010"},
      {"ЗУ", "уточн", false, "101011 01100"},  {"ЗУ", "учтен", false, "101011 01100"},
      {"ЗУ", "удал", false, "101011 01100"},   {"ЗУ", "образ", true, "111110 01010"},
      {"ЗУС", "уточн", false, "001011 01100"}, {"ЕЗ", "образ", false, "101011 11000"},
      {"ЕЗСП", "учтен", false, "101011 11100"}, {"ЧУ", "образ", false, "100000 00001"},
      {"ЧУ", "измен", false, "100010 00001"},  {"УП", "образ", false, "100000 00000"},
      {"УП", "измен", true, "100010 00000"},   {"зу", "образ", false, "100000 00001"},
      {"", "", false, "100000 00001"},
  };
  for (const TCase& c : cases) {
    const TZUInfoVisibility v = ZUInfoVisibility(c.type, c.status, c.isGKN);
    std::string shown;
    for (bool b : {v.tabInfo, v.tabFormation, v.tabOwners, v.tabPrev, v.tabAccess, v.tabRealty}) shown += b ? "1" : "0";
    shown += " ";
    for (bool b : {v.panelEZ, v.panelParcel, v.areaGKN, v.panelZone, v.panelEncumbrance}) shown += b ? "1" : "0";
    EXPECT_EQ(shown, c.shown) << c.type << " " << c.status << " " << c.isGKN;
    EXPECT_TRUE(v.panelFormula);
  }
}

// The sample project opened in the embedded GIS, with a program folder of the test's own.
class ZUInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    zdtest::CopyProgramFile("Справочники.mdb", program.Path());
    stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project.Path(), stdfs::copy_options::recursive);
    con = std::make_shared<db::TConnection>("Data Source=" + project / "Проект.mdb");
  }

  void OpenTables(std::initializer_list<const char*> except = {}) {
    for (const auto& entry : stdfs::directory_iterator(project.Path())) {
      if (entry.path().extension() != ".TAB") continue;
      const std::string name = entry.path().stem().string();
      if (std::find(except.begin(), except.end(), name) != except.end()) continue;
      engine.Do("Open Table " + gis::QuoteText(entry.path().string()) + " As " + gis::QuoteText(name));
    }
  }

  // The window of the object, its opening answered by `answer`; the export's result.
  int32_t Open(const std::string& no, const std::string& tp, const std::string& st,
               std::function<void(TfmZUInfo&)> answer, int32_t isGKN = 0, int32_t scale = 100) {
    answers.Next([answer](QDialog& d) {
      answer(dynamic_cast<TfmZUInfo&>(d));
      if (d.isVisible()) d.reject();
    });
    const std::string folder = zdtest::Ansi(program.Path()), kv = zdtest::Ansi("26:05:060402"), n = zdtest::Ansi(no),
                      t = zdtest::Ansi(tp), s = zdtest::Ansi(st);
    return ExtInfoDialog(&automation, 0, folder.c_str(), kv.c_str(), n.c_str(), t.c_str(), s.c_str(), isGKN, scale);
  }

  std::string Column(const std::string& sql) {
    db::TQuery q(con);
    q.SetSQL(sql);
    return zdtest::JoinedColumn(q, "R");
  }

  zdtest::TTempFolder program, project;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  std::shared_ptr<db::TConnection> con;
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes{ui::TModalResult::mrYes};
};

TEST_F(ZUInfoTest, OpeningANewObjectCreatesOneRowAndTheCombosStoreWhatIsChosen) {
  OpenTables();
  const std::string number = "ЗУ'9\"";
  bool formationShown = false;
  EXPECT_EQ(Open(number, "ЗУ", "образ", [&](TfmZUInfo& f) {
              formationShown = f.findChild<QTabWidget*>("pcMain")->isTabVisible(1);
              ui::SaveFormPicture(f, zdtest::PicturePath("zu_info.png"));
              f.findChild<QTabWidget*>("pcMain")->setCurrentIndex(1);
              ui::SaveFormPicture(f, zdtest::PicturePath("zu_info_formation.png"));
              ui::SetControlValue(f, "cbFormula", "2");
              ui::SetControlValue(f, "cbCommonUse", "1");
              ui::SetControlValue(f, "edZoneName", "Ж-1");
            }),
            0);
  EXPECT_TRUE(formationShown);
  EXPECT_EQ(Open(number, "ЗУ", "измен", [](TfmZUInfo&) {}), 0);
  EXPECT_EQ(Column("Select Квартал || '|' || Номер_участка || '|' || Тип_участка || '|' || Статус_участка || '|' || "
                   "Вид_участка || '|' || SubParcel_Realty || '|' || FormulaType || '|' || CommonUse || '|' || "
                   "Обозначение_зоны As R From Информация_о_участках Where Номер_участка Like 'ЗУ''9%'"),
            "26:05:060402|ЗУ'9\"|ЗУ|измен|01|0|2|1|Ж-1");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ZUInfoTest, TheRegisterPicksAddEachIntersectingNumberOnceWithoutBlanks) {
  OpenTables();
  for (int run = 0; run < 2; ++run) {
    Open("ЗУ1", "ЗУ", "образ", [](TfmZUInfo& f) {
      ui::SetControlValue(f, "sbPrevSpr", "click");
      ui::SetControlValue(f, "sbRealtySpr", "click");
    });
  }
  EXPECT_EQ(Column("Select Кадастровый_номер As R From Объекты_образования Where Номер_участка = 'ЗУ1' Order By 1"),
            "26:05:060402:125|26:05:060402:77");
  EXPECT_EQ(Column("Select Count(*) - Count(Distinct Number) As R From ObjectsRealty r Join Информация_о_участках i On "
                   "r.Parcel_ID = i.ID Where i.Номер_участка = 'ЗУ1'"),
            "0");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ZUInfoTest, RightHoldersAreRenumberedAddedAndMoved) {
  OpenTables();
  // Numbers of the whole table: a new holder takes one above the largest, then moves up by a swap.
  con->Execute("Update Neighbours Set Nn = 7");
  std::string before;
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    before = f.Owners().FieldByName("Nn").AsString();
    answers.Next({{"edOwner", "Петров"}, {"edRight", "аренда"}, {"edAddress", "х. Верхний"}}, true);
    ui::SetControlValue(f, "sbOwnerAdd", "click");
    ui::SetControlValue(f, "sbOwnerUp", "click");
    f.findChild<QTabWidget*>("pcMain")->setCurrentIndex(2);
    ui::SaveFormPicture(f, zdtest::PicturePath("zu_info_owners.png"));
  });
  EXPECT_EQ(before, "1");
  EXPECT_EQ(Column("Select NameOwner || ':' || Nn As R From Neighbours n Join Информация_о_участках i On n.Parcel_ID = "
                   "i.ID Where i.Номер_участка = 'ЗУ1' Order By Nn"),
            "Петров:1|Заказчиков Иван Петрович:8");
}

TEST_F(ZUInfoTest, WithoutTheRegisterLayersTheWindowStillEditsTheDatabase) {
  OpenTables({"ГКН_Кварталы", "ГКН_Участки"});
  int quarters = -1;
  Open("ЗУ2", "ЗУ", "образ", [&](TfmZUInfo& f) {
    quarters = f.findChild<QComboBox*>("cbKvFact")->count();
    ui::SetControlValue(f, "sbPrevSpr", "click");
    ui::SetControlValue(f, "edMinArea", "1500,5");
  }, 0, 0);
  EXPECT_EQ(quarters, 0);
  EXPECT_EQ(boxes.Boxes().size(), 1u) << "the GIS wrapper reports the failed statement once";
  EXPECT_EQ(Column("Select Min_Area As R From Информация_о_участках Where Номер_участка = 'ЗУ2'"), "1500.5");
}

TEST_F(ZUInfoTest, AMissingProjectDatabaseIsReportedAndTheWindowStillOpens) {
  OpenTables();
  stdfs::remove(project / "Проект.mdb");
  bool shown = false;
  EXPECT_EQ(Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo&) { shown = true; }), 0);
  EXPECT_TRUE(shown);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
}

}  // namespace
}  // namespace zemdesk::parcels
