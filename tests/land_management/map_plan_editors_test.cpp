// The map-plan's row editors over a copy of the sample project: which labels are required for
// which kind and when OK may be pressed, what OK writes, the key a new row hands back, a failed
// write that keeps the editor open, and the scan viewer that opens only the kinds scans are
// loaded as.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "land_management/map_plan_agree_edit.h"
#include "land_management/map_plan_border_edit.h"
#include "land_management/map_plan_client_edit.h"
#include "land_management/map_plan_utilization_edit.h"
#include "map_plan_fixture.h"
#include "parcels/form_rows.h"
#include "platform/fs/private_folder.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"

namespace zemdesk::land_management {
namespace {

using parcels::MarkedMissing;
using zdtest::MapPlanTest;

// A missing control is reported by name, but the null pointer is still returned, because a
// function with a result cannot use the ASSERT macros. Callers use the result unchecked, so a
// wrong name is reported first and then crashes.
template <typename T>
T* Child(QDialog& dialog, const char* name) {
  T* c = dialog.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Only the year is chosen; the day is always 20 April. Setting the date the edit already holds
// would signal no change.
void SetDate(QDialog& dialog, const char* name, int year) {
  // As a person picks it: the edit's own date changes.
  Child<ui::TDateEdit>(dialog, name)->Edit()->setDate(QDate(year, 4, 20));
}

bool OkEnabled(QDialog& dialog) { return Child<QPushButton>(dialog, "bbOk")->isEnabled(); }

using MapPlanEditorsTest = MapPlanTest;

TEST_F(MapPlanEditorsTest, OkIsEnabledExactlyWhenEveryRequiredItemOfTheKindIsGiven) {
  // Each case gives what is typed into a fresh editor and what the editor must answer. Most come
  // in pairs that differ by one item, so a failure points at the rule for that item.
  struct TCase {
    const char* what;
    bool agreement;  // else a customer
    // Set in this order, and the first pair must be cbKind: the choice of the date control below
    // reads the kind from it.
    std::vector<std::pair<std::string, std::string>> values;
    bool signDate;  // the sign date (or, for a letter, the document's date) is set
    bool ok;
    // The text of the label, not its object name. Null leaves the marking unchecked for that case.
    const char* maroon;  // a label that must be maroon, or none
  };
  // What is required depends on the kind. A person needs both names but no sign date, a company
  // needs the date, and a foreign company the country as well. An agreement needs a post from a
  // body and an author from a letter.
  const std::vector<TCase> cases = {
      {"person with names", false, {{"cbKind", "0"}, {"edFam", "Иванов"}, {"edIm", "Иван"}}, false, true, nullptr},
      {"person without a first name", false, {{"cbKind", "0"}, {"edFam", "Иванов"}}, true, false, "Фамилия Имя Отчество"},
      {"company without a sign date", false, {{"cbKind", "1"}, {"edOrgName", "ООО"}}, false, false, "Дата подписания"},
      {"company with a sign date", false, {{"cbKind", "1"}, {"edOrgName", "ООО"}}, true, true, nullptr},
      {"foreign company without a country", false, {{"cbKind", "2"}, {"edOrgName", "Ltd"}}, true, false,
       "Страна регистрации"},
      {"foreign company with a country", false, {{"cbKind", "2"}, {"edOrgName", "Ltd"}, {"cbCountry", "КАЗАХСТАН"}},
       true, true, nullptr},
      {"authority", false, {{"cbKind", "3"}, {"edOrgName", "Администрация"}}, true, true, nullptr},
      {"body with everything", true,
       {{"cbKind", "0"}, {"edOrg", "Администрация"}, {"edFam", "Главов"}, {"edIm", "Глеб"}, {"edPost", "Глава"}}, true,
       true, nullptr},
      {"body without a post", true,
       {{"cbKind", "0"}, {"edOrg", "Администрация"}, {"edFam", "Главов"}, {"edIm", "Глеб"}}, true, false, "Должность"},
      {"letter without an author", true, {{"cbKind", "1"}, {"cbDocKind", "1"}, {"edNumber", "12"}}, true, false,
       "Организация, выдавшая документ. Автор документа"},
      {"letter with everything", true,
       {{"cbKind", "1"}, {"cbDocKind", "1"}, {"edNumber", "12"}, {"edAuthor", "Министерство"}}, true, true, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays empty unless the handler runs, so an editor that never opened is not mistaken for one
    // with OK disabled.
    std::optional<bool> ok;
    std::string maroon;
    answers_.Next([&](QDialog& dialog) {
      for (const auto& [name, value] : c.values) ui::SetControlValue(dialog, name, value);
      // A letter has its own date control. Only an agreement of kind 1 uses it; customers of kind
      // 1 are companies and keep the sign date.
      if (c.signDate) SetDate(dialog, c.agreement && c.values[0].second == "1" ? "dtDocDate" : "dtSignDate", 2024);
      ok = OkEnabled(dialog);
      // The panels of other kinds may hold a label with the same text, so it counts only when it
      // is visible within the dialog and marked at the same time.
      for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (c.maroon && label->text() == c.maroon && label->isVisibleTo(&dialog) && MarkedMissing(*label)) maroon = c.maroon;
      }
      dialog.reject();
    });
    // An empty key asks the editor for a new row. The handler rejects it in each case, so both
    // calls must return false even where OK was enabled.
    std::string id;
    if (c.agreement) {
      EXPECT_FALSE(EditAgreement(nullptr, con_, conSpr_, id, 100));
    } else {
      EXPECT_FALSE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100));
    }
    // Checked before the value is taken, since reading an empty optional is undefined.
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, c.ok);
    if (c.maroon) {
      EXPECT_EQ(maroon, c.maroon);
    }
  }
}

