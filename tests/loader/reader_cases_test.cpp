// What the readers make of real register files and of fixtures cut from them: every object of
// the file reaches the store (checked against the file's objects found by XPath, not by the
// reader), holdings, objects of other blocks, address forms, long texts and bad numbers.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loader/link_layers.h"
#include "loader/readers.h"
#include "loader/store_fixture.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "support/temp_folder.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_schema.h"

namespace {

using regfeed::TPrepareData;
using Table = std::vector<std::vector<std::string>>;
using Numbers = std::vector<std::string>;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/";
const std::string kFixtures = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/";
const std::string kXsd = ZEMDESK_XSD_DIR "/";

// The texts of the nodes an XPath finds, sorted.
Numbers FileTexts(const zemdesk::xml::TXmlDocument& file, const std::string& xpath) {
  Numbers texts;
  const zemdesk::xml::TXmlNodeList nodes = file.SelectNodes(xpath);
  for (int i = 0; i < nodes.Length(); ++i) texts.push_back(nodes.Item(i).Text());
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Every element of that local name, anywhere in the file.
std::string All(const std::string& name) { return "//*[local-name()='" + name + "']"; }
std::string Child(const std::string& name) { return "/*[local-name()='" + name + "']"; }

// The text a store column holds for a text cut to `width` characters.
std::string FirstChars(const std::string& text, size_t width) {
  const std::u32string chars = zemdesk::text::DecodeUtf8(text);
  return zemdesk::text::EncodeUtf8(std::u32string_view(chars).substr(0, std::min(width, chars.size())));
}

class TReaderCasesTest : public regfeed_test::TStoreTest {
 protected:
  std::uint8_t Load(const std::string& path) {
    const std::uint16_t kind = regfeed::DetectXmlType(path);
    TPrepareData data;
    regfeed::PrepareXmlFile(kind, path, store, data);
    data.XmlFile = path;
    data.CertDoc.FullName = "Док";
    return regfeed::LoadXmlFile(kind, data, store, {}, {});
  }

  // The first column of every row, sorted.
  Numbers Column(const std::string& sql) {
    Numbers values;
    for (const auto& row : Rows(sql)) values.push_back(row.at(0));
    std::sort(values.begin(), values.end());
    return values;
  }

  // The objects the store holds, each by the number the file gives it: a parcel by its full
  // number, an entry of a unified holding by the name of its rows (its own full number).
  Numbers StoredParcels() {
    return Column(
        "select distinct case when PARCEL_TYPE = 'ЕЗ' and CONTOUR containing ':' then CONTOUR "
        "else \"BLOCK\" || ':' || PARCEL_NUMBER end from PARCELS_CONTOURS");
  }
  Numbers StoredOks(const std::string& type) {
    return Column("select distinct \"BLOCK\" || ':' || OKS_NUMBER from OKS_CONTOURS where OKS_TYPE = '" + type + "'");
  }
};

// ------------------------------------------------------------------ every object of a file

class TEveryObjectTest : public TReaderCasesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TEveryObjectTest, EveryObjectOfTheFileIsInTheStoreOnceAndReloadingChangesNothing) {
  const std::string path = GetParam();
  zemdesk::xml::TXmlDocument file;
  ASSERT_TRUE(file.Load(path)) << file.ParseError();
  ASSERT_EQ(Load(path), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;

  const Numbers parcels = FileTexts(file, All("Parcel") + "/@CadastralNumber");
  EXPECT_EQ(StoredParcels(), parcels);
  EXPECT_EQ(StoredOks("ЗД"), FileTexts(file, All("Building") + "/@CadastralNumber"));
  EXPECT_EQ(StoredOks("СО"), FileTexts(file, All("Construction") + "/@CadastralNumber"));
  EXPECT_EQ(StoredOks("НС"), FileTexts(file, All("Uncompleted") + "/@CadastralNumber"));
  EXPECT_EQ(Column("select distinct ZONE_NUMBER from ZONES_CONTOURS"),
            FileTexts(file, All("Zone") + Child("AccountNumber")));
  EXPECT_EQ(Column("select distinct BOUND_NUMBER from BOUNDS_CONTOURS"),
            FileTexts(file, All("Bound") + Child("AccountNumber")));
  EXPECT_EQ(Column("select OMS_NUMBER from OMS_POINTS"), FileTexts(file, All("OMSPoint") + Child("PNmb")));
  EXPECT_EQ(Column("select distinct SUBPARCEL_NUMBER from SUBPARCELS_CONTOURS").size(),
            FileTexts(file, All("SubParcel")).size());

  const std::string counts =
      "select (select count(*) from PARCELS_CONTOURS), (select count(*) from PARCELS_POINTS), "
      "(select count(*) from OKS_CONTOURS), (select count(*) from ZONES_CONTOURS), "
      "(select count(*) from BOUNDS_CONTOURS), (select count(*) from OMS_POINTS), "
      "(select count(*) from SUBPARCELS_CONTOURS) from RDB$DATABASE";
  const Table first = Rows(counts);
  ASSERT_EQ(Load(path), 2);
  EXPECT_EQ(Rows(counts), first);
  EXPECT_EQ(StoredParcels(), parcels);
}

INSTANTIATE_TEST_SUITE_P(
    RealSamplesAndFixtures, TEveryObjectTest,
    ::testing::Values(kSamples + "kpt_v10/kitangelov_kpt10_5.xml", kSamples + "kpt_v10/kitangelov_kpt10_9.xml",
                      kSamples + "kpt_v10/rrstudio_doc9359401.xml", kSamples + "kvzu_v07/rrstudio_KVZU_7.xml",
                      kSamples + "kvzu_v07/kitangelov_kvzu07.xml", kFixtures + "kpt10_cases.xml",
                      kFixtures + "kvzu07_cases.xml"),
    [](const ::testing::TestParamInfo<std::string>& info) {
      std::string name = info.param.substr(info.param.find_last_of('/') + 1);
      name = name.substr(0, name.find('.'));
      std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                      '_');
      return name;
    });

// ------------------------------------------------------------------ the cases one by one

TEST(ReaderFixtures, FixturesFollowTheRegistersSchema) {
  const std::pair<std::string, std::string> files[] = {
      {"KPT_v10/KPT/KPT_v10.xsd", "kpt10_cases.xml"}, {"KVZU_v07/KVZU/KVZU_v07.xsd", "kvzu07_cases.xml"}};
  for (const auto& [xsd, fixture] : files) {
    const auto errors = zemdesk::xml::TXmlSchema(kXsd + xsd).ValidateFile(kFixtures + fixture);
    EXPECT_TRUE(errors.empty()) << fixture << ": " << errors.front().message;
  }
  // The NaN fixture breaks the schema in its one coordinate and nowhere else.
  const auto errors = zemdesk::xml::TXmlSchema(kXsd + "KPT_v10/KPT/KPT_v10.xsd").ValidateFile(kFixtures + "kpt10_nan.xml");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("'NaN'"), std::string::npos) << errors[0].message;
}

