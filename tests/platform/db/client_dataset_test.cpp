// The in-memory dataset: fields declared at run time, edited with the events of any dataset,
// filtered, and emptied without its delete event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db.h"

namespace {

using zemdesk::db::TClientDataSet;
using zemdesk::db::TColumnType;
using zemdesk::db::TDataSet;

void Declare(TClientDataSet& ds) {
  ds.AddFieldDef("ID", TColumnType::ctInteger);
  ds.AddFieldDef("Название", TColumnType::ctText, 20);
  ds.AddFieldDef("X", TColumnType::ctFloat);
  ds.AddFieldDef("Дата", TColumnType::ctDateTime);
  ds.CreateDataSet();
}

TEST(ClientDataSet, DeclaredFieldsKeepTheirTypesAndRowsTheirValues) {
  TClientDataSet ds;
  Declare(ds);
  ASSERT_TRUE(ds.Active());
  EXPECT_TRUE(ds.IsEmpty());
  const std::vector<std::pair<std::string, TColumnType>> expected = {
      {"ID", TColumnType::ctInteger}, {"Название", TColumnType::ctText}, {"X", TColumnType::ctFloat},
      {"Дата", TColumnType::ctDateTime}};
  ASSERT_EQ(ds.FieldCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ds.Field(i).FieldName(), expected[i].first);
    EXPECT_EQ(ds.Field(i).DataType(), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(ds.FieldByName("название").Size(), 20);

  for (const auto& [name, x] : {std::pair{"Донской", 6000000.123}, {"Ясный", 1.5}}) {
    ds.Append();
    ds.FieldByName("Название").SetAsString(name);
    ds.FieldByName("X").SetAsFloat(x);
    ds.FieldByName("Дата").SetAsString("20.03.2024");
    ds.Post();
  }
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_DOUBLE_EQ(ds.FieldByName("X").AsFloat(), 6000000.123);
  EXPECT_EQ(ds.FieldByName("Дата").AsString(), "20.03.2024");
  EXPECT_TRUE(ds.FieldByName("ID").IsNull());

  ds.SetFilter("Название Like 'я%'");
  ds.SetFiltered(true);
  ds.Requery();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("Название").AsString(), "Ясный");
}

TEST(ClientDataSet, EventsSeeEveryPostAndDeleteButNotTheEmptying) {
  TClientDataSet ds;
  Declare(ds);
  std::vector<std::string> events;
  ds.BeforePost = [&](TDataSet& d) {
    events.push_back("post " + d.FieldByName("Название").AsString());
    // What the event writes into the row is stored with it.
    d.FieldByName("ID").SetAsInteger(static_cast<int64_t>(events.size()));
  };
  ds.BeforeDelete = [&](TDataSet& d) { events.push_back("delete " + d.FieldByName("ID").AsString()); };
  for (const char* name : {"a", "b", "c"}) {
    ds.Append();
    ds.FieldByName("Название").SetAsString(name);
    ds.Post();
  }
  ds.First();
  ds.Edit();
  ds.FieldByName("Название").SetAsString("A");
  ds.Post();
  EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4);
  ds.Next();
  ds.Delete();
  EXPECT_EQ(ds.RecordCount(), 2);
  ds.EmptyDataSet();
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_EQ(events, (std::vector<std::string>{"post a", "post b", "post c", "post A", "delete 2"}));

  // Made again, the dataset starts empty with the fields of the new declaration.
  ds.Append();
  ds.FieldByName("Название").SetAsString("d");
  ds.Post();
  ds.CreateDataSet();
  EXPECT_TRUE(ds.IsEmpty());
}

TEST(ClientDataSet, ADatasetWithoutFieldsIsRefused) {
  TClientDataSet ds;
  EXPECT_THROW(ds.CreateDataSet(), zemdesk::db::TDbError);
}

}  // namespace
