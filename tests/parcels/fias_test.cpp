/*
 * Checks how TFias fills its table of address levels from a region database and from the address
 * service. The tests load an object by identifier or GUID, then read the levels back one by one or
 * as a single line through Chain. The fixture only puts the database file in place: a test opens
 * it through Connected, or calls FiasConnect itself when the failure is the point. Service tests
 * point SetServiceUrl at a local server before the first request, and message boxes are recorded
 * where an error is expected.
 */
#include "parcels/fias.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "_common/settings.h"
#include "platform/net/http_client.h"
#include "support/http_server.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::TFias;
using zemdesk::TFiasItem;

TFiasItem Item(int32_t id, const std::string& name) {
  TFiasItem item;
  item.Id = id;
  item.ItemName = name;
  return item;
}

// A program folder of its own with the test region's address database in "КЛАДР".
class FiasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::GetConProvider(ZEMDESK_PROGRAM_DIR, 0);
    std::filesystem::create_directories(folder.Path() + "КЛАДР");
    std::filesystem::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_50.mdb",
                               folder.Path() + "КЛАДР/ФИАС_50.mdb");
  }

  // Uses EXPECT because ASSERT needs a void function. The TFias handed back still points to the
  // fixture's http, so it must not outlive the test.
  TFias Connected(uint8_t addressType = 2) {
    TFias fias(folder.Path(), &http);
    fias.AddressType = addressType;
    EXPECT_TRUE(fias.FiasConnect("50"));
    return fias;
  }

  // Writes the filled levels from the top as level, type and name, such as "8:ул. Московская;". A
  // level counts as empty when its Id is 0, so an item with an Id but no texts still shows, as
  // "12: ;".
  static std::string Chain(const TFias& fias) {
    std::string out;
    for (int level = 1; level <= zemdesk::kFiasLevels; ++level) {
      const TFiasItem& item = fias.Item(level);
      if (item.Id == 0) continue;
      out += std::to_string(level) + ":" + item.ItemType + " " + item.ItemName + ";";
    }
    return out;
  }

  zdtest::TTempFolder folder;
  zemdesk::net::THttpClient http;
};

