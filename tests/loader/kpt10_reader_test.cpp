/*
 * Runs the KPT10 reader's two passes, prepare and then load, against a Firebird store and compares
 * the resulting rows, messages and progress reports with expected values. Real sample plans check
 * true counts and texts, while small plans assembled as strings reach the contour, holding,
 * building and failure cases. The prepare pass fills a TPrepareData, the caller adds the path and
 * the document's text, and the load pass turns the same struct into rows. A load answers 2 when
 * the plan went in and 0 when it failed, whereas a failing prepare pass throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader/kpt10_reader.h"
#include "loader/store_fixture.h"
#include "platform/text/datetime.h"

namespace {

using regfeed::TPrepareData;
using regfeed_test::TStoreTest;
using Table = std::vector<std::vector<std::string>>;

const std::string kSamples = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/";

// A plan of territory of one block around `body`.
std::string Plan(const std::string& body) {
  // The root declares both the default namespace and the ns3 prefix, because Geometry writes its
  // elements as ns3 and the text would not be namespace-correct XML without that declaration. The
  // body lands directly inside the single block 36:04:0103072, so it may hold parcels, buildings,
  // network points or the block's own geometry.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<KPT xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0.1\" "
         "xmlns:ns3=\"urn://x-artefacts-rosreestr-ru/commons/complex-types/entity-spatial/5.0.1\">"
         "<CadastralBlocks><CadastralBlock CadastralNumber=\"36:04:0103072\">" +
         body +
         "</CadastralBlock></CadastralBlocks>"
         "<CertificationDoc><Organization>Филиал</Organization><Date>2017-07-06</Date>"
         "<Number>36/исх/17-1</Number></CertificationDoc></KPT>";
}

// A geometry element: one spatial element per ring, points numbered from `first`.
std::string Geometry(const std::vector<std::vector<std::pair<double, double>>>& rings, int first = 1) {
  // Numbering runs on across the rings: kSquare and kOther from 20 give 20 to 24 and then 25 to
  // 28. A ring's closing vertex therefore carries a new number although its coordinates repeat the
  // first one's.
  std::string xml = "<EntitySpatial EntSys=\"ID1\">";
  for (const auto& ring : rings) {
    xml += "<ns3:SpatialElement>";
    for (const auto& [x, y] : ring) {
      // std::to_string prints a double with six decimals, so 10 is written as 10.000000.
      xml += "<ns3:SpelementUnit TypeUnit=\"Точка\" SuNmb=\"" + std::to_string(first++) + "\"><ns3:Ordinate X=\"" +
             std::to_string(x) + "\" Y=\"" + std::to_string(y) + "\" DeltaGeopoint=\"0.10\"/></ns3:SpelementUnit>";
    }
    xml += "</ns3:SpatialElement>";
  }
  return xml + "</EntitySpatial>";
}

// Both rings repeat their first vertex at the end: five entries for four distinct points here,
// four entries for three in kOther. The expected count of POINTS rests on this.
const std::vector<std::pair<double, double>> kSquare = {{10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}};
const std::vector<std::pair<double, double>> kOther = {{30, 30}, {30, 40}, {40, 40}, {30, 30}};

// The State attribute is written whatever the arguments, so a parcel without one has to be spelled
// out by hand, as the missing state case does.
std::string Parcel(const std::string& number, const std::string& inner, const std::string& state = "06") {
  return "<Parcel CadastralNumber=\"" + number + "\" State=\"" + state + "\" DateCreated=\"2015-09-09\">" + inner +
         "</Parcel>";
}

class TKpt10Test : public TStoreTest {
 protected:
  // Both passes over `path`, with the document text the main window would compose.
  std::uint8_t Load(const std::string& path) {
    // The prepare pass leaves XmlFile empty, so it has to be set before the load, which takes its
    // path from there. FullName is what later appears in the document columns, hence the "Док" in
    // the expected rows.
    TPrepareData data;
    regfeed::PrepareKPT10(path, store, data);
    data.XmlFile = path;
    data.CertDoc.FullName = "Док";
    return regfeed::LoadKPT10(data, store, {}, {});
  }
  std::uint8_t LoadText(const std::string& xml) {
    // The same file name is used each time, so a second call within one test overwrites the
    // earlier plan.
    const std::string path = folder / "plan.xml";
    zdtest::WriteAll(path, xml);
    return Load(path);
  }
};

TEST_F(TKpt10Test, PreparePassTakesBlockDocumentAndElementCount) {
  TPrepareData data;
  regfeed::PrepareKPT10(kSamples + "kitangelov_kpt10_9.xml", store, data);
  EXPECT_EQ(data.Cadastral, "36:04:2315014");
  EXPECT_EQ(data.Subject, "36");
  EXPECT_EQ(data.CertDoc.Number, "36/исх/17-486905");
  EXPECT_EQ(data.CertDoc.Organization, "Филиал ФГБУ \"ФКП Росреестра\" по Воронежской области");
  EXPECT_EQ(data.CertDoc.Date, zemdesk::text::EncodeDate(2017, 7, 6));
  // This total is what the load later hands to its init callback and what its progress steps are
  // counted from.
  EXPECT_EQ(data.Count, 21842);
  EXPECT_EQ(data.XmlFile, "");
  // The prepare pass has only read the file: no parcel is stored until the load.
  EXPECT_EQ(Scalar("select count(*) from PARCELS"), "0");
}

TEST_F(TKpt10Test, RealPlanFillsTheStoreAndReloadsInPlace) {
  const std::string path = kSamples + "kitangelov_kpt10_9.xml";
  std::vector<std::pair<std::string, int>> inits;
  std::vector<std::pair<bool, int>> updates;
  TPrepareData data;
  regfeed::PrepareKPT10(path, store, data);
  data.XmlFile = path;
  data.CertDoc.FullName = "36/исх/17-486905 от 06.07.2017";
  // Both loads share one data struct and append to the same inits and updates, so the progress
  // checks have to come before the second call.
  const auto load = [&] {
    return regfeed::LoadKPT10(
        data, store, [&](const std::string& txt, int pc) { inits.emplace_back(txt, pc); },
        [&](const std::string& txt, bool isEnd, int pc) {
          EXPECT_EQ(txt, "");
          updates.emplace_back(isEnd, pc);
        });
  };
  ASSERT_EQ(load(), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_THAT(inits, ::testing::ElementsAre(std::make_pair(std::string("  kitangelov_kpt10_9.xml"), 21842)));
  // One report for every 50 elements starting at 0, plus the closing one: 21842 / 50 is 436, so
  // the steps run 0, 50, up to 21800, which makes 437, and the end report brings it to 438.
  ASSERT_EQ(updates.size(), 21842u / 50 + 1 + 1);
  for (size_t i = 0; i + 1 < updates.size(); ++i) EXPECT_EQ(updates[i], std::make_pair(false, int(i * 50)));
  EXPECT_EQ(updates.back(), std::make_pair(true, -1));

  // RDB$DATABASE holds exactly one row in Firebird, so the subqueries come back as a single row of
  // seven counts that can be compared whole after the reload.
  const std::string counts =
      "select (select count(*) from BLOCKS), (select count(*) from PARCELS), (select count(*) from ZONES), "
      "(select count(*) from BOUNDS), (select count(*) from OKS), (select count(*) from OMS), "
      "(select count(*) from POINTS) from RDB$DATABASE";
  const Table first = Rows(counts);
  EXPECT_EQ(first[0][0], "1");
  EXPECT_EQ(first[0][1], "175");
  EXPECT_EQ(first[0][2], "2");
  EXPECT_EQ(first[0][3], "1");
  EXPECT_NE(first[0][4], "0");
  EXPECT_EQ(Rows("select \"Квартал\", \"Площадь\", \"Документ\", SW_GEOMETRY is not null from BLOCKS"),
            (Table{{"36:04:2315014", "36247300", "36/исх/17-486905 от 06.07.2017", "TRUE"}}));
  // A parcel of three contours: one row each, the area on the first only. Its number
  // "36:04:0000000:208" names the district's unblocked quarter, where it is stored.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер_контура\", \"Площадь\", SW_STYLE from PARCELS where \"Номер\" = '208' "
                 "order by \"Номер_контура\""),
            (Table{{"36:04:0000000", "1", "437608", "Pen(20,2,0) Brush(1,0,0)"},
                   {"36:04:0000000", "2", "0", "Pen(20,2,0) Brush(1,0,0)"},
                   {"36:04:0000000", "3", "0", "Pen(20,2,0) Brush(1,0,0)"}}));
  // Entries of a unified holding are stored under the holding, named by their own numbers.
  EXPECT_EQ(Rows("select \"Номер\", \"Тип\", \"Номер_контура\" from PARCELS where \"Тип\" = 'ЕЗ' order by 3"),
            (Table{{"5", "ЕЗ", "1"},
                   {"5", "ЕЗ", "36:04:2315014:2"}, {"5", "ЕЗ", "36:04:2315014:3"}, {"5", "ЕЗ", "36:04:2315014:4"}}));
  EXPECT_EQ(Rows("select \"Учетный_номер\", \"Квартал\" from ZONES order by 1"),
            (Table{{"36.00.2.42", "36:04:2315014"}, {"36.04.2.14", "36:04:2315014"}}));

  // Loading the same plan again must replace its rows, not add to them, so every count has to
  // match the first load.
  ASSERT_EQ(load(), 2);
  EXPECT_EQ(Rows(counts), first);
  EXPECT_EQ(CommittedRows(counts), first);
}

TEST_F(TKpt10Test, ParcelFieldsOfARealPlan) {
  ASSERT_EQ(Load(kSamples + "kitangelov_kpt10_5.xml"), 2);
  const Table parcel = Rows(
      "select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Тип_контура\", \"Площадь\", MT, "
      "\"Вид_права\", \"Категория\", \"Код_КЛАДР\", \"Местоположение\", \"Стоимость\", \"Дата_постановки\", "
      "\"Документ\" from PARCELS where \"Номер\" = '1'");
  EXPECT_EQ(parcel, (Table{{"36:04:0103072", "1", "ЗУ", "учтен", "1", "учтен", "414", "7",
                            "коммунальное обслуживание", "Земли населённых пунктов", "3600500100000",
                            "в 1,2 км по направлению на восток от многоквартирного жилого дома, расположенного по "
                            "адресу: Воронежская область, г. Борисоглебск, Юго-Восточный мкр. д. 15",
                            "651135.06", "09.09.2015", "Док"}}));
  EXPECT_EQ(Rows("select \"Номер\", X, Y, MT from POINTS order by ID rows 1"),
            (Table{{"1", "2296721.31", "478182.52", "0.1"}}));
}

TEST_F(TKpt10Test, ContoursEntriesBuildingsAndNetworkPoints) {
  // Each geometry starts at its own number (1, 10, 20, 30, 40), so no two vertices in the plan
  // share one. Parcel 10 has two contours, 11 has no geometry, 12 is an entry of holding
  // 36:04:0103099:7, and the building has a circle and a line of two points.
  const std::string body =
      "<Parcels>" +
      Parcel("36:04:0103072:10",
             "<Area><Area>1200</Area><Inaccuracy>12</Inaccuracy></Area><Name>05</Name><Contours>"
             "<Contour NumberRecord=\"1\">" + Geometry({kSquare}) + "</Contour>"
             "<Contour NumberRecord=\"2\">" + Geometry({kOther}, 10) + "</Contour></Contours>") +
      Parcel("36:04:0103072:11", "<Area><Area>300</Area></Area><Name>01</Name>") +
      Parcel("36:04:0103072:12",
             "<Name>03</Name><ParentCadastralNumbers><CadastralNumber>36:04:0103099:7</CadastralNumber>"
             "</ParentCadastralNumbers>" + Geometry({kSquare, kOther}, 20)) +
      // A geometry that no anchor leads to belongs to no parcel.
      Parcel("36:04:0103072:13", "<Name>01</Name><Unknown>" + Geometry({kOther}, 30) + "</Unknown>") +
      "</Parcels><ObjectsRealty><ObjectRealty><Building CadastralNumber=\"36:04:0103072:50\">"
      "<Area>50.5</Area><AssignationBuilding>204002000000</AssignationBuilding>"
      "<EntitySpatial><ns3:SpatialElement><ns3:SpelementUnit TypeUnit=\"Окружность\" SuNmb=\"1\">"
      "<ns3:Ordinate X=\"5\" Y=\"6\"/><ns3:R>3.5</ns3:R></ns3:SpelementUnit></ns3:SpatialElement>"
      "<ns3:SpatialElement><ns3:SpelementUnit SuNmb=\"2\"><ns3:Ordinate X=\"1\" Y=\"2\"/></ns3:SpelementUnit>"
      "<ns3:SpelementUnit SuNmb=\"3\"><ns3:Ordinate X=\"3\" Y=\"4\"/></ns3:SpelementUnit></ns3:SpatialElement>"
      "</EntitySpatial></Building></ObjectRealty></ObjectsRealty>"
      "<OMSPoints><OMSPoint><PNmb>1234</PNmb><PName>Пункт</PName><PKlass>ОГС 4 кл</PKlass>"
      "<OrdX>500</OrdX><OrdY>1000</OrdY></OMSPoint></OMSPoints>"
      "<SpatialData>" + Geometry({kSquare}, 40) + "</SpatialData>";
  ASSERT_EQ(LoadText(Plan(body)), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  // Area and error stand on a parcel's first contour only, so summing parcel 10's rows gives 1200
  // once. Parcel 12 takes block and number from its parent, 36:04:0103099 and 7, and keeps its own
  // full number as the contour's. Parcels 11 and 13 still get a row, with no geometry.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Номер_контура\", \"Площадь\", MT, "
                 "SW_GEOMETRY is not null from PARCELS order by ID"),
            (Table{{"36:04:0103072", "10", "ЗУ", "1", "1200", "12", "TRUE"},
                   {"36:04:0103072", "10", "ЗУ", "2", "0", "0", "TRUE"},
                   {"36:04:0103072", "11", "ЗУ", "1", "300", "0", "FALSE"},
                   {"36:04:0103099", "7", "ЕЗ", "36:04:0103072:12", "0", "0", "TRUE"},
                   {"36:04:0103072", "13", "ЗУ", "1", "0", "0", "FALSE"}}));
  // Vertices of the contours: the square's closing vertex is the same point.
  EXPECT_EQ(Scalar("select count(*) from POINTS"), "7");
  // One row per spatial element. The circle keeps its radius and is drawn as a symbol, the
  // two-point line has radius 0 and a pen. Unlike a parcel's, the building's area repeats on both
  // rows.
  EXPECT_EQ(Rows("select \"Тип\", \"Номер\", \"Номер_контура\", \"Назначение\", \"Радиус\", \"Площадь\", SW_STYLE "
                 "from OKS order by ID"),
            (Table{{"ЗД", "50", "1", "Жилой дом", "3.5", "50.5", "Symbol(34,0,12)"},
                   {"ЗД", "50", "2", "Жилой дом", "0", "50.5", "Pen(2,2,0)"}}));
  // The axes are swapped on the way in: the plan's OrdX 500 becomes Y and its OrdY 1000 becomes X.
  EXPECT_EQ(Rows("select \"Номер\", \"Название\", \"Класс\", \"Xгео\", \"Yгео\", SW_X, SW_Y from OMS"),
            (Table{{"1234", "Пункт", "ОГС 4 кл", "1000", "500", "1000", "500"}}));
  EXPECT_EQ(Rows("select \"Квартал\", \"Документ\", SW_GEOMETRY is not null from BLOCKS"),
            (Table{{"36:04:0103072", "Док", "TRUE"}}));
}

TEST_F(TKpt10Test, FailuresEndTheLoadAndKeepNothingOfTheFile) {
  struct TCase {
    const char* name;
    std::string xml;
  };
  // A sound parcel stands before the broken one in the parcel cases, so there is a row that the
  // failure has to take back.
  const std::string good = Parcel("36:04:0103072:1", "<Area><Area>100</Area></Area>");
  const std::string whole = Plan("<Parcels>" + good + "</Parcels>");
  // Five characters of the closing tag are kept, so the text breaks off at "</Par".
  const std::string malformed = whole.substr(0, whole.find("</Parcels>") + 5);
  const TCase cases[] = {
      {"fractional area", Plan("<Parcels>" + good + Parcel("36:04:0103072:2", "<Area><Area>1500.5</Area></Area>") +
                               "</Parcels>")},
      {"missing state", Plan("<Parcels>" + good + "<Parcel CadastralNumber=\"36:04:0103072:2\" "
                             "DateCreated=\"2015-09-09\"/></Parcels>")},
      {"coordinate beyond the double",
       Plan("<Parcels>" + good + Parcel("36:04:0103072:2", "<EntitySpatial><SpatialElement><SpelementUnit SuNmb=\"1\">"
                                                           "<Ordinate X=\"1e400\" Y=\"2\"/></SpelementUnit></SpatialElement>"
                                                           "</EntitySpatial>") + "</Parcels>")},
      {"block area beyond the integer", Plan("<Area><Total>1e300</Total></Area><Parcels>" + good + "</Parcels>")},
      {"malformed", malformed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / "broken.xml";
    zdtest::WriteAll(path, c.xml);
    // The prepare pass is skipped here: it would throw on the malformed file before the load could
    // be tried.
    TPrepareData data;
    data.XmlFile = path;
    // Both lists gather messages across loads, so they are emptied to let each case count only its
    // own.
    boxes.clear();
    log.clear();
    EXPECT_EQ(regfeed::LoadKPT10(data, store, {}, {}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_THAT(log, ::testing::ElementsAre(boxes[0].text));
    // What was written before the failure is rolled back with the rest of the file.
    EXPECT_EQ(Rows("select \"Номер\" from PARCELS"), Table{});
  }
  TPrepareData data;
  // The file still holds the last case's text, the malformed one. A case added after it would
  // change what this line checks.
  EXPECT_THROW(regfeed::PrepareKPT10(folder / "broken.xml", store, data), std::exception);
}

}  // namespace