TEST_F(MapPlanEditorsTest, ANewCustomerIsNumberedAfterTheLastAndHandsBackItsOwnKey) {
  // From an empty table the numbering must start at 1; the second round then gets 2.
  Exec("Delete From Заказчики_картаплан");
  for (int round = 1; round <= 2; ++round) {
    answers_.Next({{"cbKind", "0"}, {"edFam", "Новиков"}, {"edIm", "Ник"}}, true);
    std::string id;
    ASSERT_TRUE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100)) << BoxTexts().size();
    EXPECT_EQ(Value("Select Nn From Заказчики_картаплан Where ID = " + id), std::to_string(round));
    // The table holds the customers of this test only, so the largest ID is the row just inserted.
    EXPECT_EQ(Value("Select Max(ID) From Заказчики_картаплан"), id);
  }
  // Equal order numbers do not mislead the key: it is the inserted row's own.
  Exec("Update Заказчики_картаплан Set Nn = 5");
  answers_.Next({{"cbKind", "0"}, {"edFam", "Третьяков"}, {"edIm", "Тимур"}}, true);
  std::string id;
  ASSERT_TRUE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100));
  EXPECT_EQ(Value("Select ФЛ_Фамилия From Заказчики_картаплан Where ID = " + id), "Третьяков");
  EXPECT_EQ(Value("Select Nn From Заказчики_картаплан Where ID = " + id), "6");
}

TEST_F(MapPlanEditorsTest, OkClearsTheColumnsOfTheOtherKinds) {
  // The foreign company of the sample becomes a Russian one: its country goes, its registration
  // stays.
  const std::string foreign = Value("Select ID From Заказчики_картаплан Where Тип = 2");
  // A filled key means editing: the same row is updated and the key comes back unchanged.
  std::string id = foreign;
  answers_.Next([](QDialog& dialog) {
    ui::SetControlValue(dialog, "edFam", "Скрытов");  // typed into the hidden person panel
    ui::SetControlValue(dialog, "cbKind", "1");
    SetDate(dialog, "dtSignDate", 2024);
    ui::PressButton(dialog, true);
  });
  ASSERT_TRUE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100));
  EXPECT_EQ(id, foreign);
  // The registration number serves both kinds of company and stays. The country belongs to the
  // foreign one alone, and the surname typed while its panel was hidden must not be stored.
  EXPECT_EQ(Rows("Select Тип, Орг_Страна, Орг_рег_номер, ФЛ_Фамилия From Заказчики_картаплан Where ID = " + id),
            std::vector<std::string>{"1||KZ-0001|"});

  const std::string person = Value("Select ID From Заказчики_картаплан Where Тип = 0");
  // A leftover from another kind is planted in the person's row by SQL, where the editor itself
  // would not have put it.
  Exec("Update Заказчики_картаплан Set Орг_Наименование = 'Старое' Where ID = " + person);
  id = person;
  answers_.Next({{"edFam", "Заказчиков"}}, true);
  ASSERT_TRUE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100));
  EXPECT_EQ(Rows("Select Тип, Орг_Наименование, ФЛ_Фамилия From Заказчики_картаплан Where ID = " + id),
            std::vector<std::string>{"0||Заказчиков"});

  // A letter loses the body's name, a body the letter's kind.
  const std::string letter = Value("Select ID From Органы_согласования_картаплан Where Вид_согласования = 1");
  Exec("Update Органы_согласования_картаплан Set Согласование_Организация = 'Орган' Where ID = " + letter);
  id = letter;
  // Nothing is changed, only OK is pressed: the cleaning is part of every save and does not wait
  // for a change of kind.
  answers_.Next({}, true);
  ASSERT_TRUE(EditAgreement(nullptr, con_, conSpr_, id, 100));
  EXPECT_EQ(Rows("Select Согласование_Организация, Тип_Документа From Органы_согласования_картаплан Where ID = " + id),
            std::vector<std::string>{"|558301010000"});
}

