/*
 * Checks that DeleteLocation removes a single row from a temporary copy of the template database,
 * and pins the numeric values of four TAddressVersion enumerators.
 */
#include "parcels/location.h"

#include <gtest/gtest.h>

#include "platform/db/db.h"
#include "support/datasets.h"
#include "support/temp_folder.h"

namespace {

TEST(Location, DeleteRemovesOnlyThatRowAndEmptiesTheId) {
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder.Path() + "Проект_шаблон.mdb");
  con->Execute("Delete From Locations");
  con->Execute("Insert Into Locations (Is_Address, Other) Values (0, 'первое')");
  con->Execute("Insert Into Locations (Is_Address, Other) Values (1, 'второе')");
  zemdesk::db::TQuery first(con);
  // The inserts give no ID, so the one the database assigned is looked up by the row's text.
  first.SetSQL("Select ID From Locations Where Other = 'первое'");
  first.Open();
  std::string id = first.FieldByName("ID").AsString();
  first.Close();

  zemdesk::DeleteLocation(con, id);

  EXPECT_EQ(id, "");
  zemdesk::db::TQuery rest(con);
  rest.SetSQL("Select Other From Locations Order By ID");
  EXPECT_EQ(zdtest::JoinedColumn(rest, "Other"), "второе");
}

// Casting to int pins the values themselves, so a reordering of the enumeration that still
// compiles fails here.
TEST(Location, AddressVersionOrdinalsAreStable) {
  EXPECT_EQ(static_cast<int>(zemdesk::TAddressVersion::avAddressInpFullExtDoc05), 5);
  EXPECT_EQ(static_cast<int>(zemdesk::TAddressVersion::avAddress10), 12);
  EXPECT_EQ(static_cast<int>(zemdesk::TAddressVersion::avAddressInpFullDoc12), 17);
  EXPECT_EQ(static_cast<int>(zemdesk::TAddressVersion::avUnknown), 20);
}

}  // namespace
