// The place line of a register object is one text whichever way the file comes in: regfeed's
// store and the import, reading the same real plans, write the same "Местоположение" for every
// parcel and building.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "import/import_address.h"
#include "import/parcel_writer.h"
#include "loader/readers.h"
#include "loader/store_fixture.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"

namespace {

using namespace zemdesk;

// The document code the import gives a plan of territory of version 10.
constexpr int kPlanCode = 102;

std::string Local(const std::string& name) { return "*[local-name()=\"" + name + "\"]"; }

class RegisterPlaceOnBothPaths : public regfeed_test::TStoreTest {
 protected:
  void SetUp() override {
    zdtest::CopyProgramFile("Справочники.mdb", books.Path());
    spr = std::make_shared<db::TConnection>("Data Source=" + books / "Справочники.mdb");
  }

  // The store's place texts by full cadastral number (several contour rows must agree). An entry
  // of a unified holding is stored under the holding, its rows named by its own full number.
  std::map<std::string, std::string> Loaded(const std::string& path) {
    for (const char* table : {"PARCELS_CONTOURS", "OKS_CONTOURS"}) {
      zemdesk::firebird::TFbQuery(store.Connection(), std::string("Delete From ") + table).ExecSQL();
    }
    store.Connection().Commit();
    regfeed::TPrepareData data;
    regfeed::PrepareXmlFile(2, path, store, data);
    data.XmlFile = path;
    EXPECT_EQ(regfeed::LoadXmlFile(2, data, store, {}, {}), 2) << path;
    std::map<std::string, std::string> texts;
    for (const char* sql : {"select BLOCK, PARCEL_NUMBER, LOCATION, CONTOUR from PARCELS_CONTOURS",
                            "select BLOCK, OKS_NUMBER, LOCATION, CONTOUR from OKS_CONTOURS"}) {
      for (const auto& row : Rows(sql)) {
        const std::string number = row[3].find(':') != std::string::npos ? row[3] : row[0] + ":" + row[1];
        const std::string text = row[2] == "<null>" ? "" : row[2];
        const auto [at, fresh] = texts.emplace(number, text);
        EXPECT_EQ(at->second, text) << number;
      }
    }
    return texts;
  }

  zdtest::TTempFolder books;
  std::shared_ptr<db::TConnection> spr;
};

TEST_F(RegisterPlaceOnBothPaths, RealPlansGiveTheSameTextForEveryParcelAndBuilding) {
  for (const char* name : {"kitangelov_kpt10_9.xml", "kitangelov_kpt10_5.xml", "rrstudio_doc9359401.xml"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/" + name;
    const std::map<std::string, std::string> stored = Loaded(path);
    xml::TXmlDocument doc;
    ASSERT_TRUE(doc.Load(path));
    int compared = 0;
    const xml::TXmlNodeList parcels = doc.SelectNodes("//" + Local("Parcel"));
    for (int i = 0; i < parcels.Length(); ++i) {
      const xml::TXmlNode parcel = parcels.Item(i);
      const std::string number = parcel.SelectSingleNode("@CadastralNumber").Text();
      const std::optional<zemdesk::TPlaceLine> place =
          import::ImportParcelPlace(parcel.SelectSingleNode(Local("Location")), kPlanCode, spr);
      ASSERT_TRUE(stored.count(number)) << number;
      EXPECT_EQ(place.value_or(zemdesk::TPlaceLine{}).text, stored.at(number)) << number;
      ++compared;
    }
    const xml::TXmlNodeList buildings =
        doc.SelectNodes("//" + Local("Building") + " | //" + Local("Construction") + " | //" + Local("Uncompleted"));
    for (int i = 0; i < buildings.Length(); ++i) {
      const xml::TXmlNode building = buildings.Item(i);
      const std::string number = building.SelectSingleNode("@CadastralNumber").Text();
      if (!stored.count(number)) continue;  // an object of no building layer row
      const std::string place =
          import::ComposeImportAddress(building.SelectSingleNode(Local("Address")), kPlanCode, spr).text;
      EXPECT_EQ(place, stored.at(number)) << number;
      ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(stored.size()));
  }
}

TEST_F(RegisterPlaceOnBothPaths, AReferenceMarkFollowsTheAddressWithTheRegionNamed) {
  const std::map<std::string, std::string> stored =
      Loaded(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/kitangelov_kpt10_9.xml");
  int marked = 0;
  for (const auto& [number, text] : stored) {
    EXPECT_EQ(text.rfind("36,", 0), std::string::npos) << number << ": " << text;
    if (text.find("пос.Миролюбие") != std::string::npos) {
      EXPECT_EQ(text, "Воронежская область, Борисоглебский р-н, Воронежская область, Борисоглебкий район, "
                      "пос.Миролюбие")
          << number;
      ++marked;
    }
  }
  EXPECT_GT(marked, 0);
}

}  // namespace
