/*
 * Exercises editing inside the grid: typed text goes through the model into the dataset's current
 * row, and reaches the database when that row is posted. Leaving the row, PostEdit or an arrow
 * down below the last row posts it. The tests therefore compare three things: what the grid shows,
 * the state of the dataset, and what is really stored. Keys are sent to the grid as events, and
 * message boxes are answered by a recorder that must exist before the key that raises them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "platform/db/db_fixture.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "support/datasets.h"
#include "support/message_boxes.h"

namespace zemdesk::ui {
namespace {

// Quarter numbers of one object, as an editor with an in-place grid keeps them.
class EditableGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    connection = database.Connection();
    // The third row belongs to object 8, outside the query: it shows that edits and deletions
    // leave other objects' rows alone.
    connection->Execute(
        "CREATE TABLE Номера (ID INTEGER PRIMARY KEY AUTOINCREMENT, Object_ID INTEGER, QuarterNumber VARCHAR(50));"
        "INSERT INTO Номера (Object_ID, QuarterNumber) VALUES (7, '12'), (7, '5'), (8, '99');");
    query = std::make_unique<db::TQuery>(connection);
    // Quarter numbers are text, so "12" sorts before "5": grid row 0 is "12" and row 1 is "5".
    query->SetSQL("Select ID, Object_ID, QuarterNumber From Номера Where Object_ID=:ObjectID Order By QuarterNumber");
    query->SetParam("ObjectID", db::TValue(int64_t{7}));
    // The owner of the rows is set just before each post.
    query->BeforePost = [](db::TDataSet& d) { d.FieldByName("Object_ID").SetAsInteger(7); };
    query->Open();
    grid = std::make_unique<TDBGrid>(*query);
    TGridColumn number;
    // The grid shows field 2 alone, so column 0 of the model is QuarterNumber.
    number.field = 2;
    number.title = "Номер|квартала";
    grid->SetColumns({number});
    grid->SetEditable(true);
    grid->Reload();
  }

  // Reads the table itself, not the grid, so changes not yet posted do not appear. Rows come in
  // order of ID as owner and number, with "-" for Null: at the start "7:12|7:5|8:99".
  std::string Stored() {
    return zdtest::JoinedColumn(connection, "Select Object_ID || ':' || Nz(QuarterNumber, '-') As R From Номера Order By ID");
  }

  // sendEvent delivers the key before it returns, so its effect can be checked on the next line;
  // the grid needs neither focus nor a visible window.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(grid.get(), &event);
  }

  // The row is made current first, since an edit goes to the dataset's current record; moving
  // there also posts or drops the row that was being edited. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void Type(int row, const QString& text) {
    grid->setCurrentIndex(grid->Model().index(row, 0));
    ASSERT_TRUE(grid->Model().setData(grid->Model().index(row, 0), text, Qt::EditRole));
  }

  // The order matters on destruction: the grid refers to the query and the query uses the
  // connection, so each is declared after what it needs.
  zdtest::TScratchDatabase database;
  std::shared_ptr<db::TConnection> connection;
  std::unique_ptr<db::TQuery> query;
  std::unique_ptr<TDBGrid> grid;
};

TEST_F(EditableGridTest, ACellEditsTheRowInPlaceAndTheRowIsStoredWhenLeft) {
  ASSERT_EQ(grid->Model().rowCount(), 2);
  EXPECT_TRUE(grid->Model().flags(grid->Model().index(0, 0)) & Qt::ItemIsEditable);
  Type(0, "120");  // the row of "12"
  EXPECT_EQ(Stored(), "7:12|7:5|8:99");  // not posted yet
  EXPECT_EQ(query->State(), db::TDataSetState::dsEdit);
  // Moving to another row is what posts the edit.
  grid->setCurrentIndex(grid->Model().index(1, 0));
  EXPECT_EQ(Stored(), "7:120|7:5|8:99");
  EXPECT_EQ(query->State(), db::TDataSetState::dsBrowse);
  EXPECT_EQ(query->FieldByName("QuarterNumber").AsString(), "5");  // standing on the row moved to
  // An emptied cell stores Null; PostEdit stores without leaving the row.
  Type(1, "");
  grid->PostEdit();
  EXPECT_EQ(Stored(), "7:120|7:-|8:99");
}

TEST_F(EditableGridTest, ArrowDownBelowTheLastRowAppendsARowThatIsStoredWhenPosted) {
  grid->setCurrentIndex(grid->Model().index(0, 0));
  Key(Qt::Key_Down);  // not the last row: an ordinary move
  EXPECT_EQ(grid->currentIndex().row(), 1);
  EXPECT_EQ(grid->Model().rowCount(), 2);
  Key(Qt::Key_Down);
  ASSERT_EQ(grid->Model().rowCount(), 3);
  EXPECT_EQ(grid->currentIndex().row(), 2);
  EXPECT_EQ(query->State(), db::TDataSetState::dsInsert);
  // An appended row with nothing typed is not followed by another, so holding the key down cannot
  // pile up empty rows.
  Key(Qt::Key_Down);  // the empty row is there already
  EXPECT_EQ(grid->Model().rowCount(), 3);
  Type(2, "3");
  Key(Qt::Key_Down);  // stores the typed row, then appends the next one
  EXPECT_EQ(Stored(), "7:12|7:5|8:99|7:3");
  ASSERT_EQ(grid->Model().rowCount(), 4);
  // The untouched appended row is dropped when left.
  grid->setCurrentIndex(grid->Model().index(0, 0));
  EXPECT_EQ(grid->Model().rowCount(), 3);
  EXPECT_EQ(Stored(), "7:12|7:5|8:99|7:3");
  // An empty dataset appends on the first arrow down.
  connection->Execute("DELETE FROM Номера");
  // The rows were deleted past the dataset, which still holds its old ones: it is reopened, and
  // the grid then reloaded from it.
  query->Close();
  query->Open();
  grid->Reload();
  Key(Qt::Key_Down);
  Type(0, "1");
  grid->PostEdit();
  EXPECT_EQ(Stored(), "7:1");
}

TEST_F(EditableGridTest, CtrlDeleteDeletesTheCurrentRowAfterTheGridsQuestion) {
  // This recorder answers Cancel, so the question is asked but the row stays.
  zdtest::TMessageBoxRecorder cancel(TModalResult::mrCancel);
  grid->setCurrentIndex(grid->Model().index(1, 0));  // "5"
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Stored(), "7:12|7:5|8:99");
  ASSERT_EQ(cancel.Boxes().size(), 1u);
  EXPECT_EQ(cancel.Boxes()[0].text, "Удалить запись?");
  EXPECT_EQ(cancel.Boxes()[0].buttons, TMsgButtons::mbOKCancel);
  {
    // The inner recorder answers OK while its block lasts. It must count one box for the two keys,
    // as Delete without Ctrl asks nothing.
    zdtest::TMessageBoxRecorder ok(TModalResult::mrOk);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    Key(Qt::Key_Delete);  // Delete alone deletes nothing
    EXPECT_EQ(ok.Boxes().size(), 1u);
  }
  EXPECT_EQ(Stored(), "7:12|8:99");
  EXPECT_EQ(grid->Model().rowCount(), 1);
  // Deleting a row being appended drops it.
  zdtest::TMessageBoxRecorder ok(TModalResult::mrOk);
  grid->setCurrentIndex(grid->Model().index(0, 0));
  // Only "12" is left, so the arrow down from row 0 appends row 1. Its typed "4" was never posted,
  // and deleting the row leaves the table as it was.
  Key(Qt::Key_Down);
  Type(1, "4");
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Stored(), "7:12|8:99");
  EXPECT_EQ(grid->Model().rowCount(), 1);
}

TEST_F(EditableGridTest, AFailedPostIsShownAndTheRowsChangesAreDropped) {
  zdtest::TMessageBoxRecorder boxes;
  // This replaces the fixture's handler; the exception stands for a store that refuses the row.
  // Its text must reach the user, and the cell must go back from "77" to the stored "12".
  query->BeforePost = [](db::TDataSet&) { throw std::runtime_error("Номер занят"); };
  Type(0, "77");
  grid->PostEdit();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Номер занят");
  EXPECT_EQ(Stored(), "7:12|7:5|8:99");
  EXPECT_EQ(grid->Model().data(grid->Model().index(0, 0), Qt::DisplayRole).toString(), "12");
}

TEST_F(EditableGridTest, ReadOnlyColumnsAndTheReadOnlyGridTakeNoInput) {
  TGridColumn id;
  id.field = 0;
  id.readOnly = true;
  TGridColumn number;
  number.field = 2;
  grid->SetColumns({id, number});
  grid->Reload();
  EXPECT_FALSE(grid->Model().flags(grid->Model().index(0, 0)) & Qt::ItemIsEditable);
  // The model refuses the write itself, so the rule holds even for a caller that does not look at
  // the flags.
  EXPECT_FALSE(grid->Model().setData(grid->Model().index(0, 0), "5", Qt::EditRole));
  grid->SetEditable(false);
  EXPECT_FALSE(grid->Model().setData(grid->Model().index(0, 1), "5", Qt::EditRole));
  // On the last row an arrow down would append if the grid were editable.
  grid->setCurrentIndex(grid->Model().index(1, 1));
  Key(Qt::Key_Down);
  // The recorder would answer OK, so a deletion wrongly offered would really take place and show
  // in the stored rows.
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrOk);
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(grid->Model().rowCount(), 2);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Stored(), "7:12|7:5|8:99");
}

TEST_F(EditableGridTest, TitlesSplitAtTheBarAndRowsTakeSeveralLines) {
  EXPECT_EQ(grid->Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Номер\nквартала");
  // A header of the default height would cut off the second line of the title.
  EXPECT_GE(grid->horizontalHeader()->sizeHint().height(), 2 * grid->fontMetrics().lineSpacing());
  grid->SetTextLines(1);
  const int oneLine = grid->verticalHeader()->defaultSectionSize();
  EXPECT_FALSE(grid->wordWrap());
  grid->SetTextLines(2);
  // Each further text line adds one line spacing to the row height; the margins are counted once.
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), oneLine + grid->fontMetrics().lineSpacing());
  EXPECT_TRUE(grid->wordWrap());
}

}  // namespace
}  // namespace zemdesk::ui
