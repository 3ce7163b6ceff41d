/*
 * Checks how combo boxes are filled from database tables and queries, and how one value is looked
 * up. The fixture gives each test a scratch database with a small region table and an empty combo
 * box. Tests fill the combo through the shared connection, then compare its items, the selected
 * index and the identifiers attached to the items.
 */
#include "_common/list_filling.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/db/db_fixture.h"

namespace zemdesk {
namespace {

class ListFillingTest : public ::testing::Test {
 protected:
  // The rows are inserted out of order by both ID and Content, so sorting shows. Two of them share
  // the text "Бурятия" under IDs 3 and 9, and only ID 7 is unused; -1 is the stored form of True.
  void SetUp() override {
    connection = database.Connection();
    connection->Execute(
        "CREATE TABLE dRegionsRF (ID INTEGER PRIMARY KEY, Content TEXT, Used BOOLEAN);"
        "INSERT INTO dRegionsRF VALUES (7, 'Кабардино-Балкария', 0), (3, 'Бурятия', -1), (5, 'Дагестан', -1),"
        " (9, 'Бурятия', -1);");
  }

  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return items;
  }

  // Members are constructed in order of declaration, so this one must stay above combo: a
  // QComboBox cannot be created before the application exists.
  struct TQtReady {
    TQtReady() { ui::EnsureApplication(); }
  } qtReady;  // before any widget of the fixture
  zdtest::TScratchDatabase database;
  std::shared_ptr<db::TConnection> connection;
  QComboBox combo;
};

TEST_F(ListFillingTest, FillListFromTableSelectsTheLastEqualItem) {
  FillListFromTable(connection, combo, "dRegionsRF", "Content", "Бурятия", true);
  EXPECT_EQ(Items(), (QStringList{"Бурятия", "Дагестан", "Кабардино-Балкария", "Бурятия"}));
  // Items 0 and 3 both equal the wanted text, and the later one wins.
  EXPECT_EQ(combo.currentIndex(), 3);
  FillListFromTable(connection, combo, "dRegionsRF", "Content", "", false);
  // Without clearing, four more rows join the first four, and an empty value to select leaves the
  // selection at 3.
  EXPECT_EQ(combo.count(), 8);  // appended
  EXPECT_EQ(combo.currentIndex(), 3);
  FillListFromTable(connection, combo, "dRegionsRF", "Content", "", true);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(ListFillingTest, FillComboFromTableAttachesIdsAndSelectsById) {
  FillComboFromTable(connection, combo, "dRegionsRF", "ID & \" - \" & Content", "Used=True", "5", true);
  EXPECT_EQ(Items(), (QStringList{"3 - Бурятия", "5 - Дагестан", "9 - Бурятия"}));
  // ID 7 is filtered out by the condition, which leaves 3, 5 and 9, so ID 5 stands at index 1.
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(ItemId(combo, 2), 9);
  FillComboFromTable(connection, combo, "dRegionsRF", "Content", "", "42", true);
  EXPECT_EQ(combo.currentIndex(), -1);
  // The identifier to select is compared with the ID's text as the table holds it.
  connection->Execute("CREATE TABLE dCodes (ID TEXT, Content TEXT); INSERT INTO dCodes VALUES ('7', 'семь'), ('07', 'ноль семь');");
  FillComboFromTable(connection, combo, "dCodes", "Content", "", "07", true);
  // Both codes are 7 as numbers; only a comparison as text tells "07" from "7".
  EXPECT_EQ(combo.currentText(), "ноль семь");
  EXPECT_EQ(ItemId(combo, combo.currentIndex()), 7);
}

TEST_F(ListFillingTest, FillComboByCodeKeepsCodesInStep) {
  std::vector<std::string> codes{"old"};
  FillComboByCode(connection, combo, codes, "Select ID, Content From dRegionsRF Order By ID", "5", true);
  // The old content is dropped, and an empty code is put first to pair with the "-" item. That
  // shifts the rows by one: code 5 is the second row but has index 2.
  EXPECT_EQ(codes, (std::vector<std::string>{"", "3", "5", "7", "9"}));
  EXPECT_EQ(Items().front(), "-");
  EXPECT_EQ(combo.currentIndex(), 2);
  FillComboByCode(connection, combo, codes, "Select ID, Content From dRegionsRF Order By ID", "none", true);
  EXPECT_EQ(combo.currentIndex(), 0);  // the empty entry
  // A failing query still applies the choice made so far, then reaches the caller.
  EXPECT_THROW(FillComboByCode(connection, combo, codes, "Select nothing From nowhere", "", true), db::TDbError);
  EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(ListFillingTest, FillComboByIdSelectsTheIdentifier) {
  FillComboById(connection, combo, "Select ID, Content From dRegionsRF Order By ID", 7);
  EXPECT_EQ(combo.currentText(), "Кабардино-Балкария");
  // Here no empty entry is added, so index 0 is the first row of the query.
  EXPECT_EQ(ItemId(combo, 0), 3);
}

TEST_F(ListFillingTest, SelectTopValueJoinsConditionAndIdentifier) {
  EXPECT_EQ(SelectTopValue(connection, "dRegionsRF", "Content", "", "", "Used=True"), "Бурятия");
  EXPECT_EQ(SelectTopValue(connection, "dRegionsRF", "Content", "ID", "7", ""), "Кабардино-Балкария");
  // Row 7 exists but is not used. Identifier and condition must both hold, so nothing is found and
  // the result is empty.
  EXPECT_EQ(SelectTopValue(connection, "dRegionsRF", "Content", "ID", "7", "Used=True"), "");
  EXPECT_EQ(SelectTopValue(connection, "dRegionsRF", "Content", "ID", "5", "Used=True"), "Дагестан");
}

}  // namespace
}  // namespace zemdesk