TEST_F(FiasTest, MissingRegionDatabaseIsReportedAndKeepsConnection) {
  zdtest::TMessageBoxRecorder boxes;
  TFias fias(folder.Path(), &http);
  EXPECT_FALSE(fias.FiasConnect("77"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Файл справочника ФИАС для региона \"77\" не найден.");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(fias.ConFias(), nullptr);
}

TEST_F(FiasTest, BrokenRegionDatabaseIsReported) {
  zdtest::WriteAll(folder.Path() + "КЛАДР/ФИАС_51.mdb", "no database at all, just text");
  zdtest::TMessageBoxRecorder boxes;
  TFias fias(folder.Path(), &http);
  EXPECT_FALSE(fias.FiasConnect("51"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // Only the start is compared, since the text after the blank line comes from the failed opening.
  EXPECT_EQ(boxes.Boxes()[0].text.rfind("Ошибка спрафочника ФИАС для региона \"51\".\r\n\r\n", 0), 0u);
  EXPECT_EQ(fias.ConFias(), nullptr);
}

// Each object loaded with its ancestors: levels the chain passes over stay empty.
TEST_F(FiasTest, LoadingWithAncestorsFillsTheChainAtTheDatabaseLevels) {
  struct TCase {
    int32_t id;
    int level;
    const char* chain;
  };
  // Level 0 leaves it to the lookup to find the object's level: 2001 lands at 9 and 5001 at 12.
  // The last two cases share house 3001 but part below it, into premises and room or into a car
  // place.
  const TCase cases[] = {
      {1004, 8, "1:обл. Московская;3:г.о. Одинцовский;5:г. Звенигород;8:ул. Московская;"},
      {2001, 0, "1:обл. Московская;3:г.о. Одинцовский;5:г. Звенигород;8:ул. Московская;9:з/у 15;"},
      {5001, 0, "1:обл. Московская;3:г.о. Одинцовский;5:г. Звенигород;8:ул. Московская;10:д. 7;11:кв. 12;12:ком. 2;"},
      {6001, 17, "1:обл. Московская;3:г.о. Одинцовский;5:г. Звенигород;8:ул. Московская;10:д. 7;17:м/м 31;"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.id);
    TFias fias = Connected();
    EXPECT_TRUE(fias.SetAddrByIdLocal(c.id, c.level, true, false));
    EXPECT_EQ(Chain(fias), c.chain);
  }
  TFias fias = Connected();
  fias.SetAddrByIdLocal(3001, 10, true, false);
  EXPECT_EQ(fias.Item(10).BuildType, "к.");
  EXPECT_EQ(fias.Item(10).BuildNum, "1");
  EXPECT_EQ(fias.Item(10).Postal, "143180");
  EXPECT_EQ(fias.Item(10).Guid, "c0ffee00-1234-4abc-8def-0123456789ab");
  EXPECT_EQ(fias.GetKladr(10), "50027001000001200");
  EXPECT_EQ(fias.GetOktmo(10), "46755000051");
  EXPECT_EQ(fias.GetPostal(5), "");
  // GetParentId takes the level by reference and moves it to the parent's level, stepping over
  // empty ones: from 10 past 9 to 8, and from 3 past 2 to 1.
  int level = 10;
  EXPECT_EQ(fias.GetParentId(level), 1004);
  EXPECT_EQ(level, 8);
  level = 3;
  EXPECT_EQ(fias.GetParentId(level), 1001);
  EXPECT_EQ(level, 1);
}

TEST_F(FiasTest, ExcludedLevelsAndClearChild) {
  TFias fias = Connected();
  fias.SetAddrByIdLocal(5001, 0, true, false);
  // The third argument is false from here on, so just the given level is set and the others stay,
  // apart from those the new object rules out. The house at level 10 therefore outlives the car
  // place but not the land plot, which in turn leaves level 17 alone.
  fias.SetAddrByIdLocal(6001, 17, false, false);  // a car place rules out premises and room
  EXPECT_EQ(fias.GetId(11), 0);
  EXPECT_EQ(fias.GetId(12), 0);
  EXPECT_EQ(fias.GetId(10), 3001);
  fias.SetAddrByIdLocal(2001, 9, false, false);  // a land plot rules out the building
  EXPECT_EQ(fias.GetId(10), 0);
  EXPECT_EQ(fias.GetId(17), 6001);
  fias.SetAddrByIdLocal(1003, 5, false, true);  // picking one level empties all below it
  EXPECT_EQ(Chain(fias), "1:обл. Московская;3:г.о. Одинцовский;5:г. Звенигород;");
}

TEST_F(FiasTest, GuidLookup) {
  TFias fias = Connected();
  fias.SetAddrByIdLocal(1001, 1, false, true);
  EXPECT_FALSE(fias.SetAddrByGuidLocal("00000000-0000-0000-0000-000000000000"));
  EXPECT_FALSE(fias.SetAddrByGuidLocal("x\" or \"1\"=\"1"));
  // A lookup that finds nothing returns false and leaves the loaded address as it was.
  EXPECT_EQ(Chain(fias), "1:обл. Московская;");
  // The GUID matches whatever the case of its letters, and the levels above the house are loaded
  // with it.
  EXPECT_TRUE(fias.SetAddrByGuidLocal("C0FFEE00-1234-4abc-8def-0123456789ab"));
  EXPECT_EQ(fias.GetId(10), 3001);
  EXPECT_EQ(fias.GetId(8), 1004);
}

// The last entries of the hierarchy are odd on purpose. The unknown "mystery" type still takes
// level 12 but gets neither type nor name, the room with level 0 is dropped, and add_number2 is a
// number instead of a text.
constexpr const char* kItemReply = R"({"addresses":[{"object_id":3001,
  "address_details":{"postal_code":"143180","oktmo":"46755000051","okato":"46241501000"},
  "hierarchy":[
    {"object_type":"region","object_id":1001,"object_level_id":1,"object_guid":"g1","kladr_code":"50","name":"Московская","type_short_name":"обл."},
    {"object_type":"address_object","object_id":1004,"object_level_id":8,"name":"Московская","type_short_name":"ул."},
    {"object_type":"house","object_id":3001,"object_level_id":10,"number":"7","type_short_name":"д.",
     "add_number1":"1","add_type1_short_name":"к.","add_number2":5,"add_type2_short_name":"стр."},
    {"object_type":"mystery","object_id":9,"object_level_id":12,"name":"x","number":"y"},
    {"object_type":"room","object_id":8,"object_level_id":0,"number":"z"}]}]})";

