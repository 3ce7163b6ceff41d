#include "parcels/zu_info.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine/lexer.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/program_copy.h"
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
      {"ЕЗСП", "учтен", false, "101011 11100"}, {"ЕЗС", "учтен", false, "101011 11100"},
      {"ЗУСП", "уточн", false, "101011 01100"}, {"ЧУ", "образ", false, "100000 00001"},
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

// The previous numbers and the access rows the window lists and picks for are its parcel's own:
// another parcel of the quarter and a parcel of the same number in another quarter have rows of
// their own, a number the pick then adds to this parcel too, and keep them.
TEST_F(ZUInfoTest, TheListsHoldTheParcelsOwnRowsAlone) {
  OpenTables();
  for (const char* other : {"'26:05:060402', 'ЗУ2'", "'26:05:060403', 'ЗУ1'"}) {
    con->Execute(std::string("Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values (") +
                 other + ", '26:05:060402:125')");
    con->Execute(std::string("Insert Into Объекты_доступа (Квартал, Номер_участка, Номер_контура, Иное) Values (") +
                 other + ", 7, 'чужой проезд')");
  }
  // The rows of a table in their order: `own` those of the parcel, `others` those of every other
  // parcel after its quarter and number.
  using TRows = std::pair<const char*, const char*>;  // the columns of a row as a text, and the table
  const TRows kPrev{"Кадастровый_номер", "Объекты_образования"};
  const TRows kAccess{"Coalesce(Номер_контура, '') || '/' || Иное", "Объекты_доступа"};
  const auto own = [&](const TRows& rows) {
    return Column(std::string("Select ") + rows.first + " As R From " + rows.second +
                  " Where Квартал = '26:05:060402' And Номер_участка = 'ЗУ1' Order By RowID");
  };
  const auto others = [&](const TRows& rows) {
    return Column(std::string("Select Квартал || ' ' || Номер_участка || ' ' || ") + rows.first + " As R From " +
                  rows.second + " Where Номер_участка <> 'ЗУ1' Or Квартал <> '26:05:060402' Order By RowID");
  };
  const auto rowsOf = [](TfmZUInfo& f, const char* grid, const std::vector<int>& columns) {
    const auto& model = f.findChild<ui::TDBGrid*>(grid)->Model();
    std::string rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      rows += row ? "|" : "";
      for (size_t c = 0; c < columns.size(); ++c) {
        rows += (c ? "/" : "") + model.data(model.index(row, columns[c]), Qt::DisplayRole).toString().toStdString();
      }
    }
    return rows;
  };
  const std::string prevBefore = own(kPrev), accessRows = own(kAccess);
  const std::string otherPrev = others(kPrev), otherAccess = others(kAccess);
  std::string prevShown, accessShown, prevPicked;
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    prevShown = rowsOf(f, "grPrev", {0});
    accessShown = rowsOf(f, "grAccess", {0, 3});
    ui::SetControlValue(f, "sbPrevSpr", "click");
    prevPicked = rowsOf(f, "grPrev", {0});
  });
  EXPECT_EQ(prevShown, prevBefore);
  EXPECT_EQ(prevShown, "26:05:060402:77");
  EXPECT_EQ(accessShown, accessRows);
  EXPECT_EQ(prevPicked, "26:05:060402:77|26:05:060402:125");
  EXPECT_EQ(own(kPrev), prevPicked);
  EXPECT_EQ(others(kPrev), otherPrev);
  EXPECT_EQ(others(kAccess), otherAccess);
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

