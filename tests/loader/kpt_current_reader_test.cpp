#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "loader/kpt_current_reader.h"
#include "loader/store_fixture.h"
#include "platform/text/datetime.h"

namespace {

using regfeed::TPrepareData;
using regfeed_test::TStoreTest;
using Table = std::vector<std::vector<std::string>>;

const std::string kPlan = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt_current.xml";

class TKptCurrentTest : public TStoreTest {};

TEST_F(TKptCurrentTest, PreparePassTakesBlockAndStatement) {
  TPrepareData data;
  regfeed::PrepareKPT11(kPlan, store, data);
  EXPECT_EQ(data.Cadastral, "36:04:0103072");
  EXPECT_EQ(data.Subject, "36");
  EXPECT_EQ(data.CertDoc.Organization, "Филиал ППК Роскадастр по Воронежской области");
  EXPECT_EQ(data.CertDoc.Date, zemdesk::text::EncodeDate(2023, 3, 1));
  EXPECT_EQ(data.CertDoc.Number, "КУВИ-001/2023-1");
  EXPECT_GT(data.Count, 100);
}

TEST_F(TKptCurrentTest, PlanFillsBlockParcelsBuildingsBoundsAndZones) {
  std::vector<std::pair<bool, int>> updates;
  TPrepareData data;
  regfeed::PrepareKPT11(kPlan, store, data);
  data.XmlFile = kPlan;
  data.CertDoc.FullName = "Док";
  ASSERT_EQ(regfeed::LoadKPT11(data, store, {},
                               [&](const std::string&, bool isEnd, int pc) { updates.emplace_back(isEnd, pc); }),
            2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  ASSERT_EQ(updates.size(), size_t(data.Count - 1) / 100 + 1 + 1);
  EXPECT_EQ(updates[1], std::make_pair(false, 100));
  EXPECT_EQ(updates.back(), std::make_pair(true, -1));

  // The block's area is given in hectares.
  EXPECT_EQ(Rows("select \"Квартал\", \"Площадь\", \"Документ\", SW_GEOMETRY is not null from BLOCKS"),
            (Table{{"36:04:0103072", "123456", "Док", "TRUE"}}));
  // Areas are rounded to whole metres, halves to the even neighbour; an entry of a unified
  // holding is stored under the holding, named by its own full number.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Тип_контура\", "
                 "\"Площадь\", MT, \"Вид_права\", \"Категория\", \"Код_КЛАДР\", \"Стоимость\", "
                 "\"Дата_постановки\", SW_GEOMETRY is not null from PARCELS order by ID"),
            (Table{{"36:04:0103072", "10", "ЗУ", "учтен", "1", "учтен", "1501", "14", "Для ИЖС",
                    "Земли населённых пунктов", "3600500100000", "651135.06", "<null>", "TRUE"},
                   {"36:04:0103072", "10", "ЗУ", "учтен", "2", "учтен", "0", "0", "Для ИЖС",
                    "Земли населённых пунктов", "3600500100000", "651135.06", "<null>", "TRUE"},
                   {"36:04:0103072", "11", "ЗУ", "учтен", "1", "учтен", "1500", "0", "", "", "", "0", "<null>",
                    "FALSE"},
                   {"36:04:0103099", "7", "ЕЗ", "учтен", "36:04:0103072:12", "учтен", "1502", "0", "", "", "", "0",
                    "<null>", "TRUE"}}));
  EXPECT_THAT(Scalar("select \"Местоположение\" from PARCELS where \"Номер\" = '10' rows 1"),
              ::testing::HasSubstr("Воронежская область, г. Борисоглебск"));
  // The vertices keep the register's point numbers and mean errors; the map's x is the
  // register's y.
  EXPECT_EQ(Rows("select \"Номер\", MT, X, Y from POINTS order by ID rows 3"),
            (Table{{"17", "0.1", "200", "100"}, {"18", "0.1", "210", "100"}, {"19", "0.2", "210", "110"}}));
  EXPECT_EQ(Scalar("select count(*) from POINTS"), "12");
  // An ordinal number is no point number in a plan.
  EXPECT_EQ(Rows("select \"Номер\" from POINTS where X = 400"), (Table{{"20"}}));

