#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader/kvzu07_reader.h"
#include "loader/store_fixture.h"
#include "platform/text/datetime.h"
#include "platform/text/unicode.h"

namespace {

using regfeed::TPrepareData;
using regfeed_test::TStoreTest;
using Table = std::vector<std::vector<std::string>>;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/";

// An extract of one parcel whose element opens with `parcelAttributes` around `body`.
std::string Extract(const std::string& parcelAttributes, const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<KVZU xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kvzu/7.0.1\" "
         "xmlns:ns3=\"urn://x-artefacts-rosreestr-ru/commons/complex-types/entity-spatial/5.0.1\">"
         "<Parcels><Parcel " + parcelAttributes + ">" + body + "</Parcel></Parcels>"
         "<CertificationDoc><Organization>Филиал</Organization><Date>2016-11-17</Date>"
         "<Number>26/501/16-1</Number></CertificationDoc></KVZU>";
}

const std::string kParcel = "CadastralNumber=\"26:04:170401:19\" State=\"01\" DateCreated=\"2005-09-08\"";

// A geometry element of one ring, points numbered from `first`.
std::string Ring(int first, double shift = 0) {
  std::string xml = "<EntitySpatial EntSys=\"ID1\"><ns3:SpatialElement>";
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{10, 10}, {10, 20}, {20, 20}, {10, 10}}) {
    xml += "<ns3:SpelementUnit TypeUnit=\"Точка\" SuNmb=\"" + std::to_string(first++) + "\"><ns3:Ordinate X=\"" +
           std::to_string(x + shift) + "\" Y=\"" + std::to_string(y) + "\"/></ns3:SpelementUnit>";
  }
  return xml + "</ns3:SpatialElement></EntitySpatial>";
}

class TKvzu07Test : public TStoreTest {
 protected:
  std::uint8_t Load(const std::string& path) {
    TPrepareData data;
    regfeed::PrepareKVZU07(path, store, data);
    data.XmlFile = path;
    data.CertDoc.FullName = "Док";
    return regfeed::LoadKVZU07(data, store, {}, {});
  }
  std::uint8_t LoadText(const std::string& xml) {
    const std::string path = folder / "extract.xml";
    zdtest::WriteAll(path, xml);
    return Load(path);
  }
};

TEST_F(TKvzu07Test, RealExtractLoadsParcelPartsAndVertices) {
  const std::string path = kSamples + "rrstudio_KVZU_7.xml";
  TPrepareData data;
  regfeed::PrepareKVZU07(path, store, data);
  EXPECT_EQ(data.Cadastral, "26:04:170401:19");
  EXPECT_EQ(data.Subject, "26");
  EXPECT_EQ(data.CertDoc.Number, "26/501/16-737051");
  EXPECT_EQ(data.CertDoc.Date, zemdesk::text::EncodeDate(2016, 11, 17));
  EXPECT_THAT(data.CertDoc.Organization, ::testing::StartsWith("Филиал федерального"));

  data.XmlFile = path;
  data.CertDoc.FullName = "26/501/16-737051 от 17.11.2016";
  std::vector<std::pair<bool, int>> updates;
  ASSERT_EQ(regfeed::LoadKVZU07(data, store, {},
                                [&](const std::string&, bool isEnd, int pc) { updates.emplace_back(isEnd, pc); }),
            2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  ASSERT_EQ(updates.size(), size_t(data.Count) / 100 + 1 + 1);
  EXPECT_EQ(updates[1], std::make_pair(false, 100));
  EXPECT_EQ(updates.back(), std::make_pair(true, -1));

  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Площадь\", MT, "
                 "\"Вид_права\", \"Категория\", \"Код_КЛАДР\", \"Стоимость\", \"Дата_постановки\", \"Документ\", "
                 "SW_GEOMETRY is not null from PARCELS"),
            (Table{{"26:04:170401", "19", "ЗУ", "учтен", "1", "20727", "50",
                    "Для строительства и эксплуатации жилого поселка КС \"Ставропольская\"",
                    "Земли населённых пунктов", "26019001000013000", "4952509.38", "08.09.2005",
                    "26/501/16-737051 от 17.11.2016", "TRUE"}}));
  // The first part's encumbrance is a long legal text: it is kept cut to the column's width
  // rather than costing the part its row.
  Table parts = Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Площадь\", "
                           "\"Ограничение\", SW_GEOMETRY is not null from SUBPARCELS order by \"Номер\"");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_THAT(parts[0][6], ::testing::StartsWith("На земельные участки, входящие в охранные зоны"));
  EXPECT_EQ(zemdesk::text::Utf8Length(parts[0][6]), 254u);
  parts[0][6] = "";
  EXPECT_EQ(parts, (Table{{"26:04:170401", "19/1", "ЧУ", "учтен", "1", "131", "", "TRUE"},
                          {"26:04:170401", "19/2", "ЧУ", "врем", "1", "40", "Частный сервитут", "TRUE"}}));
  EXPECT_NE(Scalar("select count(*) from POINTS"), "0");
}

TEST_F(TKvzu07Test, TrimmedRealExtractStillLoadsItsParcel) {
  ASSERT_EQ(Load(kSamples + "kitangelov_kvzu07.xml"), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Статус\", \"Площадь\", MT, \"Вид_права\", \"Стоимость\", "
                 "SW_GEOMETRY is not null from PARCELS"),
            (Table{{"36:02:5600014", "69", "учтен", "1899", "76", "Автомобильный транспорт", "10463.49", "TRUE"}}));
}