// The kind list holds the kinds of the object's type, shows the stored one and stores the code of
// the one chosen.
TEST_F(ZUInfoTest, TheChosenKindOfParcelIsStoredByItsCode) {
  OpenTables();
  const auto books = std::make_shared<db::TConnection>("Data Source=" + program / "Справочники.mdb");
  const auto name = [&](const char* code) {
    return zdtest::JoinedColumn(books, std::string("Select Наименование From Виды_участков Where ID = '") + code + "'");
  };
  const struct {
    const char *number, *type, *status, *stored, *chosen;
    std::vector<std::string> kinds;  // the list's codes
  } cases[] = {
      {"ЗУ1", "ЗУ", "образ", "01", "05", {"01", "05"}},
      {"ЗУ1", "ЗУ", "образ", "05", "01", {"01", "05"}},
      {"128", "ЕЗ", "уточн", "03", "04", {"03", "04"}},
      {"128", "ЕЗ", "уточн", "04", "03", {"03", "04"}},
      // Every type but a parcel's has the entries' kinds.
      {"128", "ЕЗСП", "учтен", "03", "04", {"03", "04"}},
      {"128", "ЗУСП", "учтен", "04", "03", {"03", "04"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + c.stored + " -> " + c.chosen);
    con->Execute(std::string("Update Информация_о_участках Set Вид_участка = '") + c.stored +
                 "' Where Номер_участка = '" + c.number + "'");
    QStringList items;
    QString shown;
    Open(c.number, c.type, c.status, [&](TfmZUInfo& f) {
      auto* combo = f.findChild<QComboBox*>("cbName");
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      shown = combo->currentText();
      ui::SetControlValue(f, "cbName", name(c.chosen));
    });
    QStringList expected;
    for (const std::string& code : c.kinds) expected << QString::fromStdString(name(code.c_str()));
    EXPECT_EQ(items, expected);
    EXPECT_EQ(shown.toStdString(), name(c.stored));
    EXPECT_EQ(Column(std::string("Select Вид_участка As R From Информация_о_участках Where Номер_участка = '") +
                     c.number + "'"),
              c.chosen);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The records the parcel links to are shown by their texts, each in its own box: the address, the
// land category (by itself, though the parcel has a forest too), the permitted use and its
// document (the kind's box only for a use chosen by its kind), the forest (its category from the
// older column when the newer is empty) and the encumbrance with its restricted parcel and the
// border's number.
TEST_F(ZUInfoTest, TheLinkedRecordsAreShownEachInItsBox) {
  OpenTables();
  con->Execute("Insert Or Replace Into dAllowedUse_04 (ID, Content) Values ('990001000000', 'Вид по классификатору')");
  con->Execute("Insert Or Replace Into dForestUse (ID, Content) Values ('990002', 'Заготовка древесины')");
  con->Execute("Insert Or Replace Into dForestCategory (ID, Content) Values ('990003', 'Защитные леса'), "
               "('990004', 'Ценные леса')");
  con->Execute("Insert Or Replace Into dEncumbrances_03 (ID, Content) Values ('990005000000', 'Публичный сервитут')");
  con->Execute("Insert Or Replace Into dCategories (ID, Content) Values ('990006000000', 'Земли испытаний')");
  con->Execute("Insert Into Categories (ID, Category) Values (9005, '990006000000')");
  con->Execute("Insert Into Locations (ID, Is_Address, Region, Note_Value) Values (9006, 0, '26', 'У пруда за фермой')");
  con->Execute("Insert Into Utilizations (ID, Kind, LandUse, ByDoc) Values (9001, 1, '990001000000', 'По документу'), "
               "(9007, 0, '', 'Только по документу')");
  con->Execute("Insert Into Natural_Objects (ID, Forestry, ForestUse, Type_ProtectiveForest, ProtectiveForest) Values "
               "(9002, 'Труновское лесничество', '990002', '990003', '990004'), (9003, 'Старое', '990002', '', '990004')");
  con->Execute("Insert Into Encumbrances (ID, Encumbrance, Content, CadastralNumber_Restriction, RegNumbBorder) Values "
               "(9004, '990005000000', 'Проход к реке', '26:05:060402:9', '26.05.2.17')");
  const struct {
    const char* what;
    int use;
    bool useShown;
    int forest;
    const char* category;
  } cases[] = {{"a use by its kind, the newer category", 9001, true, 9002, "Защитные леса"},
               {"a use by its document, the older category", 9007, false, 9003, "Ценные леса"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    con->Execute("Update Информация_о_участках Set Location_ID = 9006, Category_ID = 9005, Utilization_ID = " +
                 std::to_string(c.use) + ", NaturalObject_ID = " + std::to_string(c.forest) +
                 ", Encumbrance_ID = 9004 Where Номер_участка = 'ЗУ1'");
    std::map<std::string, std::string> shown;
    bool useShown = !c.useShown;
    Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
      for (QLineEdit* edit : f.findChildren<QLineEdit*>()) shown[edit->objectName().toStdString()] = edit->text().toStdString();
      for (QPlainTextEdit* memo : f.findChildren<QPlainTextEdit*>())
        shown[memo->objectName().toStdString()] = memo->toPlainText().toStdString();
      useShown = !f.findChild<QLineEdit*>("edUtilization")->isHidden();
    });
    const std::map<std::string, std::string> expected = {
        {"mmAddress", "У пруда за фермой"}, {"edCategory", "Земли испытаний"},
        {"edUtilization", c.useShown ? "Вид по классификатору" : ""},
        {"mmUtilizationDoc", c.useShown ? "По документу" : "Только по документу"},
        {"mmForestry", c.forest == 9002 ? "Труновское лесничество" : "Старое"}, {"edForestUse", "Заготовка древесины"},
        {"edForestCategory", c.category}, {"edEncumbranceKind", "Публичный сервитут"}, {"mmEncumbrance", "Проход к реке"},
        {"edServitude", "26:05:060402:9"}, {"edRegBorder", "26.05.2.17"}};
    for (const auto& [control, text] : expected) EXPECT_EQ(shown[control], text) << control;
    EXPECT_EQ(useShown, c.useShown) << "the kind's box shows for a use chosen by its kind only";
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The buildings' pick over a parcel that three registered buildings stand on: each is added once as
// a cadastral number without blanks, to an empty list as to one holding a number of another kind,
// however often the pick runs.
TEST_F(ZUInfoTest, TheBuildingsPickAddsEachBuildingOnTheParcelOnce) {
  OpenTables();
  // A new parcel over both of the sample's buildings.
  engine.Do("Dim e As Object");
  engine.Do("Create Region Into Variable e 1 4 (1345500, 537840) (1345690, 537840) (1345690, 537940) (1345500, 537940)");
  engine.Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
            "Номер_контура, obj) Values (\"99\", \"26:05:060402\", \"ЗУ9\", \"ЗУ\", \"образ\", \"образ\", 1, e)");
  // A third building inside it whose number the layer keeps between blanks.
  engine.Do("Create Region Into Variable e 1 4 (1345520, 537850) (1345530, 537850) (1345530, 537860) (1345520, 537860)");
  engine.Do("Insert Into ГКН_Объекты_КС (Квартал, Номер, obj) Values (\"26:05:060402\", \" 190 \", e)");
  engine.Do("Undim e");
  const auto numbers = [&] {
    return Column("Select r.Kind || ':' || r.Number As R From ObjectsRealty r Join Информация_о_участках i On "
                  "r.Parcel_ID = i.ID Where i.Номер_участка = 'ЗУ9' Order By r.Kind, r.Number");
  };
  // The first pick fills the parcel's empty list.
  Open("ЗУ9", "ЗУ", "образ", [](TfmZUInfo& f) { ui::SetControlValue(f, "sbRealtySpr", "click"); });
  EXPECT_EQ(numbers(), "03:178|03:181|03:190");
  con->Execute("Delete From ObjectsRealty Where Parcel_ID In (Select ID From Информация_о_участках Where "
               "Номер_участка = 'ЗУ9')");
  con->Execute("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '02', '178' From Информация_о_участках "
               "Where Номер_участка = 'ЗУ9'");
  for (int run = 0; run < 2; ++run) {
    Open("ЗУ9", "ЗУ", "образ", [](TfmZUInfo& f) { ui::SetControlValue(f, "sbRealtySpr", "click"); });
  }
  EXPECT_EQ(numbers(), "02:178|03:178|03:181|03:190");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The window itself shows the tabs and panels of the object's type and status, each by its own
// flag: a tab or a panel shown in another's place is caught.
TEST_F(ZUInfoTest, TheWindowShowsTheTabsAndPanelsOfTheTypeAndStatus) {
  OpenTables();
  const struct {
    const char *number, *type, *status;
    int32_t isGKN;
    QStringList tabs;
    const char* panels;  // pnEZ pnParcel edAreaGKN pnFormula pnEncumbrance pnZone
  } cases[] = {
      {"ЗУ1", "ЗУ", "образ", 0,
       {"Информация об участке", "Сведения об образовании", "Список правообладателей",
        "Номера, из которых образован ЗУ", "Объекты доступа", "Номера объектов недвижимости"},
       "010101"},
      {"128", "ЕЗ", "уточн", 1, {"Информация об участке", "Список правообладателей", "Объекты доступа"}, "111100"},
      {"ЧУ5", "ЧУ", "измен", 0, {"Информация об участке", "Объекты доступа"}, "000110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.status);
    QStringList tabs;
    std::string panels;
    Open(c.number, c.type, c.status, [&](TfmZUInfo& f) {
      auto* pages = f.findChild<QTabWidget*>("pcMain");
      for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i)) tabs << pages->tabText(i);
      }
      for (const char* name : {"pnEZ", "pnParcel", "edAreaGKN", "pnFormula", "pnEncumbrance", "pnZone"})
        panels += f.findChild<QWidget*>(name)->isHidden() ? "0" : "1";
    }, c.isGKN);
    EXPECT_EQ(tabs.join(" | ").toStdString(), c.tabs.join(" | ").toStdString());
    EXPECT_EQ(panels, c.panels);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The formula and common-use lists show the item of the stored number: an empty number is the
// first item, a formula the list lacks shows none, a common use it lacks the first item, "Не
// относится"; what the user did not choose stays stored as it was.
TEST_F(ZUInfoTest, TheFormulaAndCommonUseListsShowTheStoredItemAndKeepANumberTheyLack) {
  OpenTables();
  const struct {
    const char *formula, *commonUse;  // stored
    const char *formulaShown, *commonUseShown;
  } cases[] = {
      {"Null", "Null", "dP = 3.5 Mt VP", "Не относится"},
      {"2", "1", "dP = 2 Mt VP V(1+K2)/V2K", "Территория общего пользования"},
      {"3", "2", "(нет)", "Имущество общего пользования"},
      {"7", "5", "", "Не относится"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " " + c.commonUse);
    con->Execute(std::string("Update Информация_о_участках Set FormulaType = ") + c.formula + ", CommonUse = " +
                 c.commonUse + " Where Номер_участка = 'ЗУ1'");
    std::string formula, commonUse;
    Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
      formula = f.findChild<QComboBox*>("cbFormula")->currentText().toStdString();
      commonUse = f.findChild<QComboBox*>("cbCommonUse")->currentText().toStdString();
    });
    EXPECT_EQ(formula, c.formulaShown);
    EXPECT_EQ(commonUse, c.commonUseShown);
    EXPECT_EQ(Column("Select Coalesce(FormulaType, 'Null') || ' ' || Coalesce(CommonUse, 'Null') As R From "
                     "Информация_о_участках Where Номер_участка = 'ЗУ1'"),
              std::string(c.formula) + " " + c.commonUse);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Three right holders: the document of the current one is shown field by field; the first does not
// move up, the last not down, each other move swaps two numbers; a deletion answered No keeps the
// holder, one answered Yes removes it.
TEST_F(ZUInfoTest, RightHoldersShowTheirDocumentMoveWithinTheListAndAreDeletedOnYes) {
  OpenTables();
  con->Execute("Insert Into Documents (ID, NameDoc, Series, Number, DateDoc, IssueOrgan) Values "
               "(9101, 'Свидетельство о праве', '26-АА', '000123', '2015-03-05', 'Управление Росреестра'), "
               "(9102, 'Договор аренды', 'Б', '7', '2020-01-02', 'Администрация')");
  const std::string parcel = Column("Select ID As R From Информация_о_участках Where Номер_участка = 'ЗУ1'");
  con->Execute("Update Neighbours Set Document_ID = 9101 Where Parcel_ID = " + parcel);
  con->Execute("Insert Into Neighbours (Parcel_ID, Nn, NameOwner, NameRight, Document_ID) Values (" + parcel +
               ", 2, 'Второй', 'аренда', 9102), (" + parcel + ", 3, 'Третий', 'аренда', Null)");
  const auto holders = [&] {
    return Column("Select NameOwner || ':' || Nn As R From Neighbours Where Parcel_ID = " + parcel + " Order By Nn");
  };
  const auto document = [](TfmZUInfo& f) {
    std::string shown;
    for (const char* name : {"edOwnerDoc", "edOwnerSeries", "edOwnerNumber", "edOwnerDate", "edOwnerOrgan"})
      shown += f.findChild<QLineEdit*>(name)->text().toStdString() + "|";
    return shown;
  };
  const std::string first = "Свидетельство о праве|26-АА|000123|05.03.2015|Управление Росреестра|";
  std::string atOpening, afterMoves, afterNo;
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    atOpening = document(f);
    for (const char* move : {"sbOwnerUp", "sbOwnerDown", "sbOwnerDown", "sbOwnerDown"}) ui::SetControlValue(f, move, "click");
    afterMoves = holders();
    afterNo = [&] {
      zdtest::TMessageBoxRecorder no{ui::TModalResult::mrNo};
      ui::SetControlValue(f, "sbOwnerDel", "click");
      return holders();
    }();
    ui::SetControlValue(f, "sbOwnerDel", "click");
    EXPECT_EQ(document(f), "Договор аренды|Б|7|02.01.2020|Администрация|") << "the document of the holder now current";
  });
  EXPECT_EQ(atOpening, first);
  EXPECT_EQ(afterMoves, "Второй:1|Третий:2|Заказчиков Иван Петрович:3");
  EXPECT_EQ(afterNo, afterMoves);
  EXPECT_EQ(holders(), "Второй:1|Третий:2");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить выбранную строку?");
}

// The access list shows each column of the row under its own title; the access and realty rows
// are deleted only when the question is answered Yes.
TEST_F(ZUInfoTest, TheAccessListShowsEachColumnUnderItsTitleAndRowsGoOnlyOnYes) {
  OpenTables();
  con->Execute("Update Объекты_доступа Set Номер_контура = 2, Кадастровый_номер = '26:05:060402:50', Обозначение = "
               "'проезд', Иное = 'земли общего пользования' Where Номер_участка = 'ЗУ1'");
  const std::string parcel = Column("Select ID As R From Информация_о_участках Where Номер_участка = 'ЗУ1'");
  con->Execute("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Values (" + parcel + ", '03', '26:05:060402:181')");
  const auto rows = [&] {
    return Column("Select (Select Count(*) From Объекты_доступа Where Номер_участка = 'ЗУ1') || '/' || (Select Count(*) "
                  "From ObjectsRealty Where Parcel_ID = " + parcel + ") As R");
  };
  std::vector<std::string> cells;
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    const auto& model = f.findChild<ui::TDBGrid*>("grAccess")->Model();
    for (int column = 0; column < model.columnCount(); ++column) {
      cells.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString() + "=" +
                      model.data(model.index(0, column), Qt::DisplayRole).toString().toStdString());
    }
    zdtest::TMessageBoxRecorder no{ui::TModalResult::mrNo};
    for (const char* button : {"sbAccessDel", "sbRealtyDel"}) ui::SetControlValue(f, button, "click");
  });
  EXPECT_EQ(cells, (std::vector<std::string>{"Номер контура участка :ЗУ1=2",
                                             "Номер объекта доступа\nКадастровый номер=26:05:060402:50",
                                             "Номер объекта доступа\nИное обозначение=проезд",
                                             "Номер объекта доступа\nДругой объект доступа=земли общего пользования"}));
  EXPECT_EQ(rows(), "1/1");
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    for (const char* button : {"sbAccessDel", "sbRealtyDel"}) ui::SetControlValue(f, button, "click");
  });
  EXPECT_EQ(rows(), "0/0");
  EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// An editor that deletes its record (its "Удалить") leaves the parcel without the link.
