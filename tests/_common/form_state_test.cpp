/*
 * Saves the choices made in a window to a one-row table and loads them back, matching columns to
 * controls by name. Combo boxes and radio groups are stored as an item index, check boxes as yes
 * or no, and a check list as one number with a bit for each item. The tests build a form with
 * known choices, save or load it against a scratch database, and then look at the row or the
 * controls.
 */
#include "_common/form_state.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/db/db_fixture.h"

namespace zemdesk {
namespace {

// A project database with one window-state table of every column kind.
std::unique_ptr<zdtest::TScratchDatabase> MakeProject(const char* rows) {
  // Most columns carry the name of a control of TStateForm. chkMissing and edText have no control
  // there, so saving and loading must pass over them without an error.
  auto database = std::make_unique<zdtest::TScratchDatabase>(
      std::string("CREATE TABLE Окно_Тест (Код INTEGER PRIMARY KEY AUTOINCREMENT, cbKind SMALLINT, rgMode SMALLINT, "
                  "clbSections INTEGER, chkPdf BOOLEAN, llNote BOOLEAN, chkMissing BOOLEAN, edText VARCHAR(50));") +
      rows);
  return database;
}

class TStateForm : public QDialog {
 public:
  // The starting choices, item 2, item 1 and ticked, all differ from zero and no, so a load that
  // did nothing cannot be mistaken for one that read empty values.
  explicit TStateForm(int sections = 4) {
    auto* panel = new QWidget(this);  // controls inside a container are found too
    kind = new QComboBox(panel);
    kind->setObjectName("cbKind");
    kind->addItems({"а", "б", "в"});
    kind->setCurrentIndex(2);
    mode = new ui::TRadioGroup(this);
    mode->setObjectName("rgMode");
    mode->SetItems({"один", "два"});
    mode->SetItemIndex(1);
    list = new ui::TCheckListBox(panel);
    list->setObjectName("clbSections");
    for (int i = 0; i < sections; ++i) list->AddItem(QString("Раздел %1").arg(i));
    pdf = new QCheckBox(this);
    pdf->setObjectName("chkPdf");
    pdf->setChecked(true);
    note = new QLabel("метка", this);
    note->setObjectName("llNote");
  }
  QComboBox* kind;
  ui::TRadioGroup* mode;
  ui::TCheckListBox* list;
  QCheckBox* pdf;
  QLabel* note;
};

// The column text goes into the statement as it is, so an expression such as count(*) works too.
// Only the first row is read, which is enough for a table meant to hold one.
int64_t Stored(const std::shared_ptr<db::TConnection>& c, const std::string& column) {
  db::TQuery q(c);
  q.SetSQL("Select " + column + " From Окно_Тест");
  q.Open();
  return q.Field(0).AsInteger();
}

class FormStateTest : public ::testing::Test {
 protected:
  // Qt needs an application object before the first widget is made.
  void SetUp() override { ui::EnsureApplication(); }
};

TEST_F(FormStateTest, SaveCreatesTheFirstRowAndStoresEveryKind) {
  auto database = MakeProject("");
  auto project = database->Connection();
  TStateForm form;
  form.list->SetChecked(0, true);
  form.list->SetChecked(3, true);
  SaveFormSettings(form, "Окно_Тест", project);
  EXPECT_EQ(Stored(project, "count(*)"), 1);
  // Items 0 and 3 are ticked: 1 + 8 = 9.
  EXPECT_EQ(Stored(project, "clbSections"), 9);
  EXPECT_EQ(Stored(project, "cbKind"), 2);
  EXPECT_EQ(Stored(project, "rgMode"), 1);
  EXPECT_EQ(Stored(project, "chkPdf"), -1);  // Yes as the databases store it
  // A column named like a label is no choice and stays empty.
  EXPECT_EQ(Stored(project, "llNote is null"), 1);
  // Saving again updates the same row.
  form.kind->setCurrentIndex(0);
  SaveFormSettings(form, "Окно_Тест", project);
  EXPECT_EQ(Stored(project, "count(*)"), 1);
  EXPECT_EQ(Stored(project, "cbKind"), 0);
}

TEST_F(FormStateTest, RoundTripRestoresTheChoices) {
  auto database = MakeProject("");
  auto project = database->Connection();
  TStateForm saved;
  saved.kind->setCurrentIndex(1);
  saved.mode->SetItemIndex(0);
  saved.pdf->setChecked(false);
  saved.list->SetChecked(1, true);
  saved.list->SetChecked(2, true);
  SaveFormSettings(saved, "Окно_Тест", project);
  // A new form starts with item 2, item 1 and a tick, the opposite of what was saved, so the
  // matching values below can only come from the table. The check list travels as 2 + 4 = 6.
  TStateForm loaded;
  LoadFormSettings(loaded, "Окно_Тест", project);
  EXPECT_EQ(loaded.kind->currentIndex(), 1);
  EXPECT_EQ(loaded.mode->ItemIndex(), 0);
  EXPECT_FALSE(loaded.pdf->isChecked());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded.list->Checked(i), i == 1 || i == 2) << i;
}

TEST_F(FormStateTest, DisabledItemLoadsUnticked) {
  // 13 = 1 + 4 + 8, the bits of items 0, 2 and 3.
  auto database = MakeProject("INSERT INTO Окно_Тест (clbSections) VALUES (13);");
  auto project = database->Connection();  // items 0, 2, 3
  TStateForm form;
  form.list->SetItemEnabled(2, false);
  // Ticked beforehand but absent from 13, so loading has to untick it: the stored number replaces
  // the ticks and is not added to them. Item 2 is in the number but disabled, so it stays
  // unticked.
  form.list->SetChecked(1, true);
  LoadFormSettings(form, "Окно_Тест", project);
  EXPECT_TRUE(form.list->Checked(0));
  EXPECT_FALSE(form.list->Checked(1));
  EXPECT_FALSE(form.list->Checked(2));
  EXPECT_TRUE(form.list->Checked(3));
}

TEST_F(FormStateTest, EmptyTableAndEmptyValuesReadAsZeroAndNo) {
  // The first case has no row at all, the second a row whose choice columns are null. Both must
  // load alike, and the later count of 1 shows that saving adds a row only when there is none.
  for (const char* rows : {"", "INSERT INTO Окно_Тест (edText) VALUES ('x');"}) {
    SCOPED_TRACE(rows);
    auto database = MakeProject(rows);
    auto project = database->Connection();
    TStateForm form;  // its own choices: item 2, item 1, ticked
    form.list->SetChecked(1, true);
    LoadFormSettings(form, "Окно_Тест", project);
    EXPECT_EQ(form.kind->currentIndex(), 0);
    EXPECT_EQ(form.mode->ItemIndex(), 0);
    EXPECT_FALSE(form.pdf->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(form.list->Checked(i)) << i;
    EXPECT_EQ(form.note->text(), "метка");  // a label is no choice
    // Saving then makes the row of a table that had none.
    SaveFormSettings(form, "Окно_Тест", project);
    EXPECT_EQ(Stored(project, "count(*)"), 1);
    EXPECT_EQ(Stored(project, "cbKind"), 0);
  }
}

TEST_F(FormStateTest, CheckListOfMoreThan32ItemsIsRefusedNotMixed) {
  auto database = MakeProject("INSERT INTO Окно_Тест (cbKind, clbSections) VALUES (0, 1);");
  auto project = database->Connection();
  // One item more than 32 bits can hold. If item 32 were let through, its bit could fall together
  // with that of item 0.
  TStateForm form(33);
  form.list->SetChecked(32, true);
  EXPECT_THROW(SaveFormSettings(form, "Окно_Тест", project), std::runtime_error);
  // Nothing of the refused save was written.
  EXPECT_EQ(Stored(project, "cbKind"), 0);
  EXPECT_EQ(Stored(project, "clbSections"), 1);
  // Bit 0 on loading ticks item 0 only, never item 32.
  LoadFormSettings(form, "Окно_Тест", project);
  EXPECT_TRUE(form.list->Checked(0));
  EXPECT_FALSE(form.list->Checked(32));
}

TEST_F(FormStateTest, MissingTableReachesTheCaller) {
  auto database = MakeProject("");
  auto project = database->Connection();
  TStateForm form;
  // A missing table is not treated like an empty one: neither loading nor saving creates it, and
  // the database error goes through to the caller.
  EXPECT_THROW(LoadFormSettings(form, "Окно_Нет", project), db::TDbError);
  EXPECT_THROW(SaveFormSettings(form, "Окно_Нет", project), db::TDbError);
}

TEST_F(FormStateTest, FindControlByNameSearchesEachSubtreeBeforeTheNextChild) {
  QWidget root;
  auto* first = new QWidget(&root);
  auto* deep = new QLabel(first);
  deep->setObjectName("target");
  auto* second = new QLabel(&root);
  second->setObjectName("target");
  // Both labels match. The one nested in the first child wins over the direct child of the root,
  // so the search goes down before it goes sideways; with repeated names the order of the children
  // decides.
  EXPECT_EQ(FindControlByName(root, "target"), deep);
  EXPECT_EQ(FindControlByName(root, "Target"), nullptr);  // names are compared case-sensitively
}

}  // namespace
}  // namespace zemdesk