TEST_F(FiasTest, ServiceItemReplacesTheAddress) {
  zdtest::TLocalHttpServer server;
  server.SetReply(200, kItemReply);
  TFias fias(folder.Path(), &http);
  fias.SetServiceUrl(server.Url(""));
  fias.AddressType = 1;
  // The reply has nothing for level 6, so this item disappears only if the whole address is
  // replaced, not merged.
  fias.SetValue(6, Item(77, "old"), false);
  zdtest::TMessageBoxRecorder boxes;
  ASSERT_TRUE(fias.SetAddrByIdInet(3001));
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].requestLine,
            "GET /api/spas/v2.0/GetAddressItemById?object_id=3001&address_type=1 HTTP/1.1");
  EXPECT_EQ(Chain(fias), "1:обл. Московская;8:ул. Московская;10:д. 7;12: ;");
  EXPECT_EQ(fias.Item(10).BuildType, "к.");
  EXPECT_EQ(fias.Item(10).StructNum, "");  // a number where a text belongs reads as empty
  EXPECT_EQ(fias.Item(10).StructType, "стр.");
  // The postal code and OKTMO stand once in address_details and are copied to the levels of the
  // hierarchy, while the KLADR code comes from the level's own entry.
  for (int level : {1, 8, 10}) {
    EXPECT_EQ(fias.Item(level).Postal, "143180");
    EXPECT_EQ(fias.Item(level).Oktmo, "46755000051");
  }
  EXPECT_EQ(fias.Item(1).Kladr, "50");
}

TEST_F(FiasTest, ServiceFailures) {
  struct TCase {
    int status;
    const char* body;
    const char* boxStart;
    bool emptied;
  };
  // What was loaded before survives a reply that cannot be parsed and a status of 500. A reply
  // that parses but lacks a usable address has already emptied the levels by the time the error
  // shows.
  const TCase cases[] = {
      {200, "<html>busy</html>", "Ошибка разбора ответа сайта ФНС:\r\n\r\n<html>busy</html>", false},
      {200, R"({"addresses":[]})", "Ошибка связи с сайтом ФНС.\r\nПроверьте подключение к интернету.\r\n\r\n", true},
      {200, R"({"addresses":[{"hierarchy":{}}]})", "Ошибка связи с сайтом ФНС.", true},
      {200, R"([1,2])", "Ошибка связи с сайтом ФНС.", true},
      {500, "{}", "Ошибка связи с сайтом ФНС.", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.body);
    zdtest::TLocalHttpServer server;
    server.SetReply(c.status, c.body);
    TFias fias(folder.Path(), &http);
    fias.SetServiceUrl(server.Url(""));
    fias.SetValue(1, Item(1001, "Московская"), false);
    zdtest::TMessageBoxRecorder boxes;
    EXPECT_FALSE(fias.SetAddrByIdInet(1));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind(c.boxStart, 0), 0u) << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
    EXPECT_EQ(fias.GetId(1), c.emptied ? 0 : 1001);
  }
}

TEST(FiasSql, QueryTemplatesFollowTheDivisionKind) {
  zemdesk::net::THttpClient http;
  // The templates are plain text built without a connection, so an empty folder will do. With
  // AddressType left at its default the municipal hierarchy is joined, and with 1 the
  // administrative one.
  TFias fias("", &http);
  EXPECT_NE(fias.GetSql(8).find("Inner Join MUN_HIERARCHY h"), std::string::npos);
  fias.AddressType = 1;
  EXPECT_NE(fias.GetSql(9).find("From STEADS a Inner Join ADM_HIERARCHY h On a.Id = h.Id "), std::string::npos);
  // A parent is looked up with the template of the level it can stand at: a car place (17) under a
  // building (10), a room (12) under premises (11), a building under an address object, for which
  // level 1 stands. The identifier stays the placeholder %1:d.
  EXPECT_EQ(TFias::GetSqlParent(17), TFias::GetSqlById(10));
  EXPECT_EQ(TFias::GetSqlParent(12), TFias::GetSqlById(11));
  EXPECT_EQ(TFias::GetSqlParent(10), TFias::GetSqlById(1));
  EXPECT_NE(TFias::GetSqlById(11).find("Where a.Id = %1:d"), std::string::npos);
}

}  // namespace