TEST_F(ZUInfoTest, APickersRecordDeletedInItsEditorEmptiesTheLink) {
  OpenTables();
  con->Execute("Insert Into Encumbrances (ID, Content) Values (9004, 'Проход')");
  con->Execute("Insert Into Natural_Objects (ID, Forestry) Values (9002, 'Лесничество')");
  con->Execute("Update Информация_о_участках Set Encumbrance_ID = 9004, NaturalObject_ID = 9002 Where Номер_участка = "
               "'ЗУ1'");
  const struct {
    const char *picker, *column;
  } cases[] = {{"sbCategorySpr", "Category_ID"},
               {"sbEncumbranceSpr", "Encumbrance_ID"},
               {"sbNaturalObjectSpr", "NaturalObject_ID"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picker);
    Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
      answers.Next([](QDialog& d) { ui::SetControlValue(d, "bbDel", "click"); });
      ui::SetControlValue(f, c.picker, "click");
    });
    EXPECT_EQ(Column(std::string("Select Coalesce(") + c.column + ", 'нет') As R From Информация_о_участках Where "
                     "Номер_участка = 'ЗУ1'"),
              "нет");
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The title's XML generation chooses the permitted-use editor and the address editor's version
// (the register's date of update is a part of the newer addresses only).
TEST_F(ZUInfoTest, TheTitlesGenerationChoosesTheUseEditorAndTheAddressVersion) {
  OpenTables();
  zdtest::AddSampleRegionAddresses(program.Path());
  const struct {
    const char* xmlType;
    const char* useEditor;
    bool registerDate;
  } cases[] = {{"0", "fmUtilization", true}, {"1", "fmUtilization_06", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xmlType);
    con->Execute(std::string("Update Титульный Set Xml_Type = ") + c.xmlType);
    std::string useEditor;
    std::optional<bool> registerDate;
    Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
      answers.Next([&](QDialog& d) {
        useEditor = d.objectName().toStdString();
        d.reject();
      });
      ui::SetControlValue(f, "sbUtilizationSpr", "click");
      answers.Next([&](QDialog& d) {
        registerDate = !d.findChild<QWidget*>("pnLastDate")->isHidden();
        d.reject();
      });
      ui::SetControlValue(f, "sbLocationSpr", "click");
    });
    EXPECT_EQ(useEditor, c.useEditor);
    EXPECT_EQ(registerDate, c.registerDate);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Every field of the row's own that the window edits as text, each given its own number, writes
