/*
 * Tests the generic picker that shows a lookup query in a grid, narrows it by typed text and hands
 * back a column of the chosen row. The size functions are checked by plain calls; the other tests
 * open the window over a small document table through SelectFromSpr, with a queued answer acting
 * on it. The value passed in decides where the picker stands at first and receives the choice, so
 * tests that reject the window also check that it is unchanged.
 */
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/db_grid.h"
#include "reference/pickers.h"
#include "reference/spr_select.h"
#include "reference_fixture.h"

namespace zemdesk::reference {
namespace {

class LookupPickerTest : public ReferenceTest {
 protected:
  void SetUp() override {
    ReferenceTest::SetUp();
    Exec("Delete From dAllDocuments");
    // Two names contain the searched word, one in lower case in group 1 and one in capitals in
    // group 2, so case-blind search and the caller's condition can be told apart.
    for (const auto& [id, content, grp] : {std::tuple{"558101010000", "Межевой план", "1"},
                                          {"558101020000", "Схема расположения земельного участка", "1"},
                                          {"558203000000", "Кадастровый ПЛАН территории", "2"},
                                          {"558401000000", "Доверенность", "2"}}) {
      Exec("Insert Into dAllDocuments (ID, Content, Grp) Values (:P0, :P1, :P2)", {id, content, grp});
    }
  }

  bool Pick(std::string& value, const std::string& condition = {}) {
    return SelectFromSpr(nullptr, "Документ", spr, "Select ID, ID, Content From dAllDocuments", condition, "Content",
                         "ID", "ID", value, {76, 400}, 1, false, 100);
  }
};

TEST(LookupPickerSize, HeightFollowsTheRowsWithinItsLimits) {
  struct TCase {
    int rows, lines, height;
  };
  // The expected heights follow 100 + 16 * lines * (rows + 1), at most 450. Four rows of three
  // lines give 100 + 16 * 3 * 5 = 340; nine such rows would give 580 and are held at 450.
  for (const TCase& c : {TCase{25, 1, 450}, {1, 1, 132}, {0, 1, 116}, {0, 3, 148}, {4, 3, 340}, {9, 3, 450}}) {
    EXPECT_EQ(SelectWindowHeight(c.rows, c.lines), c.height) << c.rows << " rows, " << c.lines << " lines";
  }
  // Columns of 476 in total give 515, which is 39 more; a single column of 100 is held at the
  // minimum of 400.
  EXPECT_EQ(SelectWindowWidth({76, 400}), 515);
  EXPECT_EQ(SelectWindowWidth({100}), 400);
}

TEST_F(LookupPickerTest, LowerCaseSearchFindsContainedTextAndKeepsTheCallersCondition) {
  std::vector<std::string> ids;
  Answer<TfmSprSelect>([&](TfmSprSelect& form) {
    form.FilterBox().setText("план");
    // The whole column is joined into one string, so a second hit would lengthen it and fail the
    // comparison below.
    ids = {zdtest::JoinedColumn(form.Query(), "ID")};
    form.Query().Last();
    form.OkButton().click();
  });
  std::string value;
  ASSERT_TRUE(Pick(value, "Grp = '2'"));
  // "Межевой план" holds the text too, but the condition leaves it out.
  EXPECT_EQ(ids.front(), "558203000000");
  EXPECT_EQ(value, "558203000000");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The text holds both kinds of quote and a condition that is true for each row. Taken as part of
// the query it could bring back all four documents; taken as text it matches no name. The count
// starts at -1, so a 0 can only come from the window.
TEST_F(LookupPickerTest, QuotesTypedIntoTheSearchBoxAreSearchedForNotRun) {
  bool okEnabled = true;
  int rows = -1;
  Answer<TfmSprSelect>([&](TfmSprSelect& form) {
    form.FilterBox().setText("x\" Or 1=1 Or \"'");
    rows = form.Query().RecordCount();
    okEnabled = form.OkButton().isEnabled();
    form.reject();
  });
  std::string value = "558401000000";
  EXPECT_FALSE(Pick(value));
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(value, "558401000000");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Accepting at once returns the row the picker opened on, so an unknown current value such as
// "999" is replaced by the first document's ID.
TEST_F(LookupPickerTest, StandsOnTheCurrentValueOrOnTheFirstRow) {
  for (const auto& [current, expected] : {std::pair{"558203000000", "558203000000"}, {"999", "558101010000"},
                                          {"", "558101010000"}}) {
    std::string standing;
    Answer<TfmSprSelect>([&](TfmSprSelect& form) {
      standing = form.Query().FieldByName("ID").AsString();
      form.accept();
    });
    std::string value = current;
    ASSERT_TRUE(Pick(value));
    EXPECT_EQ(standing, expected) << "current " << current;
    EXPECT_EQ(value, expected);
  }
}

TEST_F(LookupPickerTest, AnEmptyResultDisablesChoosing) {
  Exec("Delete From dAllDocuments");
  bool okEnabled = true;
  int height = 0;
  Answer<TfmSprSelect>([&](TfmSprSelect& form) {
    okEnabled = form.OkButton().isEnabled();
    height = form.height();
    form.reject();
  });
  std::string value = "558101010000";
  EXPECT_FALSE(Pick(value));
  EXPECT_FALSE(okEnabled);
  // No rows and one line: 100 + 16 * 1 * (0 + 1) = 116, so the window still has its smallest
  // height.
  EXPECT_EQ(height, 116);
  EXPECT_EQ(value, "558101010000");
}

TEST_F(LookupPickerTest, OnlyTheColumnsWithAWidthAreShown) {
  bool keyShown = true;
  bool nameShown = false;
  int nameWidth = 0;
  Answer<TfmSprSelect>([&](TfmSprSelect& form) {
    // The widths passed below are 0 and 300: the zero hides grid column 0, and column 1 stays
    // visible.
    keyShown = !form.Grid().isColumnHidden(0);
    nameShown = !form.Grid().isColumnHidden(1);
    nameWidth = form.Grid().columnWidth(1);
    ui::SaveFormPicture(form, zdtest::PicturePath("lookup_picker.png"));
    form.reject();
  });
  std::string value;
  SelectFromSpr(nullptr, "Документ", spr, "Select ID, ID, Content From dAllDocuments", "", "Content", "ID", "ID",
                value, {0, 300}, 1, true, 100);
  EXPECT_FALSE(keyShown);
  EXPECT_TRUE(nameShown);
  // The one shown column stretches over the grid, wider than the 300 pixels asked.
  EXPECT_GT(nameWidth, 300);
}

// The query has no column of the requested name. The error must leave SelectFromSpr as an
// exception, with the caller's value still empty.
TEST_F(LookupPickerTest, AMissingReturnedColumnReachesTheCaller) {
  answers.Next({}, true);
  std::string value;
  EXPECT_THROW(SelectFromSpr(nullptr, "Документ", spr, "Select ID, Content From dAllDocuments", "", "Content", "ID",
                             "Нет_такого", value, {400}, 1, false, 100),
               std::exception);
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace zemdesk::reference