TEST_F(TKvzu07Test, ContoursEntriesAndParts) {
  const std::string contours =
      "<CadastralBlock>26:04:170401</CadastralBlock><Name>01</Name><Area><Area>900</Area>"
      "<Inaccuracy>10</Inaccuracy></Area><CadastralCost Value=\"100.5\"/><Contours>"
      "<Contour NumberRecord=\"1\"><Area><Area>600</Area></Area>" + Ring(1) + "</Contour>"
      "<Contour NumberRecord=\"2\"><Area><Area>300.4</Area></Area>" + Ring(10, 50) + "</Contour></Contours>";
  const std::string parts =
      "<SubParcels>"
      "<SubParcel NumberRecord=\"1\" State=\"01\"><Area><Area>12.5</Area></Area>"
      "<Encumbrance><Type>022006000000</Type></Encumbrance>" + Ring(20, 100) + "</SubParcel>"
      "<SubParcel NumberRecord=\"2\" State=\"07\"><Encumbrance><Type>022006000000</Type>"
      "<Name>Аренда по договору</Name></Encumbrance></SubParcel>"
      "<SubParcel NumberRecord=\"3\" State=\"01\"><Encumbrance><Type>999999999999</Type></Encumbrance></SubParcel>"
      "</SubParcels>";
  ASSERT_EQ(LoadText(Extract(kParcel, parts + contours)), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  // Contours after the first keep the area read for them, without the parcel's inaccuracy.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Номер_контура\", \"Площадь\", MT, \"Стоимость\", "
                 "SW_GEOMETRY is not null from PARCELS order by ID"),
            (Table{{"26:04:170401", "19", "1", "900", "10", "100.5", "TRUE"},
                   {"26:04:170401", "19", "2", "300.4", "0", "100.5", "TRUE"}}));
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Статус\", \"Номер_контура\", \"Площадь\", \"Ограничение\", "
                 "SW_GEOMETRY is not null from SUBPARCELS order by ID"),
            (Table{{"26:04:170401", "19/1", "учтен", "1", "12.5", "Аренда", "TRUE"},
                   {"26:04:170401", "19/2", "снят", "", "0", "Аренда по договору", "FALSE"},
                   {"26:04:170401", "19/3", "учтен", "", "0", "", "FALSE"}}));
  // The parts' vertices are stored beside the parcel's.
  EXPECT_EQ(Scalar("select count(*) from POINTS"), "9");
}

TEST_F(TKvzu07Test, UnifiedHoldingAndParcelWithoutBlock) {
  const std::string holding =
      "<CadastralBlock>26:04:170401</CadastralBlock><Name>02</Name><Area><Area>700</Area></Area><CompositionEZ>"
      "<EntryParcel CadastralNumber=\"26:04:170402:5\"><Area><Area>400</Area></Area>" + Ring(1) + "</EntryParcel>"
      "<EntryParcel CadastralNumber=\"26:04:170402:6\"><Area><Area>300</Area></Area>" + Ring(5, 50) +
      "</EntryParcel></CompositionEZ>";
  ASSERT_EQ(LoadText(Extract(kParcel, holding)), 2);
  ASSERT_EQ(LoadText(Extract("CadastralNumber=\"26:04:170401:20\" State=\"05\" DateCreated=\"bad\"",
                             "<Area><Area>50</Area></Area>")),
            2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Площадь\", "
                 "\"Дата_постановки\" from PARCELS order by ID"),
            (Table{{"26:04:170401", "19", "ЕЗ", "учтен", "26:04:170402:5", "700", "08.09.2005"},
                   {"26:04:170401", "19", "ЕЗ", "учтен", "26:04:170402:6", "300", "08.09.2005"},
                   {"", "26:04:170401:20", "", "врем", "1", "50", "<null>"}}));
}

TEST_F(TKvzu07Test, FailuresEndTheLoadAndKeepNothingOfTheFile) {
  struct TCase {
    const char* name;
    std::string body;
  };
  const TCase cases[] = {
      {"fractional parcel area", "<Area><Area>1500.5</Area></Area>"},
      {"cost without value", "<CadastralCost Unit=\"383\"/>"},
      {"contour without number", "<Contours><Contour>" + Ring(1) + "</Contour></Contours>"},
      {"part without number", "<SubParcels><SubParcel State=\"01\"/></SubParcels>"},
      {"part area not a number", "<SubParcels><SubParcel NumberRecord=\"5\" State=\"01\"><Area><Area>x</Area>"
                                 "</Area></SubParcel></SubParcels>"},
  };
  const std::string good = "<SubParcels><SubParcel NumberRecord=\"1\" State=\"01\"/></SubParcels>";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / "broken.xml";
    zdtest::WriteAll(path, Extract(kParcel, "<CadastralBlock>26:04:170401</CadastralBlock>" + good + c.body));
    TPrepareData data;
    data.XmlFile = path;
    boxes.clear();
    log.clear();
    EXPECT_EQ(regfeed::LoadKVZU07(data, store, {}, {}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_THAT(log, ::testing::ElementsAre(boxes[0].text));
    EXPECT_EQ(Scalar("select count(*) from SUBPARCELS"), "0");
    EXPECT_EQ(Scalar("select count(*) from PARCELS"), "0");
  }
}

}  // namespace