// the column it stands for: a field bound to its neighbour's column is caught.
TEST_F(ZUInfoTest, EveryTextFieldOfTheRowWritesItsOwnColumn) {
  OpenTables();
  const std::pair<const char*, const char*> fields[] = {
      {"edEZ", "Номер_ЕЗ"},           {"cbKvFact", "Квартал_факт"},     {"edMinArea", "Min_Area"},
      {"edMaxArea", "Max_Area"},      {"mmNote", "Note"},               {"edAreaGKN", "Area_GKN"},
      {"edZoneName", "Обозначение_зоны"}, {"edZoneKind", "Вид_зоны"},   {"edUslNumber", "Усл_номер_ЗУ"},
      {"edPMNumber", "Учетный_номер_ПМ"}, {"mmReestrNumber", "Реестровый_номер"}, {"cbExtInfo", "Доп_сведения"}};
  Open("ЗУ1", "ЗУ", "образ", [&](TfmZUInfo& f) {
    int value = 101;
    for (const auto& [control, column] : fields) {
      const QString text = QString::number(value++);
      // The quarter and the additional facts are typed into their combo boxes.
      if (auto* combo = f.findChild<QComboBox*>(control)) {
        combo->setEditText(text);
      } else {
        ui::SetControlValue(f, control, text.toStdString());
      }
    }
  });
  int value = 101;
  for (const auto& [control, column] : fields) {
    EXPECT_EQ(Column(std::string("Select ") + column + " + 0 As R From Информация_о_участках Where Номер_участка = 'ЗУ1'"),
              std::to_string(value++))
        << control;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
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
