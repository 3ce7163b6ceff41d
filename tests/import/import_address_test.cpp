// The address line of an imported object: ready texts win, otherwise the parts of either naming
// family are joined with the region's name from the reference books.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "import/import_address.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;

// Checks the one-line address that ComposeImportAddress makes from an address element, a document
// code and the reference database. SetUp prepares a private copy of that database with known names
// for regions 24 and 26, and spr is the connection to it that each test passes on. Most checks run
// through Compose, which parses a small document, finds the element and returns the text; the
// cases themselves stand in kCases. The last two tests call the function directly, with an empty
// node and with a real register file.
class ImportAddress : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows are changed below, so the test works on a copy in its own folder and leaves the
    // program's database as it is.
    zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
    spr = std::make_shared<db::TConnection>("Data Source=" + folder / "Справочники.mdb");
    db::TQuery q(spr);
    // Both rows are removed first, so that each code has exactly one name, the one inserted here,
    // whatever the copied table held.
    q.SetSQL("Delete From dRegionsRF Where ID In ('24', '26')");
    q.ExecSQL();
    q.SetSQL("Insert Into dRegionsRF (ID, Content) Values ('24', 'Красноярский край')");
    q.ExecSQL();
    q.SetSQL("Insert Into dRegionsRF (ID, Content) Values ('26', 'Ставропольский край')");
    q.ExecSQL();
  }

  // The address element of a document given as text, found by its local name.
  std::string Compose(const std::string& xml, int code, const std::string& addressName = "Address") {
    // The node belongs to this local document, so the address has to be composed before the method
    // returns; what goes out is a plain string.
    xml::TXmlDocument doc;
    EXPECT_TRUE(doc.LoadXML(xml)) << xml;
    // local-name() ignores namespace prefixes but not letter case, so the extract cases pass
    // "address" and the older ones "Address".
    const xml::TXmlNode address = doc.SelectSingleNode("//*[local-name()=\"" + addressName + "\"]");
    return import::ComposeImportAddress(address, code, spr).text;
  }

  // Declared before spr, so the connection is dropped before the folder that holds its database
  // file.
  zdtest::TTempFolder folder;
  std::shared_ptr<db::TConnection> spr;
};

// The code decides which element names are read, so the same XML can give different lines under
// different codes. what is printed when a case fails.
struct TAddressCase {
  const char* what;
  int code;
  const char* addressName;
  const char* xml;
  const char* expected;
};

