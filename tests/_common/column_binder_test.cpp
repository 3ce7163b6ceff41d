/*
 * Ties form controls to the columns of one table row and checks what reaches the row and when. A
 * binder built with a dialog and a data set writes a control's change into the row at once; one
 * built without an owner waits for Store and can tell in between whether the controls differ from
 * the row. The tests share a scratch table with a single row, opened before any binding, and use
 * its state, dsBrowse or dsEdit, as proof of whether something was written.
 */
#include "_common/column_binder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/db/db.h"
#include "platform/db/db_fixture.h"
#include "platform/ui/application.h"

namespace zemdesk {
namespace {

class ColumnBinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    form = std::make_unique<QDialog>();
    text = new QLineEdit(form.get());
    number = new QLineEdit(form.get());
    flag = new QCheckBox(form.get());
    kind = new QComboBox(form.get());
    note = new QPlainTextEdit(form.get());
    database = std::make_unique<zdtest::TScratchDatabase>(
        "CREATE TABLE Строка (ID INTEGER PRIMARY KEY, Текст VARCHAR(50), Число DOUBLE, Флаг BOOLEAN, Вид INTEGER, "
        "Заметка VARCHAR(255));"
        "INSERT INTO Строка (ID, Текст, Число, Флаг, Вид, Заметка) VALUES (1, 'было', 2.5, 0, 1, 'строка');");
    row = std::make_unique<db::TTable>(database->Connection(), "Строка");
    row->Open();
    row->First();
    kind->addItems({"а", "б", "в"});
  }

  db::TField Column(const char* name) const { return row->FieldByName(name); }

  std::unique_ptr<zdtest::TScratchDatabase> database;
  std::unique_ptr<db::TTable> row;
  std::unique_ptr<QDialog> form;
  QLineEdit* text = nullptr;
  QLineEdit* number = nullptr;
  QCheckBox* flag = nullptr;
  QComboBox* kind = nullptr;
  QPlainTextEdit* note = nullptr;
};

TEST_F(ColumnBinderTest, ALiveBinderShowsTheRowAndWritesEachChangeAtOnce) {
  TColumnBinder binder(*form, row.get());
  int changes = 0;
  binder.Changed = [&] { ++changes; };
  binder.Bind(text, "Текст");
  binder.Bind(number, "Число", NumberRule(*number));
  binder.Bind(flag, "Флаг");
  binder.Bind(kind, "Вид");
  binder.Load();
  EXPECT_EQ(text->text(), "было");
  EXPECT_EQ(number->text(), "2.5");
  EXPECT_FALSE(flag->isChecked());
  EXPECT_EQ(kind->currentIndex(), 1);
  EXPECT_EQ(changes, 0);  // showing the row writes nothing
  EXPECT_EQ(row->State(), db::TDataSetState::dsBrowse);

  text->setText("стало");
  EXPECT_EQ(row->State(), db::TDataSetState::dsEdit);
  EXPECT_EQ(Column("Текст").AsString(), "стало");
  text->clear();
  EXPECT_TRUE(Column("Текст").IsNull());  // an emptied edit leaves no value
  // The edit shows the value with a point, 2.5, yet a typed comma is read as the decimal sign too.
  number->setText("3,75");
  EXPECT_DOUBLE_EQ(Column("Число").AsFloat(), 3.75);
  number->setText("три");  // no number: the value stays
  EXPECT_DOUBLE_EQ(Column("Число").AsFloat(), 3.75);
  flag->setChecked(true);
  EXPECT_TRUE(Column("Флаг").AsBoolean());
  kind->setCurrentIndex(2);
  EXPECT_EQ(Column("Вид").AsInteger(), 2);
  // Two changes of the text, two of the number, one tick and one choice make six. The refused
  // "три" counts as well, so Changed tells that a control changed, not that a new value was
  // stored.
  EXPECT_EQ(changes, 6);
}

TEST_F(ColumnBinderTest, QuietChangesAreNotWritten) {
  TColumnBinder binder(*form, row.get());
  binder.Bind(kind, "Вид");
  // Emptying the box moves its current index from 0 to -1. A live binder would otherwise take that
  // for a choice and put the row into edit state, as the index change in the first test does.
  binder.Quietly([&] { kind->clear(); });
  EXPECT_EQ(row->State(), db::TDataSetState::dsBrowse);
  EXPECT_EQ(Column("Вид").AsInteger(), 1);
}

TEST_F(ColumnBinderTest, ABinderWithoutOwnerWritesOnlyWhenToldAndTellsWhatDiffers) {
  TColumnBinder binder;
  binder.SetDataSet(row.get());
  binder.Bind(text, "Текст");
  binder.Bind(note, "Заметка");
  binder.Load();
  // Differs compares the controls with the row, so it is meaningful only after Load has filled
  // them.
  EXPECT_FALSE(binder.Differs());
  note->setPlainText("другая");
  EXPECT_TRUE(binder.Differs());
  EXPECT_EQ(Column("Заметка").AsString(), "строка");
  EXPECT_EQ(row->State(), db::TDataSetState::dsBrowse);
  binder.Store();
  EXPECT_EQ(row->State(), db::TDataSetState::dsEdit);
  EXPECT_EQ(Column("Заметка").AsString(), "другая");
  EXPECT_EQ(Column("Текст").AsString(), "было");
  EXPECT_FALSE(binder.Differs());
}

}  // namespace
}  // namespace zemdesk