TEST_F(TReaderCasesTest, PlanCasesKeepEveryObjectWithItsOwnValues) {
  ASSERT_EQ(Load(kFixtures + "kpt10_cases.xml"), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const std::string longText = [] {
    zemdesk::xml::TXmlDocument file;
    file.Load(kFixtures + "kpt10_cases.xml");
    return file.SelectSingleNode(All("Zone") + Child("Description")).Text();
  }();
  ASSERT_GT(zemdesk::text::DecodeUtf8(longText).size(), 254u);
  const std::string cut = FirstChars(longText, 254);

  // Entries of a holding without geometry: each its own row, area, cost and address.
  EXPECT_EQ(Rows("select \"BLOCK\", PARCEL_NUMBER, PARCEL_TYPE, CONTOUR, AREA, CADASTRAL_COST, LOCATION "
                 "from PARCELS_CONTOURS where PARCEL_NUMBER = '500' order by CONTOUR"),
            (Table{{"26:05:060402", "500", "ЕЗ", "1", "1498", "115465.84",
                    "Ставропольский край, Труновский р-н, п Правоегорлыкский, ул Советская, д 4"},
                   {"26:05:060402", "500", "ЕЗ", "26:05:060402:501", "1100", "1001.5", "Адрес входящего участка 1"},
                   {"26:05:060402", "500", "ЕЗ", "26:05:060402:502", "2200", "2002.5", "Адрес входящего участка 2"},
                   {"26:05:060402", "500", "ЕЗ", "26:05:060402:503", "3300", "3003.5", "Адрес входящего участка 3"}}));

  // Objects of other blocks keep their own block, and the file's objects of the same own part
  // keep their values.
  EXPECT_EQ(Rows("select \"BLOCK\", PARCEL_NUMBER, AREA from PARCELS_CONTOURS "
                 "where PARCEL_NUMBER in ('1', '14245') order by 1, 2"),
            (Table{{"26:05:0000000", "14245", "428"}, {"26:05:060401", "1", "1498"}, {"26:05:060402", "1", "1498"}}));
  EXPECT_EQ(Rows("select \"BLOCK\", OKS_NUMBER, AREA, LOCATION from OKS_CONTOURS order by 1, 2"),
            (Table{{"26:05:060401", "136", "99.9", "Ставропольский край, Труновский р-н, п Правоегорлыкский, ул Юбилейная, д 7"},
                   {"26:05:060402", "136", "40.4", "Ставропольский край, Труновский р-н, п Правоегорлыкский, ул Юбилейная, д 7"},
                   {"26:05:060402", "137", "60.6",
                    "Ставропольский (край), Труновский (р-н), Кирова (п.), Правоегорлыкский (п.), Юбилейная (ул.), 17"}}));

  // No date of registration, no point numbers: the parcel and its vertices are still stored.
  EXPECT_EQ(Rows("select DATE_CREATED, SW_GEOMETRY is not null from PARCELS_CONTOURS "
                 "where \"BLOCK\" = '26:05:060402' and PARCEL_NUMBER = '57'"),
            (Table{{"<null>", "TRUE"}}));
  EXPECT_NE(Scalar("select count(*) from PARCELS_POINTS where POINT_NUMBER is null"), "0");

  // Over-long texts are cut to their columns and cost no row; the location's column holds the
  // note whole.
  EXPECT_EQ(Rows("select LOCATION, LANDUSE from PARCELS_CONTOURS where \"BLOCK\" = '26:05:060402' and "
                 "PARCEL_NUMBER = '2'"),
            (Table{{longText, cut}}));
  EXPECT_EQ(Rows("select ZONE_NUMBER, \"NAME\" from ZONES_CONTOURS"), (Table{{"36.04.2.14", cut}}));

  EXPECT_EQ(Rows("select OMS_NUMBER, \"CLASS\" from OMS_POINTS"),
            (Table{{"82346", "Класс ОМС – \"; Система координат - МСК-26 от СК-95, зона 1"}}));
}

TEST_F(TReaderCasesTest, ExtractWithoutDateAndWithAttributeAddressLoads) {
  ASSERT_EQ(Load(kFixtures + "kvzu07_cases.xml"), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"BLOCK\", PARCEL_NUMBER, DATE_CREATED, LOCATION from PARCELS_CONTOURS"),
            (Table{{"26:04:170401", "19", "<null>", "Ставропольский край, Новоалександровский р-н, Новоалександровск г, ул Васильевская"}}));
}