TEST_F(MapPlanEditorsTest, AFailedWriteKeepsTheEditorOpenWithTheInput) {
  // The trigger makes the insert fail after OK has passed its checks, which is the only way to
  // reach this error with valid input.
  Exec("CREATE TRIGGER refuse BEFORE INSERT ON Заказчики_картаплан BEGIN SELECT RAISE(ABORT, 'диск переполнен'); END");
  bool stillOpen = false;
  QString kept;
  answers_.Next([&](QDialog& dialog) {
    ui::SetControlValue(dialog, "edFam", "Потеряев");
    ui::SetControlValue(dialog, "edIm", "Пётр");
    ui::PressButton(dialog, true);
    // Looked at inside the handler, right after OK: once the editor has returned, an open dialog
    // could not be told from a closed one. The result alone would not do, as a dialog that is
    // still running has not been accepted either.
    stillOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
    kept = Child<QLineEdit>(dialog, "edFam")->text();
  });
  const std::string before = Value("Select Count(*) From Заказчики_картаплан");
  std::string id;
  EXPECT_FALSE(EditMapPlanClient(nullptr, con_, conSpr_, id, 100));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(kept, "Потеряев");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  EXPECT_NE(boxes_.Boxes()[0].text.find("диск переполнен"), std::string::npos);
  EXPECT_EQ(Value("Select Count(*) From Заказчики_картаплан"), before);
  // The caller's key must stay empty, or it would take the customer for a stored one.
  EXPECT_EQ(id, "");
}

TEST_F(MapPlanEditorsTest, TheScanViewerOpensAPrivateCopyOnlyForTheKindsAScanIsLoadedAs) {
  const std::string id = Value("Select ID From Заказчики_картаплан Where Тип = 1");
  // The kind is compared without regard to case: "pdf" passes although the dialog stores its own
  // kinds in capitals.
  for (const char* kind : {"EXE", "", "pdf"}) {
    SCOPED_TRACE(kind);
    // The stored bytes are the same for each kind, so the type column alone decides whether the
    // viewer opens anything.
    Exec(std::string("Update Заказчики_картаплан Set ОЛ_Изображение = X'255044462D', ОЛ_Изображение_тип = '") + kind +
         "' Where ID = " + id);
    opened_.clear();
    const size_t boxesBefore = boxes_.Boxes().size();
    // The form is built directly and never run as a modal dialog, so the preparation that loads
    // its row has to be called by hand.
    TfmClientKPEdit form(nullptr, con_, conSpr_, id);
    form.PrepareBeforeShow();
    form.llAppliedFileViewClick();
    if (std::string(kind) == "pdf") {
      ASSERT_EQ(opened_.size(), 1u);
      // The copy is named after the image column with the kind in capitals as its extension, and
      // lies in the process's own folder.
      EXPECT_EQ(opened_[0], fs::ProcessTempFolder() + "ОЛ_Изображение.PDF");
      EXPECT_EQ(zdtest::ReadAll(opened_[0]), "%PDF-");
      EXPECT_EQ(boxes_.Boxes().size(), boxesBefore);
    } else {
      EXPECT_TRUE(opened_.empty());
      // A refused kind opens nothing and adds exactly one error box.
      ASSERT_EQ(boxes_.Boxes().size(), boxesBefore + 1);
      EXPECT_EQ(boxes_.Boxes().back().caption, "Ошибка");
    }
    form.reject();
  }
}