  // Buildings keep their full number; one contour per spatial element.
  EXPECT_EQ(Rows("select \"Квартал\", \"Тип\", \"Номер\", \"Номер_контура\", \"Назначение\", \"Радиус\", "
                 "\"Площадь\", \"Стоимость\", SW_GEOMETRY is not null from OKS order by ID"),
            (Table{{"36:04:0103072", "ЗД", "36:04:0103072:50", "1", "Жилой дом", "0", "50", "1200.5", "TRUE"},
                   {"36:04:0103072", "ЗД", "36:04:0103072:50", "2", "Жилой дом", "0", "50", "1200.5", "TRUE"},
                   {"36:04:0103072", "СО", "36:04:0103072:60", "", "Сооружение связи", "0", "0", "0", "FALSE"}}));
  EXPECT_EQ(Rows("select \"BLOCK\", BOUND_NUMBER, BOUND_TYPE, \"NAME\", DOC, SW_GEOMETRY is not null "
                 "from BOUNDS_CONTOURS order by ID"),
            (Table{{"36:04:0103072", "36.00.1", "РФ", "Граница субъекта", "Док", "TRUE"},
                   {"36:04:0103072", "36.04.3.1", "БЛ", "Береговая линия", "Док", "FALSE"}}));
  EXPECT_EQ(Rows("select \"Квартал\", \"Учетный_номер\", \"Наименование\", SW_GEOMETRY is not null from ZONES"),
            (Table{{"36:04:0103072", "36:04-6.12", "Охранная зона", "TRUE"}}));
  // This format's network points are not read.
  EXPECT_EQ(Scalar("select count(*) from OMS"), "0");
}

// The plan with every easting moved by `shift` metres: a zone's number in front of them (10 000 to
// 61 000 km) loads them exactly; the first that reaches 100 000 km refuses the file by its text.
struct TFarEasting {
  long long shift;
  const char* firstEastings;  // of the first parcel's vertices; empty when the file is refused
  const char* refused;        // the easting the refusal names
};

class TFarEastingTest : public TKptCurrentTest, public ::testing::WithParamInterface<TFarEasting> {};

TEST_P(TFarEastingTest, LoadsUpToTheLimitAndTheLimitRefusesTheFile) {
  const TFarEasting& c = GetParam();
  const std::string plan = zdtest::ReadAll(kPlan);
  const std::regex easting("<y>([0-9]+)</y>");
  std::string moved;
  auto from = plan.cbegin();
  for (std::sregex_iterator y(plan.begin(), plan.end(), easting), end; y != end; ++y) {
    moved.append(from, plan.cbegin() + y->position());
    moved += "<y>" + std::to_string(std::stoll((*y)[1]) + c.shift) + "</y>";
    from = plan.cbegin() + y->position() + y->length();
  }
  moved.append(from, plan.cend());
  const std::string path = folder / "far.xml";
  zdtest::WriteAll(path, moved);
  TPrepareData data;
  data.XmlFile = path;
  const std::uint8_t loaded = regfeed::LoadKPT11(data, store, {}, {});
  if (*c.firstEastings) {
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    std::string eastings;
    for (const auto& row : Rows("select X from POINTS order by ID rows 3")) eastings += (eastings.empty() ? "" : " ") + row[0];
    EXPECT_EQ(eastings, c.firstEastings);
  } else {
    EXPECT_EQ(loaded, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0].text, ::testing::HasSubstr(std::string("координата ") + c.refused + " лежит дальше 100 000 км"));
    EXPECT_EQ(Scalar("select count(*) from POINTS"), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Eastings, TFarEastingTest,
    ::testing::Values(TFarEasting{10000000, "10000200 10000210 10000210", ""},  // the first zone
                      // The farthest zone-numbered easting, 61 000 km, at the block's far corner.
                      TFarEasting{61000000 - 2000, "60998200 60998210 60998210", ""},
                      // The far corner one metre short of the limit, and at it.
                      TFarEasting{100000000 - 2001, "99998199 99998209 99998209", ""},
                      TFarEasting{100000000 - 2000, "", "100000000"}));

// A parcel's place: its readable address, or without one the address composed of its parts, and
// after either the reference point its position is given against.
TEST_F(TKptCurrentTest, APlaceIsTheReadableAddressOrItsPartsThenTheReferencePoint) {
  std::string plan = zdtest::ReadAll(kPlan);
  const std::string readable = "</readable_address>\n                </address>";
  ASSERT_NE(plan.find(readable), std::string::npos);
  plan.insert(plan.find(readable) + readable.size(),
              "<rel_position><ref_point_name>жилой дом</ref_point_name></rel_position>");
  const std::string area11 = "<params><area><value>1500.5</value></area></params>";
  ASSERT_NE(plan.find(area11), std::string::npos);
  plan.insert(plan.find(area11) + area11.size(),
              "<address_location><address><address_fias><level_settlement>"
              "<city><type_city>г</type_city><name_city>Борисоглебск</name_city></city></level_settlement>"
              "<detailed_level><street><type_street>ул</type_street><name_street>Садовая</name_street></street>"
              "</detailed_level></address_fias></address>"
              "<rel_position><ref_point_name>школа</ref_point_name></rel_position></address_location>");
  const std::string path = folder / "kpt_places.xml";
  zdtest::WriteAll(path, plan);
  LoadFile(path);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select distinct \"Номер\", \"Местоположение\" from PARCELS where \"Номер\" in ('10', '11') order by 1"),
            (Table{{"10", "Воронежская область, г. Борисоглебск, жилой дом"},
                   {"11", "Борисоглебск г, ул Садовая, школа"}}));
}