// A reference mark that takes the location past a layer's column: the log names every object whose
// text the layer cuts and says what the store keeps of it, whole or as much as its column holds.
TEST_F(TReaderCasesTest, ALongLocationIsToldAsTheStoreAndTheLayerKeepIt) {
  const std::string mark =
      "Почтовый адрес ориентира: край Ставропольский, р-н Труновский, п. Правоегорлыкский, ул. Юбилейная, "
      "дом 1, квартира 1; участок находится примерно в 120 м от ориентира по направлению на северо-восток "
      "(бывшие земли колхоза, поле 4 - 1,2)";
  std::string longMark;
  while (zemdesk::text::DecodeUtf8(longMark).size() <= 4000) longMark += mark + "; ";
  const std::string head =
      "Слой \"ГКН_Участки\": текст не поместился в столбец \"Местоположение\" (знаков - 254) и обрезан у объектов: ";
  const struct {
    const char* name;
    std::string mark;
    size_t stored;  // characters of the location the store keeps; 0: all
    Numbers storeLines, layerLines;
  } cases[] = {
      {"fits the store", mark, 0, {}, {head + "26:05:060402:2, 26:05:060402:57; в базе он сохранен полностью."}},
      {"past the store's column",
       longMark,
       4000,
       {"Таблица базы PARCELS_CONTOURS: текст не поместился в столбец LOCATION (знаков - 4000) и обрезан у объектов: "
        "26:05:060402:57."},
       {head + "26:05:060402:2; в базе он сохранен полностью.",
        head + "26:05:060402:57; в базе сохранены только его первые 4000 знаков."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = zdtest::ReadAll(kFixtures + "kpt10_nan.xml");
    text.replace(text.find("X=\"NaN\""), 7, "X=\"537954.15\"");
    const std::string placed = "<Placed>И0</Placed>";
    text.insert(text.find(placed) + placed.size(),
                "<Elaboration><ReferenceMark>" + c.mark + "</ReferenceMark></Elaboration>");
    const std::string path = folder / "long_mark.xml";
    zdtest::WriteAll(path, text);

    log.clear();
    ASSERT_EQ(Load(path), 2) << (boxes.empty() ? "" : boxes.front().text);
    std::string location =
        "край Ставропольский, р-н Труновский, п. Правоегорлыкский,, ул. Юбилейная, дом 1, квартира 1, " + c.mark;
    ASSERT_GT(zemdesk::text::DecodeUtf8(location).size(), 254u);
    if (c.stored != 0) location = FirstChars(location, c.stored);
    EXPECT_EQ(Scalar("select LOCATION from PARCELS_CONTOURS where PARCEL_NUMBER = '57'"), location);
    Numbers storeLines;
    for (const std::string& line : log) {
      if (line.find("столбец LOCATION") != std::string::npos) storeLines.push_back(line);
    }
    EXPECT_EQ(storeLines, c.storeLines);
    EXPECT_EQ(regfeed::LayerCutLines(store, regfeed::LayerViews()), c.layerLines);
  }
}

// A coordinate no layer can hold refuses the whole file with a message that names the file, the
// object and the text; nothing of the file reaches the store, so no layer is drawn over it.
struct TBadOrdinate {
  const char* fixture;
  const char* written;  // as the fixture has it
  const char* bad;
  const char* object;
};

class TBadOrdinateTest : public TReaderCasesTest, public ::testing::WithParamInterface<TBadOrdinate> {};

TEST_P(TBadOrdinateTest, RefusesTheFileNamingTheObject) {
  const TBadOrdinate& c = GetParam();
  std::string text = zdtest::ReadAll(kFixtures + c.fixture);
  const size_t at = text.find(c.written);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen(c.written), zemdesk::text::Format(c.written[0] == '<' ? "<x>%s</x>" : "X=\"%s\"", {c.bad}));
  const std::string path = folder / ("bad_" + std::string(c.fixture));
  zdtest::WriteAll(path, text);

  EXPECT_EQ(Load(path), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  const std::string& message = boxes[0].text;
  EXPECT_EQ(message.rfind("Файл \"bad_" + std::string(c.fixture) + "\" не загружен.", 0), 0u) << message;
  EXPECT_NE(message.find(c.object), std::string::npos) << message;
  EXPECT_NE(message.find(c.bad), std::string::npos) << message;
  for (const char* table : {"PARCELS_CONTOURS", "PARCELS_POINTS", "BLOCKS_CONTOURS"}) {
    EXPECT_EQ(Scalar(std::string("select count(*) from ") + table), "0") << table;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ordinates, TBadOrdinateTest,
    ::testing::Values(TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "NaN", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "1e9", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "1e15", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "-1e9", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "1e400", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt10_nan.xml", "X=\"NaN\"", "53795O.1", "Parcel \"26:05:060402:57\""},
                      TBadOrdinate{"kpt_current.xml", "<x>100</x>", "1e15", "land_record"},
                      TBadOrdinate{"kpt_current.xml", "<x>100</x>", "INF", "land_record"}));

}  // namespace
