/*
 * Exercises the controls that show and change table data: a grid, a date edit and a lookup combo,
 * on a small scratch table. The grid and the dataset share one current record, so the tests move
 * one and read the other. Grid rows follow the sort order while record numbers stay those of the
 * dataset. The edits take a value from a field, hold it on their own, and give it back only when
 * asked.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QHeaderView>
#include <QToolButton>

#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/db/db_fixture.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"

namespace zemdesk::ui {
namespace {

class DataControlsTest : public ::testing::Test {
 protected:
  // The application object comes first because Qt widgets cannot be built without one. The names
  // mix letter case and the widths differ in number of digits, so that sorting by text and by
  // number give visibly different orders.
  void SetUp() override {
    EnsureApplication();
    connection = database.Connection();
    connection->Execute(
        "CREATE TABLE Размеры_листов (ID INTEGER PRIMARY KEY, Наименование VARCHAR(50), Ширина DOUBLE, Дата DATETIME);"
        "INSERT INTO Размеры_листов VALUES (1, 'б', 21, '2021-12-31'), (2, 'А', 42, NULL), (3, 'в', 3, NULL),"
        " (4, 'а', 9, NULL);");
    table = std::make_unique<db::TTable>(connection, "Размеры_листов");
    table->Open();
  }

  // Members are destroyed in reverse order: the table goes before its connection, and the
  // connection before the database.
  zdtest::TScratchDatabase database;
  std::shared_ptr<db::TConnection> connection;
  std::unique_ptr<db::TTable> table;
};

// Reads a column from top to bottom in the order the model shows it, which after a sort is not the
// record order.
QStringList Column(const TDataSetModel& model, int column) {
  QStringList texts;
  for (int r = 0; r < model.rowCount(); ++r) texts << model.data(model.index(r, column), Qt::DisplayRole).toString();
  return texts;
}

// A stored text a control shows unchanged counts as unchanged, bytes that are no UTF-8 (shown as
// U+FFFD) included; a text the user changed does not.
TEST(ShowsStoredText, AControlsTextIsTheStoredOneWhileItShowsItUnchanged) {
  struct TCase {
    QString shown;
    std::string stored;
    bool same;
  };
  // The bytes ED A0 80 encode a surrogate, which is not valid UTF-8. Shown text that matches their
  // decoded form counts as unchanged, so the original bytes need not be overwritten by replacement
  // characters; one added "!" makes it a change.
  const TCase cases[] = {
      {"участок", "участок", true},
      {"", "", true},
      {QString::fromUtf8("a \xED\xA0\x80 b"), "a \xED\xA0\x80 b", true},
      {QString("a ") + QChar(0xFFFD) + QChar(0xFFFD) + QChar(0xFFFD) + " b!", "a \xED\xA0\x80 b", false},
      {"участок 2", "участок", false},
      {"", "участок", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(ShowsStoredText(c.shown, c.stored), c.same) << c.stored;
}

TEST_F(DataControlsTest, GridShowsColumnsByPositionWithTitlesAndWidths) {
  TDBGrid grid(*table);
  TGridColumn name;
  // The field is a position in the dataset counted from 0, where 0 is ID; the model's columns are
  // then numbered by their place in SetColumns. A column without a title shows the field's name.
  name.field = 1;
  name.width = 120;
  TGridColumn width;
  width.field = 2;
  width.width = 60;
  width.readOnly = true;
  width.title = "Ширина, см";
  grid.SetColumns({name, width});
  grid.Reload();
  TDataSetModel& model = grid.Model();
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Наименование");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Ширина, см");
  EXPECT_EQ(grid.columnWidth(0), 120);
  EXPECT_EQ(Column(model, 0), (QStringList{"б", "А", "в", "а"}));
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
  EXPECT_TRUE(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());  // read-only look
  grid.SetFitColumns(true);
  // Fitting the columns to the grid must still let the user drag their borders.
  EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

TEST_F(DataControlsTest, SortingIsInMemoryByOneOrSeveralColumns) {
  TDBGrid grid(*table);
  grid.Reload();  // every field, in table order
  TDataSetModel& model = grid.Model();
  EXPECT_EQ(model.columnCount(), 4);
  // Each pair is a column and whether it ascends. Compared as text, "21" would come before "3".
  model.SortBy({{2, true}});  // numbers compare as numbers
  EXPECT_EQ(Column(model, 2), (QStringList{"3", "9", "21", "42"}));
  // "А" and "а" are equal without letter case, so the second key decides: width 42 goes before 9.
  model.SortBy({{1, true}, {2, false}});  // texts without regard to letter case, then width down
  EXPECT_EQ(Column(model, 1), (QStringList{"А", "а", "б", "в"}));
  EXPECT_EQ(Column(model, 2), (QStringList{"42", "9", "21", "3"}));
  // The grid row and the dataset's record stay tied after sorting.
  grid.SelectRecNo(4);
  EXPECT_EQ(table->RecNo(), 4);
  EXPECT_EQ(table->FieldByName("Наименование").AsString(), "а");
  // Row 0 now holds record 2, so selecting by row has to go through the sorted order to reach the
  // right record.
  grid.selectRow(0);
  EXPECT_EQ(table->FieldByName("Наименование").AsString(), "А");
}

TEST_F(DataControlsTest, MultiSelectionGivesTheSelectedRecords) {
  TDBGrid grid(*table);
  grid.Reload();
  grid.SetMultiSelect(true);
  // Row 3 is picked before row 1, but the record numbers, which count from 1, come back ascending.
  grid.selectionModel()->select(grid.Model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  grid.selectionModel()->select(grid.Model().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // The grid opened on the dataset's current record, the first.
  EXPECT_EQ(grid.SelectedRecNos(), (std::vector<int>{1, 2, 4}));
}

TEST_F(DataControlsTest, FindGoesToTheNextRowShowingTheTextAndWrapsRound) {
  TDBGrid grid(*table);
  grid.Reload();
  grid.SelectRecNo(1);
  // The search starts after the current row and ignores letter case. From record 1, "а" finds "А"
  // in record 2, then record 4, then wraps to 2. "2" goes on past records 3 and 4 to the width 21
  // of record 1. "21" is found only there, so the search comes full circle to the row it started
  // from.
  const std::pair<const char*, int> steps[] = {{"а", 2}, {"а", 4}, {"А", 2}, {"2", 1}, {"21", 1}};
  for (const auto& [text, recNo] : steps) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(grid.FindNext(text));
    EXPECT_EQ(table->RecNo(), recNo);
    EXPECT_EQ(grid.SelectedRecNos(), (std::vector<int>{recNo}));
  }
  // A failed search leaves the current record where it was.
  EXPECT_FALSE(grid.FindNext("ж"));
  EXPECT_EQ(table->RecNo(), 1);
}

TEST_F(DataControlsTest, FindDialogAsksForTheTextAndSaysWhenNoRowHasIt) {
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes;
  TDBGrid grid(*table);
  grid.Reload();
  grid.SetFindDialog(true);
  // The answer is queued before the dialog is opened, as the call that shows it returns only once
  // it is answered.
  answers.Next({{"edFind", "в"}}, true);
  grid.ShowFindDialog();
  EXPECT_EQ(table->RecNo(), 3);
  answers.Next({{"edFind", "ж"}}, true);
  grid.ShowFindDialog();
  EXPECT_EQ(table->RecNo(), 3);
  // One box after two searches: the one that found its text showed no message.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Текст \"ж\" не найден");
}

TEST_F(DataControlsTest, DateEditReadsClearsAndWritesItsField) {
  TDateEdit edit;
  table->First();
  const db::TValue stored = table->FieldByName("Дата").Value();
  edit.Load(stored, text::EncodeDate(2021, 12, 31));
  ASSERT_TRUE(edit.Date().has_value());
  EXPECT_EQ(edit.Edit()->date(), QDate(2021, 12, 31));
  // Untouched, the edit stands for the value as it was stored.
  EXPECT_FALSE(edit.Changed());
  // The value is compared as text, so that merely opening and saving a record does not rewrite a
  // date in another form.
  EXPECT_EQ(edit.StoredValue().AsString(), stored.AsString());
  edit.ClearButton()->click();
  EXPECT_TRUE(edit.Changed());
  EXPECT_TRUE(edit.StoredValue().IsNull());
  EXPECT_FALSE(edit.Date().has_value());
  // StoreToField only sets the field: the dataset must be in edit state before it, and Post writes
  // the record.
  table->Edit();
  edit.StoreToField(*table, "Дата");
  table->Post();
  EXPECT_TRUE(table->FieldByName("Дата").IsNull());
  // Picking a date fills the emptied edit again.
  edit.Edit()->setDate(QDate(2022, 1, 15));
  ASSERT_TRUE(edit.Date().has_value());
  table->Edit();
  edit.StoreToField(*table, "Дата");
  table->Post();
  EXPECT_EQ(table->FieldByName("Дата").AsDateTime(), text::EncodeDate(2022, 1, 15));
}

TEST_F(DataControlsTest, LookupComboShowsTheListTextOfTheFieldsKey) {
  // The list is a dataset of its own over the same table, so its current record is independent of
  // the one whose field is shown.
  db::TTable list(connection, "Размеры_листов");
  list.Open();
  TLookupCombo combo;
  combo.FillFromList(list, "ID", "Наименование");
  // Filling selects nothing, so no key is implied until one is loaded or set.
  EXPECT_EQ(combo.currentIndex(), -1);
  table->SetRecNo(3);  // ID 3
  combo.LoadFromField(*table, "ID");
  EXPECT_EQ(combo.currentText(), "в");
  combo.SetKeyValue(db::TValue(int64_t{4}));
  EXPECT_EQ(combo.KeyValue().AsInteger(), 4);
  // No list row has the key 99: the combo then gives Null, not the key it was handed.
  combo.SetKeyValue(db::TValue(int64_t{99}));
  EXPECT_TRUE(combo.KeyValue().IsNull());
}

}  // namespace
}  // namespace zemdesk::ui