// In an extract, region 24 becomes "Красноярский край", the district puts its name first
// ("Емельяновский р-н") and later parts their type ("ул Ленина"). Older documents follow the same
// pattern, with the village council and city also name first ("Красноярск г"). A village council
// drops the city only under codes that read it: 102 gives "Шуваевский с/с", while 301 gives
// "Красноярск г". Text in "other" is trimmed, and an unknown region leaves no stray comma.
const TAddressCase kCases[] = {
    {"readable text of an extract wins over its parts", 501, "address",
     "<address><readable_address>Красноярский край, п Солонцы</readable_address><note>заметка</note>"
     "<address_fias><level_settlement><region>24</region></level_settlement></address_fias></address>",
     "Красноярский край, п Солонцы"},
    {"an extract's note when it has no readable text", 601, "address",
     "<address><readable_address/><note>ориентир школа</note>"
     "<address_fias><level_settlement><region>24</region></level_settlement></address_fias></address>",
     "ориентир школа"},
    {"extract parts: region name, district name type, type name for the rest", 401, "address",
     "<address><address_fias><level_settlement><region>24</region>"
     "<district><type_district>р-н</type_district><name_district>Емельяновский</name_district></district>"
     "<locality><type_locality>п</type_locality><name_locality>Солонцы</name_locality></locality>"
     "</level_settlement><detailed_level><street><type_street>ул</type_street><name_street>Ленина</name_street>"
     "</street><level1><type_level1>д</type_level1><name_level1>5</name_level1></level1></detailed_level>"
     "</address_fias></address>",
     "Красноярский край, Емельяновский р-н, п Солонцы, ул Ленина, д 5"},
    {"an extract's village council hides its city; urban district and other follow", 701, "address",
     "<address><address_fias><level_settlement>"
     "<soviet_village><name__soviet_village>Шуваевский</name__soviet_village>"
     "<type_soviet_village>с/с</type_soviet_village></soviet_village>"
     "<city><name_city>Красноярск</name_city><type_city>г</type_city></city>"
     "<urban_district><name_urban_district>Ленинский</name_urban_district>"
     "<type_urban_district>р-н</type_urban_district></urban_district></level_settlement>"
     "<detailed_level><apartment><type_apartment>кв</type_apartment><name_apartment>7</name_apartment>"
     "</apartment><other>  участок у реки </other></detailed_level></address_fias></address>",
     "Шуваевский с/с, Ленинский р-н, кв 7, участок у реки"},
    {"an older note wins over the parts", 2, "Address",
     "<Address xmlns:a=\"urn:a\"><a:Region>24</a:Region><a:Note>край, дом 4</a:Note></Address>",
     "край, дом 4"},
    {"older village council hides the city; a district without type keeps its blank", 1, "Address",
     "<Address><Region>24</Region><District Name=\"Емельяновский\"/>"
     "<Soviet_Village Name=\"Шуваевский\" Type=\"с/с\"/><City Name=\"Красноярск\" Type=\"г\"/>"
     "<Urban_District Name=\"Центральный\" Type=\"р-н\"/><Level2 Value=\"2\" Type=\"корп\"/></Address>",
     "Красноярский край, Емельяновский , Шуваевский с/с, Центральный р-н, корп 2"},
    {"CamelCase names of the village council and the city", 102, "Address",
     "<Address><SovietVillage Name=\"Шуваевский\" Type=\"с/с\"/><City Name=\"Красноярск\" Type=\"г\"/>"
     "<UrbanDistrict Name=\"Октябрьский\" Type=\"р-н\"/><Level3 Value=\"1\" Type=\"стр\"/></Address>",
     "Шуваевский с/с, Октябрьский р-н, стр 1"},
    {"other codes read neither village council nor urban district, so the city stays", 301, "Address",
     "<Address><Soviet_Village Name=\"Шуваевский\" Type=\"с/с\"/><City Name=\"Красноярск\" Type=\"г\"/>"
     "<Urban_District Name=\"Центральный\" Type=\"р-н\"/><Other>за рекой</Other></Address>",
     "Красноярск г, за рекой"},
    {"a region code not in the table gives no region part", 2, "Address",
     "<Address><Region>0X</Region><Street Name=\"Мира\" Type=\"ул\"/></Address>", "ул Мира"},
    {"nothing at all gives empty text", 501, "address", "<address><address_fias/></address>", ""},
};

TEST_F(ImportAddress, ComposesTheLineOfEachFamily) {
  // EXPECT lets the remaining cases run after a failure.
  for (const TAddressCase& c : kCases) EXPECT_EQ(Compose(c.xml, c.code, c.addressName), c.expected) << c.what;
}

// A default-made node stands for an address that was not found: the result is empty text, not an
// error.
TEST_F(ImportAddress, NoElementGivesEmptyText) {
  EXPECT_EQ(import::ComposeImportAddress(xml::TXmlNode(), 2, spr).text, "");
}

TEST_F(ImportAddress, RegisterSampleGivesItsNote) {
  xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/rrstudio_doc9359401.xml"));
  // The parentheses make [1] pick the first match of the whole document; without them it would
  // pick the first Address within each Location.
  const xml::TXmlNode address = doc.SelectSingleNode("(//*[local-name()=\"Location\"]/*[local-name()=\"Address\"])[1]");
  ASSERT_TRUE(address);
  // The expected text keeps the double comma and the order "край Ставропольский", although SetUp
  // stored "Ставропольский край" for 26. So the line comes from the note as written, not from the
  // parts.
  EXPECT_EQ(import::ComposeImportAddress(address, 102, spr).text,
            "край Ставропольский, р-н Труновский, п. Правоегорлыкский,, ул. Советская, дом 4");
}

}  // namespace