TEST_F(MapPlanEditorsTest, APassageTakesThePointsOfTheGisOrTypedOnesAndIsNumberedLast) {
  Exec("Delete From Прохождения");
  // The only row holds number 4, so the new one must get 5: the numbering follows the largest
  // number, not the count of rows.
  Exec("Insert Into Прохождения (Nn, Точка1, Точка2) Values (4, '1', '2')");
  QStringList offered;
  answers_.Next([&](QDialog& dialog) {
    // OK is asked after each step: nothing given, one point given, then both points with the text.
    // The lists are editable, so a point the GIS does not know can be typed.
    auto* first = Child<QComboBox>(dialog, "cbNp1");
    for (int i = 0; i < first->count(); ++i) offered << first->itemText(i);
    EXPECT_FALSE(OkEnabled(dialog));
    first->setEditText("н15");
    EXPECT_FALSE(OkEnabled(dialog));
    Child<QComboBox>(dialog, "cbNp2")->setEditText("3");
    ui::SetControlValue(dialog, "mmBorder", "по \"меже\"");
    EXPECT_TRUE(OkEnabled(dialog));
    ui::PressButton(dialog, true);
  });
  int64_t id = 0;
  ASSERT_TRUE(EditBorderPart(nullptr, *mi_, con_, id, 100));
  // Every point of the object once, the region's fourteen and the line's three.
  EXPECT_EQ(offered.size(), 17);
  EXPECT_TRUE(offered.contains("1"));
  EXPECT_TRUE(offered.contains("14"));
  EXPECT_EQ(Rows("Select Nn, Точка1, Точка2, Прохождение From Прохождения Where ID = " + std::to_string(id)),
            std::vector<std::string>{"5|н15|3|по \"меже\""});
}

TEST_F(MapPlanEditorsTest, ZoneUsesStoreTheirParentAndRangeAsTheKindWants) {
  // ok stands both for the state of the button and for the editor's result. parentId is null where
  // nothing may be stored, and the row is then not looked at.
  struct TCase {
    const char* what;
    const char* kind;
    const char* range;
    bool ok;
    const char* parentId;  // stored Parent_ID
  };
  // The separator of a number is always the point here: "12,5" is no number.
  const std::vector<TCase> cases = {
      {"main with a range", "0", "12.5", true, ""},
      {"main with a comma", "0", "12,5", false, nullptr},
      {"main with letters", "0", "abc", false, nullptr},
      // A limit the register cannot take is refused as it is typed.
      {"main below zero", "0", "-5", false, nullptr},
      {"main past the register's digits", "0", "1e300", false, nullptr},
      {"auxiliary for all, range hidden", "2", "abc", true, "0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<bool> ok;
    answers_.Next([&](QDialog& dialog) {
      ui::SetControlValue(dialog, "cbKind", c.kind);
      // Set for each kind, yet only the auxiliary use stores it: a main use keeps no parent, while
      // 0 makes an auxiliary one common to all uses.
      ui::SetControlValue(dialog, "cbParent", "0");
      ui::SetControlValue(dialog, "mmByDoc", std::string("Вид ") + c.what);
      ui::SetControlValue(dialog, "edRangeMax", c.range);
      ok = OkEnabled(dialog);
      ui::PressButton(dialog, true);
    });
    int64_t id = 0;
    EXPECT_EQ(EditUtilizationKP(nullptr, con_, id, 4, 100), c.ok);
    // An unset optional equals neither true nor false, so this also fails if the editor never
    // opened.
    ASSERT_EQ(ok, c.ok);
    if (!c.parentId) continue;
    EXPECT_EQ(Rows("Select Kind, Parent_ID, By_Doc, Range_Max From Utilizations_KP Where ID = " + std::to_string(id)),
              std::vector<std::string>{std::string(c.kind) + "|" + c.parentId + "|Вид " + c.what + "|" + c.range});
  }
  // Without a text of the use nothing may be stored.
  answers_.Next([&](QDialog& dialog) {
    EXPECT_FALSE(OkEnabled(dialog));
    dialog.reject();
  });
  int64_t id = 0;
  EXPECT_FALSE(EditUtilizationKP(nullptr, con_, id, 4, 100));
}

TEST_F(MapPlanEditorsTest, ABuildingUseIsStoredWithBlanksForItsControlCharacters) {
  // The compiler ends the \x01 escape at the Cyrillic letter, which is no hex digit. The tab and
  // this character become blanks, the blank at the end of the first text is dropped, and the line
  // break survives as a single \n.
  answers_.Next({{"mmPermittedUse", "Жилой\tдом\t"}, {"mmLimitParameters", "до\x01трех\r\nэтажей"}}, true);
  int64_t id = 0;
  ASSERT_TRUE(EditObjectPermittedUse(nullptr, con_, id, 100));
  EXPECT_EQ(Rows("Select Nn, Parent_ID, PermittedUse, LimitParameters From Utilizations_KP_Oks Where ID = " +
                 std::to_string(id)),
            std::vector<std::string>{"0|0|Жилой дом|до трех\nэтажей"});
  // The key handed back is that of the inserted row.
  EXPECT_EQ(Value("Select Max(ID) From Utilizations_KP_Oks"), std::to_string(id));
}

}  // namespace
}  // namespace zemdesk::land_management