// Each part of an address without its readable text in its place of the line, the region named,
// a village council standing for the city; a reference point alone when there is no address; the
// settlement's code in its own column; nothing of one object's place left over for the next. The
// parcel extract of the current format reads its address alike.
TEST_F(TKptCurrentTest, EveryAddressPartAndReferencePointLandsInItsColumn) {
  LoadFile(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt_current_places.xml");
  LoadFile(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kvzu_current_place.xml");
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Код_КЛАДР\", \"Местоположение\" from PARCELS order by ID"),
            (Table{{"36:04:0103073", "1", "3600500100001",
                    "Воронежская область, Борисоглебский р-н, Борисоглебск г, Северный мкр, п Заречный, ул Садовая, "
                    "д 5, корп 2, стр 1, кв 7, участок 3, школа"},
                   {"36:04:0103073", "2", "", "Воронежская область, Новосельский с/с, с Новое"},
                   {"36:04:0103073", "3", "", "в 500 м к северу от моста"},
                   {"36:04:0103073", "4", "3600500100002", "Воронежская обл., г. Борисоглебск, ул. Мира, д. 2, у реки"},
                   {"36:04:0103073", "5", "", ""},
                   {"26:04:170401", "26", "26019001000013001",
                    "Ставропольский край, Изобильненский р-н, Каменнобродский с/с, х Спорный, пер Южный, влд 12, "
                    "ориентир - водонапорная башня"}}));
  EXPECT_EQ(Rows("select \"Тип\", \"Номер\", \"Местоположение\" from OKS order by ID"),
            (Table{{"ЗД", "36:04:0103073:50", "Воронежская область, х Верхний, д 9, жилой дом"},
                   {"СО", "36:04:0103073:60", "опора линии связи"}}));
}

// The register's files keep a building's purpose, address and cost under its object element, files
// of the older layout beside it: the building's row holds them either way.
TEST_F(TKptCurrentTest, ABuildingsTextsAreReadUnderItsObjectOrBesideIt) {
  LoadFile(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt_current_buildings.xml");
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"Номер\", \"Назначение\", \"Площадь\", \"Местоположение\", \"Стоимость\" from OKS "
                 "where \"Тип\" = 'ЗД' order by ID"),
            (Table{{"36:04:0103072:50", "Жилой дом", "50", "г. Борисоглебск, ул. Садовая, д. 1", "1200.5"},
                   {"36:04:0103072:51", "Гараж", "60", "г. Борисоглебск, ул. Садовая, д. 3", "900.25"}}));
}

TEST_F(TKptCurrentTest, FailuresEndTheLoadAndKeepNothingOfTheFile) {
  const std::string plan = zdtest::ReadAll(kPlan);
  struct TCase {
    const char* name;
    std::string from, to;
  };
  const TCase cases[] = {
      {"parcel area not a number", "<value>1500.5</value>", "<value>около 1500</value>"},
      {"building area not a number", "<area>50.5</area>", "<area>-</area>"},
      {"malformed", "</land_records>", "</land_record>"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml = plan;
    xml.replace(xml.find(c.from), c.from.size(), c.to);
    const std::string path = folder / "broken.xml";
    zdtest::WriteAll(path, xml);
    TPrepareData data;
    data.XmlFile = path;
    boxes.clear();
    log.clear();
    EXPECT_EQ(regfeed::LoadKPT11(data, store, {}, {}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_THAT(log, ::testing::ElementsAre(boxes[0].text));
    EXPECT_EQ(Scalar("select count(*) from PARCELS"), "0");
  }
  TPrepareData data;
  EXPECT_THROW(regfeed::PrepareKPT11(folder / "broken.xml", store, data), std::exception);
}

}  // namespace
