#include "parcels/ordered_list.h"

#include "documents_fixture.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {
namespace {

using TSteps = std::vector<TListStep>;
using enum TListStep;

// The customers of a boundary plan as a list of the user's order; the editor and the picker are
// the test's own, so that what the buttons do around them shows.
class OrderedListTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Exec(con, "Delete From Clients");
    Exec(con, "Insert Into Clients (ID, Nn, Person_FamilyName) Values (11, 1, 'А'), (12, 2, 'Б'), (13, 3, 'В')");
    query = std::make_unique<db::TQuery>(con);
    query->SetSQL("Select ID, Nn, Person_FamilyName From Clients Order By Nn, ID");
    query->Open();
    grid = std::make_unique<ui::TDBGrid>(*query, &window);
    grid->Reload();
  }

  // Runs the button on the list with row `recNo` current; the steps it logged.
  TSteps Click(int tag, int recNo = 1) {
    db::TQuery& list = *query;
    if (!list.IsEmpty()) list.SetRecNo(recNo);
    TSteps steps;
    EditedListClick({window, list, *grid, edit, pick, [&](TListStep s, const std::string&) { steps.push_back(s); }},
                    tag);
    return steps;
  }

  // The names in the user's order, with the current row's marked.
  std::string Names() {
    db::TQuery& list = *query;
    const std::string current = list.IsEmpty() ? "" : list.FieldByName("Person_FamilyName").AsString();
    const std::string all = Column("Select Person_FamilyName From Clients Order By Nn, ID", "Person_FamilyName");
    return all + " @" + current;
  }

  bool Selected(int recNo) const { return grid->SelectedRecNos() == std::vector<int>{recNo}; }

  QWidget window;
  std::unique_ptr<db::TQuery> query;
  std::unique_ptr<ui::TDBGrid> grid;
  std::string edited;  // the key the editor was opened on
  std::function<bool(std::string&)> edit = [this](std::string& key) {
    edited = key.empty() ? "new" : key;
    return false;
  };
  std::function<std::string()> pick = [] { return std::string(); };
};

TEST_F(OrderedListTest, TheEditorSavesARowAndTheListStandsOnIt) {
  edit = [this](std::string& key) {
    edited = key.empty() ? "new" : key;
    Exec(con, "Insert Into Clients (ID, Nn, Person_FamilyName) Values (14, 4, 'Г')");
    key = "14";
    return true;
  };
  EXPECT_EQ(Click(laAdd, 2), (TSteps{Begin, Adding, Added, Reopening, Reopened, Selecting, End}));
  EXPECT_EQ(edited, "new");
  EXPECT_EQ(Names(), "А|Б|В|Г @Г");
  EXPECT_TRUE(Selected(4));
}

TEST_F(OrderedListTest, AnEditorClosedWithoutSavingLeavesTheListAsItWas) {
  EXPECT_EQ(Click(laEdit, 2), (TSteps{Begin, Changing, Selecting, End}));
  EXPECT_EQ(edited, "12");
  EXPECT_EQ(Names(), "А|Б|В @Б");
  EXPECT_TRUE(Selected(2));
}

TEST_F(OrderedListTest, NothingOpensOnAnEmptyList) {
  Exec(con, "Delete From Clients");
  query->Close();
  query->Open();
  for (int tag : {laEdit, laDelete, laUp, laDown}) Click(tag);
  EXPECT_EQ(edited, "");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(OrderedListTest, ADeletionAsksAndTheRowsAfterItKeepTheirNumbers) {
  EXPECT_EQ(Click(laDelete, 1), (TSteps{Begin, Deleting, Deleted, Reopening, Reopened, Selecting, End}));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить выбранную строку?");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
  EXPECT_EQ(Names(), "Б|В @Б");
  EXPECT_EQ(Column("Select Nn From Clients Order By Nn", "Nn"), "2|3");
}

TEST_F(OrderedListTest, ADeletionAnsweredNoKeepsTheRow) {
  zdtest::TMessageBoxRecorder no(ui::TModalResult::mrNo);
  EXPECT_EQ(Click(laDelete, 2), (TSteps{Begin, Selecting, End}));
  EXPECT_EQ(Names(), "А|Б|В @Б");
}

// Deleting leaves gaps in the numbers: a row moves by its place in the list, so the first of
// "2, 3" moves down although its number equals the row count, and the ends stop a move.
TEST_F(OrderedListTest, RowsMoveByTheirPlaceAndStopAtTheEnds) {
  Click(laDelete, 1);
  struct TCase {
    int tag, recNo;
    const char* names;
  };
  for (const TCase& c : {TCase{laDown, 1, "В|Б @Б"}, {laDown, 2, "В|Б @Б"}, {laUp, 1, "В|Б @В"},
                         {laUp, 2, "Б|В @Б"}}) {
    SCOPED_TRACE(std::to_string(c.tag) + " at " + std::to_string(c.recNo));
    Click(c.tag, c.recNo);
    EXPECT_EQ(Names(), c.names);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(Selected(query->RecNo()));
  }
}

TEST_F(OrderedListTest, APickedRowIsStoodOnAndACancelledPickChangesNothing) {
  EXPECT_EQ(Click(laPick, 1), (TSteps{Begin, Selecting, End}));
  pick = [this] {
    Exec(con, "Insert Into Clients (ID, Nn, Person_FamilyName) Values (15, 4, 'Д')");
    return std::string("15");
  };
  EXPECT_EQ(Click(laPick, 1), (TSteps{Begin, Reopening, Reopened, Selecting, End}));
  EXPECT_EQ(Names(), "А|Б|В|Д @Д");
}

}  // namespace
}  // namespace zemdesk::parcels
