// The information dialog's small windows: the customer editor's required items and what OK
// writes, the formula inserter's joining, and the geodetic-point picker's filter and copy.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "boundary_plan/client_edit.h"
#include "boundary_plan/formula_insert.h"
#include "boundary_plan/geopoints_select.h"
#include "plan_gis_fixture.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"

namespace zemdesk::boundary_plan {
namespace {

// Each test drives one of three small windows through its controls by name and then checks the
// returned value, the database rows or the copied records. The customer form is partly tested
// unshown, by setting values and reading control states; otherwise a scripted answer is queued
// first and the call that opens the window consumes it. Customers live in the project database
// behind con_, while geodetic points are put in the reference database behind conSpr_. The point
// filter is also checked alone, as plain text.
class PlanEditorsTest : public zdtest::PlanGisTest {
 protected:
  // An answer has to be queued with Next before the call that opens the window, because that call
  // returns only once the window is closed.
  zdtest::TDialogAnswers answers;
};

TEST_F(PlanEditorsTest, CustomerOkIsEnabledOnlyWithTheRequiredItemsOfItsKind) {
  struct TCase {
    const char* what;
    // Control name and value, applied in the order listed. The first pair must be cbClientType,
    // since the checks read the customer kind from front().
    std::vector<std::pair<std::string, std::string>> values;
    bool ok;
  };
  // The passing numbers have 10 digits in edOrgINN and 13 in edOrgOGRN; the two failing lengths
  // are one digit short, 9 and 12, with everything else filled in.
  const std::vector<TCase> cases = {
      {"person with surname and first name", {{"cbClientType", "0"}, {"edPersonF", "Иванов"}, {"edPersonI", "Иван"}}, true},
      {"person without a first name", {{"cbClientType", "0"}, {"edPersonF", "Иванов"}}, false},
      {"legal entity", {{"cbClientType", "1"}, {"edOrgName", "ООО"}, {"edOrgINN", "2600000000"}, {"edOrgOGRN", "1022600000000"}}, true},
      {"taxpayer number of nine", {{"cbClientType", "1"}, {"edOrgName", "ООО"}, {"edOrgINN", "260000000"}, {"edOrgOGRN", "1022600000000"}}, false},
      {"registration number of twelve", {{"cbClientType", "2"}, {"edOrgName", "Администрация"}, {"edOrgINN", "2600000000"}, {"edOrgOGRN", "102260000000"}}, false},
      {"foreign without a country", {{"cbClientType", "3"}, {"edOrgName", "Ltd"}, {"edOrgINN", "2600000000"}, {"edOrgOGRN", "1022600000000"}}, false},
      {"foreign with a country", {{"cbClientType", "3"}, {"edOrgName", "Ltd"}, {"edOrgINN", "2600000000"}, {"edOrgOGRN", "1022600000000"}, {"edOrgCountry", "Казахстан"}}, true},
  };
  for (const TCase& c : cases) {
    // A new form for each case keeps values typed for one customer kind from satisfying the next.
    TfmClientEdit form(nullptr, AppPath(), con_, conSpr_, TClientType::ctClient05, 100, "");
    form.PrepareBeforeShow();
    for (const auto& [name, value] : c.values) ui::SetControlValue(form, name, value);
    EXPECT_EQ(form.bbOk->isEnabled(), c.ok) << c.what;
    const bool person = c.values.front().second == "0";
    // The form is never shown here, so isVisible would be false for every control; isVisibleTo
    // tells whether the control would appear if the form did.
    EXPECT_EQ(form.pnPerson->isVisibleTo(&form), person) << c.what;
    EXPECT_EQ(form.edOrgCountry->isVisibleTo(&form), c.values.front().second == "3") << c.what;
    if (!c.ok && person) {
      EXPECT_EQ(form.llPersonFIO->styleSheet(), "color: maroon") << c.what;
    }
    if (std::string(c.what) == "legal entity") ui::SaveFormPicture(form, zdtest::PicturePath("fmClientEdit.png"));
  }
}

TEST_F(PlanEditorsTest, ANewCustomerIsNumberedAfterTheLastAndItsOwnIdComesBack) {
  // A row numbered higher than its place (moved by hand) does not make the new one lose its key.
  Exec("Insert Into Clients (ID, Nn, Client_Type, Person_FamilyName) Values (40, 7, 0, 'Петров')");
  // The later row has the lower number: the new customer must get 7 + 1 = 8, not 3 as from the
  // last row or the row count.
  Exec("Insert Into Clients (ID, Nn, Client_Type, Person_FamilyName) Values (41, 2, 0, 'Сидоров')");
  answers.Next({{"cbClientType", "1"}, {"edOrgName", "ООО \"Заказчик\""}, {"edOrgINN", "2600000000"},
                {"edOrgOGRN", "1022600000000"}},
               true);
  std::string id;
  // The id goes in unset for a new customer and comes back holding the key of the inserted row.
  ASSERT_TRUE(EditClient(nullptr, AppPath(), con_, conSpr_, id, TClientType::ctClient05, 100));
  EXPECT_EQ(id, Value("Select ID From Clients Where Organization_Name = 'ООО \"Заказчик\"'"));
  EXPECT_EQ(Value("Select Nn || '|' || Client_Type From Clients Where ID = " + id), "8|1");

  // Cancel leaves the table as it was.
  answers.Next({{"edOrgName", "Другое"}}, false);
  // With the id now set, the same call edits the existing customer.
  EXPECT_FALSE(EditClient(nullptr, AppPath(), con_, conSpr_, id, TClientType::ctClient05, 100));
  EXPECT_EQ(Value("Select Count(*) From Clients Where Organization_Name = 'Другое'"), "0");
}

TEST_F(PlanEditorsTest, TheTickedFormulasAreJoinedByCommaAndLineBreak) {
  struct TCase {
    std::vector<std::string> ticked;
    bool ok;
    std::string expected;
  };
  // Two ticks give one separator between the formulas and none after the last. Cancel returns an
  // empty string even with a tick, the same result as OK with nothing ticked.
  const std::vector<TCase> cases = {
      {{"cb11", "cb13"}, true, "Mt = √(m_0²+m_1²),\r\nMt = √(m_т²+m_пр²)"},
      {{"cb25"}, true, "m_p = 0.35m_t*√Σᵢ₌₁ⁿ((yᵢ₊₁-yᵢ₋₁)² + (xᵢ₊₁-xᵢ₋₁)²)"},
      {{}, true, ""},
      {{"cb11"}, false, ""},
  };
  for (const TCase& c : cases) {
    answers.Next([&c](QDialog& d) {
      for (const std::string& name : c.ticked) ui::SetControlValue(d, name, "1");
      if (c.ticked.size() == 2) ui::SaveFormPicture(d, zdtest::PicturePath("fmFormula.png"));
      ui::PressButton(d, c.ok);
    });
    EXPECT_EQ(InsertFormulas(nullptr, 100), c.expected);
  }
}

// Blank fields add no condition, the others are joined by "and", and a typed quote is doubled so
// that it cannot end the SQL literal.
TEST(GeopointFilter, EachFieldGivenNarrowsAndTypedQuotesStayText) {
  EXPECT_EQ(GeopointFilter("", "", ""), "");
  EXPECT_EQ(GeopointFilter("ГГС", "", "3"), "Наименование_сети Like '%ГГС%' and Класс_сети Like '%3%'");
  EXPECT_EQ(GeopointFilter("", "O'Hara", ""), "Название Like '%O''Hara%'");
}

TEST_F(PlanEditorsTest, ThePickerListsWhatTheFiltersMatchAndCopiesEachChosenPoint) {
  for (const auto& [nn, net, name, cls] : {std::tuple{1, "ГГС", "Донской", "3 класс"}, {2, "ГГС", "Ясный", "4 класс"},
                                          {3, "ОМС", "O'Hara", "3 класс"}, {4, "ОМС", "Южный", "1 класс"}}) {
    db::TQuery q(conSpr_);
    // Bound parameters let the name O'Hara be stored without escaping.
    q.SetSQL("Insert Into Геопункты (Nn, Тип, Наименование_сети, Класс_сети, Название, X, Y, CsCode) Values "
             "(:Nn, 0, :Net, :Cls, :Name, 100.5, 200.25, '26.1')");
    q.SetParam("Nn", nn);
    q.SetParam("Net", net);
    q.SetParam("Cls", cls);
    q.SetParam("Name", name);
    q.ExecSQL();
  }
  db::TClientDataSet target;
  target.AddFieldDef("Тип", db::TColumnType::ctInteger);
  for (const char* f : {"Наименование_сети", "Класс_сети", "Название", "Тип_МЗ", "Состояние_наружное_знака",
                        "Состояние_центра_знака", "Состояние_марки_знака", "Система_координат", "CsCode"}) {
    target.AddFieldDef(f, db::TColumnType::ctText, 255);
  }
  target.AddFieldDef("X", db::TColumnType::ctFloat);
  target.AddFieldDef("Y", db::TColumnType::ctFloat);
  target.AddFieldDef("Состояние_дата", db::TColumnType::ctDateTime);
  target.CreateDataSet();
  std::vector<std::string> posted;
  // Records the name at every post, so the list shows both how many points were copied and in what
  // order.
  target.BeforePost = [&](db::TDataSet& ds) { posted.push_back(ds.FieldByName("Название").AsString()); };

  std::vector<int> listed;
  answers.Next([&](QDialog& d) {
    auto& form = dynamic_cast<TfmGeopoints&>(d);
    ui::SetControlValue(form, "edFilterNet", "ГГС");
    // Network ГГС matches rows 1 and 2, and class 3 leaves only Донской.
    ui::SetControlValue(form, "edFilterClass", "3");
    listed.push_back(form.qGeos->RecordCount());
    ui::SetControlValue(form, "edFilterNet", "");
    // The class filter still holds here, so the count of 1 is O'Hara, found by text that begins
    // with a quote.
    ui::SetControlValue(form, "edFilterPoint", "'Hara");
    listed.push_back(form.qGeos->RecordCount());
    form.sbClearFilterClick();
    listed.push_back(form.qGeos->RecordCount());
    // Multiple selection is switched on first so that selectAll can take all four rows.
    form.grGeos->SetMultiSelect(true);
    form.grGeos->selectAll();
    ui::SaveFormPicture(form, zdtest::PicturePath("fmGeopoints.png"));
    ui::PressButton(form, true);
  });
  ASSERT_TRUE(SelectGeopoints(nullptr, 1, conSpr_, target, 100));
  EXPECT_EQ(listed, (std::vector<int>{1, 1, 4}));
  EXPECT_EQ(posted, (std::vector<std::string>{"Донской", "Ясный", "O'Hara", "Южный"}));
  target.First();
  EXPECT_EQ(target.FieldByName("CsCode").AsString() + "|" + target.FieldByName("Y").AsString(), "26.1|200.25");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
}  // namespace zemdesk::boundary_plan
