// The parcel writer into tables made like regfeed's layers and like older project layers: the
// rows of parcels, contours and parts, the columns found by either name, and the choices the user
// makes about selected parcels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/document_kind.h"
#include "import/import_document.h"
#include "import/parcel_writer.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "support/datasets.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;
using Texts = std::vector<std::string>;

// Unlike the map clause of a table made by hand, this text has no leading space; MakeTable puts
// one before it.
const char* const kCoordSys = "CoordSys NonEarth Units \"m\" Bounds (-100000, -100000) (3000000, 3000000)";
// Местоположение is 254 characters wide here, and the test of the cut location counts on that
// width.
const char* const kParcelColumns =
    "Квартал Char(40), Номер Char(40), Тип Char(10), Статус Char(10), Номер_контура Char(60), Тип_контура Char(10), "
    "Площадь Float, MT Float, Код_КЛАДР Char(20), Местоположение Char(254), Стоимость Char(20), "
    "Дата_постановки Char(10), Документ Char(80), Система_коорд Char(20)";
const char* const kPartColumns =
    "Квартал Char(40), Номер Char(40), Тип Char(10), Статус Char(10), Номер_контура Char(60), Площадь Float, "
    "Погрешность Float, Ограничение Char(254)";

// A square ring of the CamelCase family with its corner at x, y.
std::string Ring(int x, int y) {
  // The ring has three corners and a closing vertex, so it is a right triangle with legs of 10.
  // Its centroid lies a third of the way along each leg, which the contour test uses.
  auto ord = [](int ox, int oy) {
    return "<Ordinate X=\"" + std::to_string(ox) + "\" Y=\"" + std::to_string(oy) + "\" DeltaGeopoint=\"0.1\"/>";
  };
  return "<EntitySpatial><SpatialElement><SpelementUnit>" + ord(x, y) + "</SpelementUnit><SpelementUnit>" +
         ord(x, y + 10) + "</SpelementUnit><SpelementUnit>" + ord(x + 10, y + 10) + "</SpelementUnit><SpelementUnit>" +
         ord(x, y) + "</SpelementUnit></SpatialElement></EntitySpatial>";
}

// The same square in the underscore family and in the register extracts.
std::string UnderscoreRing(int x, int y) {
  // The points stand in NewOrdinate elements and carry no accuracy attribute.
  auto ord = [](int ox, int oy) {
    return "<Spelement_Unit><NewOrdinate X=\"" + std::to_string(ox) + "\" Y=\"" + std::to_string(oy) +
           "\"/></Spelement_Unit>";
  };
  return "<Entity_Spatial><Spatial_Element>" + ord(x, y) + ord(x, y + 10) + ord(x + 10, y + 10) + ord(x, y) +
         "</Spatial_Element></Entity_Spatial>";
}

std::string ExtractRing(int x, int y) {
  // Here the coordinates are child elements, where the other two families use attributes.
  auto ord = [](int ox, int oy) {
    return "<ordinate><x>" + std::to_string(ox) + "</x><y>" + std::to_string(oy) + "</y></ordinate>";
  };
  return "<entity_spatial><spatials_elements><spatial_element><ordinates>" + ord(x, y) + ord(x, y + 10) +
         ord(x + 10, y + 10) + ord(x, y) + "</ordinates></spatial_element></spatials_elements></entity_spatial>";
}

// One file imported on its own and the rows it gives.
struct TCodeCase {
  // Shown with each failure in the case through SCOPED_TRACE, as the cases share one table and one
  // test.
  const char* what;
  std::string xml;
  // An XPath evaluated from the document's root; captionPath is then evaluated from each parcel it
  // finds.
  const char* parcelPath;
  const char* captionPath;
  // The code the loaded document must have before anything is imported. A wrong code would send
  // the parcel down another branch and make the row comparison misleading.
  int code;
  Texts rows;  // the rows the case's expressions give
  // The empty default lets a case that expects no box leave this field out of its braces.
  std::string box{};  // the one box "Информация" the import shows; none when empty
};

// Load or LoadSample parses a text or file into `doc`, Parcels builds the object tree from it,
// Import runs the writer on that tree, and Rows reads the tables back. The document has to be
// loaded before Parcels or Context is called, since both read from `doc`.
class ParcelWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    mi = std::make_unique<TMapInfo>(&automation, "/program/");
    // The dictionary is copied before the connection is opened on the copy, so the inserts below
    // never touch the program's own file.
    zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
    spr = std::make_shared<db::TConnection>("Data Source=" + folder / "Справочники.mdb");
    // Each code is deleted before it is inserted, so there is one row with a known text whatever
    // the shipped dictionary holds.
    Sql("Delete From Категории_земель Where Код = '003002000000'");
    Sql("Insert Into Категории_земель (Код, Наименование) Values ('003002000000', 'Земли населенных пунктов')");
    Sql("Delete From Виды_использования Where ID = '141003000000'");
    Sql("Insert Into Виды_использования (ID, Наименование) Values ('141003000000', 'Для ЛПХ')");
    Sql("Delete From Виды_обременений Where ID = '022001000000'");
    Sql("Insert Into Виды_обременений (ID, Наименование) Values ('022001000000', 'Сервитут')");
    Sql("Delete From dRegionsRF Where ID = '26'");
    Sql("Insert Into dRegionsRF (ID, Content) Values ('26', 'Ставропольский край')");
    MakeTable("ГКН_Участки", kParcelColumns);
    MakeTable("ГКН_Участки_части", kPartColumns);
  }

  void Sql(const std::string& sql) { zdtest::ExecSql(spr, sql); }

  void MakeTable(const std::string& name, const std::string& columns) {
    // The table file goes into the temporary folder and disappears with it.
    engine.Do("Create Table " + name + " (" + columns + ") File \"" + (folder / (name + ".TAB")) + "\"");
    engine.Do("Create Map For " + name + " " + kCoordSys);
  }

  // Each row of the table as its expressions joined by "|"; the table's column names and "Obj"
  // in them are taken as columns of the table.
  Texts Rows(const std::string& table, std::string expressions) {
    // The number of columns and then their names are asked from the engine, so the same helper
    // serves any table a test makes.
    const int columns = std::stoi(engine.Eval("TableInfo(" + table + ", 4)"));
    // The object is not among the listed columns, so its name is added by hand.
    Texts names{"Obj"};
    for (int i = 1; i <= columns; ++i) names.push_back(engine.Eval("ColumnInfo(" + table + ", \"Col" + std::to_string(i) + "\", 1)"));
    for (const std::string& name : names) {
      // Puts the table's name before each column: Номер becomes ГКН_Участки.Номер. The character
      // before must not be a dot, so a name already qualified is left alone. The character after
      // must not be a word character, so Номер does not match inside Номер_контура.
      expressions = std::regex_replace(expressions, std::regex("(^|[^\\w.$])(" + name + ")(?![\\w$])", std::regex::icase),
                                       "$1" + table + ".$2");
    }
    Texts rows;
    // The expression is evaluated against the current row, so each Fetch must come before its
    // Eval. On an empty table EOT holds at once and the result is empty.
    for (engine.Do("Fetch First From " + table); engine.Eval("EOT(" + table + ")") == "F";
         engine.Do("Fetch Next From " + table)) {
      rows.push_back(engine.Eval(expressions));
    }
    return rows;
  }

  // The file's parcels as the tree holds them: one node per parcel element with its parts below.
  import::TObjectNode Parcels(const std::string& parcelPath, const std::string& captionPath,
                              const std::string& partPath = {}) {
    import::TObjectNode group;
    group.Caption = "Участки";
    // The group takes index 1 and the parcels start at 2. Parts are numbered straight after their
    // parcel, before the next parcel, in the order a tree shows them.
    group.AbsoluteIndex = 1;
    int index = 2;
    const xml::TXmlNodeList parcels = doc.XmlRoot.SelectNodes(parcelPath);
    // The caption is stored with a space on either side, which the progress texts and the geometry
    // boxes show again.
    for (int i = 0; i < parcels.Length(); ++i) {
      import::TObjectNode P{" " + parcels.Item(i).SelectSingleNode(captionPath).Text() + " ", parcels.Item(i), false,
                            index++, {}};
      // Without a part path the parcels get no children, and the part table receives nothing.
      if (!partPath.empty()) {
        const xml::TXmlNodeList parts = parcels.Item(i).SelectNodes(partPath);
        for (int j = 0; j < parts.Length(); ++j) {
          // SubParcel carries its number in Number and EntryParcel in CadastralNumber; the one
          // expression serves both.
          P.Children.push_back({parts.Item(j).SelectSingleNode("@*[local-name()=\"Number\" or "
                                                               "local-name()=\"CadastralNumber\"]")
                                    .Text(),
                                parts.Item(j), false, index++, {}});
        }
      }
      // Moved into the group only after its parts are attached, as P is not to be used afterwards.
      group.Children.push_back(std::move(P));
    }
    return group;
  }

  // A failed ASSERT in this helper returns from the helper alone, and the test itself goes on.
  // Several tests therefore check the document code next.
  void Load(const std::string& xml) { ASSERT_TRUE(doc.LoadXML(xml)) << xml; }
  void LoadSample(const std::string& name) {
    ASSERT_TRUE(doc.Load(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + name));
  }

  import::TImportContext Context() { return {*mi, doc.DocumentCode, spr, folder.Path(), "66-0-1-22", "2021-11-30", {}}; }

  // The tree of the quarter the parcels are reported under.
  static import::TImportTree Tree(import::TObjectNode group) {
    import::TImportTree tree;
    // A fixed caption, unrelated to the quarter in the tests' parcels. It shows up only in the
    // progress texts.
    tree.QuarterNode.Caption = "36:02:5600014";
    tree.ParcelsNode = std::move(group);
    return tree;
  }

  // By default no point table is named, so no points are written, and existing rows are kept.
  // Tests that need a progress callback or another header call ImportParcels themselves.
  void Import(const import::TObjectNode& group, const std::string& T = "ГКН_Участки",
              const std::string& points = {}, bool remove = false) {
    import::ImportParcels(Context(), Tree(group), T, "ГКН_Участки_части", points, 0, remove, true);
  }

  // Imports the case's file into `table`, emptied first, and holds the rows to the case's.
  void ExpectRows(const TCodeCase& c, const std::string& table, const std::string& expressions) {
    // An ASSERT below ends only this helper, so the remaining cases of the table still run.
    SCOPED_TRACE(c.what);
    // Emptied first, because otherwise the rows of the case before would be read back with this
    // one's.
    engine.Do("Delete From " + table);
    Load(c.xml);
    ASSERT_EQ(doc.DocumentCode, c.code);
    // A recorder of its own per case keeps the count of boxes from running on.
    zdtest::TMessageBoxRecorder boxes;
    Import(Parcels(c.parcelPath, c.captionPath), table);
    if (c.box.empty()) {
      EXPECT_TRUE(boxes.Boxes().empty());
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].caption, "Информация");
      EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    }
    EXPECT_EQ(Rows(table, expressions), c.rows);
  }

  // Members are destroyed in reverse order: the connection and the map wrapper go before the
  // engine they work with, and the folder goes last, when its files are no longer in use.
  zdtest::TTempFolder folder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  std::unique_ptr<TMapInfo> mi;
  std::shared_ptr<db::TConnection> spr;
  import::TImportDocument doc;
};

// Written with bare column names, to which Rows adds the table. The last field is the object's
// type, 7 for a region.
const char* const kRowColumns =
    "Квартал+\"|\"+Номер+\"|\"+Тип+\"|\"+Статус+\"|\"+Номер_контура+\"|\"+Тип_контура+\"|\"+Str$(Площадь)+\"|\"+"
    "Str$(MT)+\"|\"+Код_КЛАДР+\"|\"+Местоположение+\"|\"+Стоимость+\"|\"+Дата_постановки+\"|\"+Документ+\"|\"+"
    "Система_коорд+\"|\"+Str$(ObjectInfo(Obj, 1))";

TEST_F(ParcelWriter, RegisterSampleParcelFillsTheLayerRowWithItsRegion) {
  LoadSample("kvzu_v07/kitangelov_kvzu07.xml");
  ASSERT_EQ(doc.DocumentCode, 2);
  // This point table has just two columns, so the points must cope with the missing ones.
  MakeTable("ГКН_Участки_точки", "Номер Char(10), Mt Float");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//*[local-name()=\"Parcel\"]", "@CadastralNumber"), "ГКН_Участки", "ГКН_Участки_точки");
  EXPECT_TRUE(boxes.Boxes().empty());
  // The header's number and its date 2021-11-30 come back in one column as "66-0-1-22 от
  // 30.11.2021". The coordinate system stays empty, hence the two bars before the final 7.
  EXPECT_EQ(Rows("ГКН_Участки", kRowColumns),
            Texts{"36:02:5600014|69|ЗУ|учтен|1|учтен|1899|0.5|3600300000000|Воронежская область, р-н Бобровский, "
                  "Шестаковское сельское поселение, км 633+325 (лево) федеральной автомобильной дороги М-4 «Дон»|10463.49|"
                  "08.06.2017|66-0-1-22 от 30.11.2021||7"});
  // The closing vertex adds no second row for the first point. This differs from the import of
  // older extracts, where the closing point is written as well.
  EXPECT_EQ(Rows("ГКН_Участки_точки", "Str$(Mt)").size(), 11u) << "the closing vertex finds its first point";
}

TEST_F(ParcelWriter, ContoursGiveOneRowEachNumberedByTheirRecord) {
  // The second parcel's contours are numbered 3, none and 2, out of order on purpose: a sorted or
  // running number would show in the rows.
  Load("<KVZU><Parcels><Parcel CadastralNumber=\"26:05:1:7\">" + Ring(0, 0) +
       "</Parcel><Parcel CadastralNumber=\"26:05:1:8\"><Contours>"
       "<Contour NumberRecord=\"3\">" + Ring(100, 0) + "</Contour><Contour>" + Ring(200, 0) +
       "</Contour><Contour NumberRecord=\"2\">" + Ring(300, 0) + "</Contour></Contours></Parcel></Parcels></KVZU>");
  ASSERT_EQ(doc.DocumentCode, 2);
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"));
  // The contour without a record number gets 1, and the rows keep the file's order. The centroid
  // confirms which ring each row holds: Ring(100, 0) has register X values 100, 100 and 110, whose
  // mean 103.33 rounds to 103.
  EXPECT_EQ(Rows("ГКН_Участки", "Номер+\"|\"+Номер_контура+\"|\"+Str$(ObjectInfo(Obj, 1))+\"|\"+Str$(Round(CentroidY(Obj), 1))"),
            (Texts{"7|1|7|3", "8|3|7|103", "8|1|7|203", "8|2|7|303"}))
      << "register X becomes the map's y";
}

// A ring of the CamelCase family through the given ordinates, as texts.
std::string RingOf(const std::vector<std::pair<std::string, std::string>>& ordinates) {
  // The ordinates are taken as texts so that values such as "NaN" and "INF" can be written into
  // the file as they stand.
  std::string units;
  for (const auto& [x, y] : ordinates) {
    units += "<SpelementUnit><Ordinate X=\"" + x + "\" Y=\"" + y + "\" DeltaGeopoint=\"0.1\"/></SpelementUnit>";
  }
  return "<EntitySpatial><SpatialElement>" + units + "</SpatialElement></EntitySpatial>";
}

// Each parcel's geometry stands on its own: a number that is none fails only its parcel, with the
// writer's box, and the next parcel still gets its region; a ring that came in but is no sound
// region is named in a box of its own.
TEST_F(ParcelWriter, BrokenGeometryIsReportedPerParcelAndCostsTheNextNothing) {
  // Ring 4 ends at 10, 0 and never returns to its start, so it comes in as a polyline. Ring 5 has
  // only two different points. In ring 6 the side from 0, 10 to 10, 0 crosses the one from 10, 10
  // to 0, 0 at 5, 5. Rings 5 and 6 are reported and still stored as regions. Rings 2 and 7 are
  // sound and stand after a failing one.
  struct TCase {
    const char* number;
    std::vector<std::pair<std::string, std::string>> ring;
    const char* box;   // the box's text, the parcel's caption put for "%s"; empty: no box
    const char* kind;  // Str$(Obj) of the row
  } cases[] = {
      {"1", {{"0", "0"}, {"NaN", "10"}, {"10", "10"}, {"0", "0"}}, "Ошибка в графическом объекте зумульного участка - %s", ""},
      {"2", {{"0", "0"}, {"0", "10"}, {"10", "10"}, {"0", "0"}}, "", "Region"},
      {"3", {{"0", "0"}, {"INF", "10"}, {"10", "10"}, {"0", "0"}}, "Ошибка в графическом объекте зумульного участка - %s", ""},
      {"4", {{"0", "0"}, {"0", "10"}, {"10", "10"}, {"10", "0"}}, "Неверный контур участка %s: контур не замкнут.", "Polyline"},
      {"5", {{"0", "0"}, {"0", "10"}, {"0", "10"}, {"0", "0"}}, "Неверный контур участка %s: в контуре меньше трех точек.", "Region"},
      {"6", {{"0", "0"}, {"0", "10"}, {"10", "0"}, {"10", "10"}, {"0", "0"}}, "Неверный контур участка %s: контур пересекает сам себя.", "Region"},
      {"7", {{"0", "0"}, {"0", "10"}, {"10", "10"}, {"10", "0"}, {"0", "0"}}, "", "Region"},
  };
  std::string xml = "<KVZU><Parcels>";
  // All seven parcels go into one file and one import; separate imports could not show whether a
  // failure spills over to the next parcel.
  for (const TCase& c : cases) xml += std::string("<Parcel CadastralNumber=\"26:05:1:") + c.number + "\">" + RingOf(c.ring) + "</Parcel>";
  Load(xml + "</Parcels></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"));
  Texts expectedBoxes, expectedRows;
  for (const TCase& c : cases) {
    // An empty text means no box. The caption is put in with its surrounding spaces, as Parcels
    // builds it.
    if (*c.box) expectedBoxes.push_back(text::Format(c.box, {std::string(" 26:05:1:") + c.number + " "}));
    expectedRows.push_back(std::string(c.number) + "|" + c.kind);
  }
  Texts shown;
  for (const auto& box : boxes.Boxes()) shown.push_back(box.text);
  // The whole list is compared, so the order of the boxes and the absence of extra ones are
  // checked too.
  EXPECT_EQ(shown, expectedBoxes);
  // A parcel whose geometry failed still has its row; only the object in it is missing, which
  // reads as an empty text.
  EXPECT_EQ(Rows("ГКН_Участки", "Номер+\"|\"+Str$(Obj)"), expectedRows);
}

TEST_F(ParcelWriter, HoldingsSchemesAndExtractsNumberTheirContours) {
  // The third case has a ring directly under land_record but no contours_location, and that ring
  // is not used for a row. In the scheme, "ЗУ1(2)" gives contour 2, while "ЗУ1" without brackets
  // and a parcel without contours both give 1.
  const TCodeCase cases[] = {
      {"a plan's parcel of a unified holding carries the holding's number",
       "<KPT><Parcel CadastralNumber=\"26:05:1:9\"><ParentCadastralNumbers><CadastralNumber>26:05:1:1"
       "</CadastralNumber></ParentCadastralNumbers>" + Ring(0, 0) + "</Parcel></KPT>",
       "//Parcel", "@CadastralNumber", 102, {"9|ЕЗ|учтен|26:05:1:1|учтен"}},
      {"an extract's holding of subtype 02 numbers contours by their cadastral numbers",
       "<extract_about_property_land><land_record><object><common_data><cad_number>26:05:1:10</cad_number>"
       "</common_data><subtype><code>02</code></subtype></object><contours_location><contours>"
       "<contour><cad_number>26:05:1:11</cad_number>" + ExtractRing(0, 0) + "</contour>"
       "<contour><cad_number>26:05:1:12</cad_number>" + ExtractRing(50, 0) + "</contour>"
       "</contours></contours_location></land_record></extract_about_property_land>",
       "//land_record", "object/common_data/cad_number", 501,
       {"10|ЕЗ|учтен|26:05:1:11|учтен", "10|ЕЗ|учтен|26:05:1:12|учтен"}},
      {"an extract's parcel without contours gives no row, and the user is told",
       "<extract_base_params_land><land_record><object><common_data><cad_number>26:05:1:13</cad_number>"
       "</common_data></object>" + ExtractRing(0, 0) + "</land_record></extract_base_params_land>",
       "//land_record", "object/common_data/cad_number", 401, {},
       "Участков не импортировано - 1: в файле у них нет контуров границ."},
      {"an extract's contours numbered by number_pp",
       "<extract_cadastral_plan_territory><land_record><object><common_data><cad_number>26:05:1:14</cad_number>"
       "</common_data></object><contours_location><contours><contour><number_pp>4</number_pp>" + ExtractRing(0, 0) +
       "</contour></contours></contours_location></land_record></extract_cadastral_plan_territory>",
       "//land_record", "object/common_data/cad_number", 601, {"14|ЗУ|учтен|4|учтен"}},
      {"a scheme's parcels are being formed; a contour's number stands in brackets",
       "<SchemaParcels><eDocument Version=\"01\"/><NewParcel Definition=\"ЗУ1\"><Contours>"
       "<Contour Definition=\"ЗУ1(2)\">" + UnderscoreRing(0, 0) + "</Contour><Contour Definition=\"ЗУ1\">" +
       UnderscoreRing(50, 0) + "</Contour></Contours></NewParcel><NewParcel Definition=\"ЗУ2\">" +
       UnderscoreRing(100, 0) + "</NewParcel></SchemaParcels>",
       "//NewParcel", "@Definition", 301, {"ЗУ1|ЗУ|образ|2|образ", "ЗУ1|ЗУ|образ|1|образ", "ЗУ2|ЗУ|образ|1|образ"}},
  };
  // Номер|Тип|Статус|Номер_контура|Тип_контура
  for (const TCodeCase& c : cases) {
    // All cases share the register layer; ExpectRows empties it before each one.
    ExpectRows(c, "ГКН_Участки", "Номер+\"|\"+Тип+\"|\"+Статус+\"|\"+Номер_контура+\"|\"+Тип_контура");
  }
}

// A current plan of territory lists parcels whose boundaries the register has not drawn: they give
// no row, and the box says how many were left out and why.
TEST_F(ParcelWriter, ParcelsOfACurrentPlanWithoutContoursAreCountedInABox) {
  // This sample is a fixture of the source tree, so LoadSample, which looks in the samples folder,
  // is not used.
  ASSERT_TRUE(doc.Load(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/loader/kpt_current.xml"));
  ASSERT_EQ(doc.DocumentCode, 601);
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//land_record", "object/common_data/cad_number"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Информация");
  EXPECT_EQ(boxes.Boxes()[0].text, "Участков не импортировано - 1: в файле у них нет контуров границ.");
  Texts numbers = Rows("ГКН_Участки", "Номер");
  // A parcel with several contours has several rows of the same number. std::unique joins only
  // neighbours, which suffices as a parcel's rows stand together, and erase then drops the
  // left-over tail.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  EXPECT_EQ(numbers, (Texts{"10", "12"})) << "the parcel without contours, 11, is the one left out";
}

// An older project layer: second names, other letter case, the category and use columns.
TEST_F(ParcelWriter, OlderLayerTakesSecondNamesInItsOwnSpellingAndLookedUpTexts) {
  // The names differ from the register layer's in wording and in letter case, so a match by exact
  // spelling would leave these columns empty.
  MakeTable("Участки", "НОМЕР_УЧАСТКА Char(40), тип_участка Char(10), Статус_Участка Char(10), Площадь_декл Float, "
                       "Погрешность Float, mt Float, Категория_земель Char(254), Вид_использования Char(254), "
                       "Местоположение Char(254), Обозначение Char(40)");
  // The region, category and use are given as codes, which the dictionary rows inserted by SetUp
  // turn into texts. The reference mark has spaces around it and quotes inside it.
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\" DateCreated=\"2012-3-5\"><Area><Area>600</Area>"
       "<Inaccuracy>9</Inaccuracy></Area><Location><Address><Region>26</Region><Street Name=\"Мира\" Type=\"ул\"/>"
       "</Address><Elaboration><ReferenceMark> дом \"Б\" </ReferenceMark></Elaboration></Location>"
       "<Category>003002000000</Category><Utilization Kind=\"141003000000\"/>" + Ring(0, 0) + "</Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"), "Участки");
  // Region 26 becomes "Ставропольский край", the street is written type first, and the mark is
  // trimmed and joined on with its quotes kept. The inaccuracy 9 goes to Погрешность, while mt
  // stays 0 although the ring's points carry 0.1.
  EXPECT_EQ(Rows("Участки", "НОМЕР_УЧАСТКА+\"|\"+тип_участка+\"|\"+Статус_Участка+\"|\"+Str$(Площадь_декл)+\"|\"+"
                            "Str$(Погрешность)+\"|\"+Str$(mt)+\"|\"+Категория_земель+\"|\"+Вид_использования+\"|\"+"
                            "Местоположение+\"|\"+Обозначение"),
            Texts{"7|ЗУ|учтен|600|9|0|Земли населенных пунктов|Для ЛПХ|Ставропольский край, ул Мира, дом \"Б\"|"});
}

TEST_F(ParcelWriter, TableWithoutMatchingColumnsGetsObjectsAlone) {
  // The only column has a name the writer does not know, so a row has to be inserted with nothing
  // but its object.
  MakeTable("Чужая", "Название Char(20)");
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\">" + Ring(0, 0) + "</Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"), "Чужая");
  EXPECT_EQ(Rows("Чужая", "Название+\"|\"+Str$(ObjectInfo(Obj, 1))"), Texts{"|7"});
}

TEST_F(ParcelWriter, PartsTakeTheirQuarterFromTheParcelOrFromAnEntryOfAHolding) {
  // The two encumbrances differ on purpose: the part gives a code that the dictionary resolves to
  // "Сервитут", the entry gives a name that is taken as it stands.
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\">" + Ring(0, 0) +
       "<SubParcels><SubParcel Number=\"1\"><Area><Area>25</Area><Inaccuracy>2</Inaccuracy></Area>"
       "<Encumbrance><Type>022001000000</Type></Encumbrance>" + Ring(1, 1) + "</SubParcel></SubParcels>"
       "<CompositionEZ><EntryParcel CadastralNumber=\"26:06:2:3\"><Encumbrance><Name>Охранная зона</Name>"
       "</Encumbrance>" + Ring(2, 2) + "</EntryParcel></CompositionEZ></Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  // The union of the two paths gives both kinds of element in document order, which is the order
  // of the rows below.
  Import(Parcels("//Parcel", "@CadastralNumber", ".//SubParcel | .//EntryParcel"));
  // The part numbered 1 takes quarter 26:05:1 from its parcel 26:05:1:7. The entry has a full
  // number of its own, 26:06:2:3, which splits into quarter 26:06:2 and number 3. It states no
  // area, so both of its figures read 0.
  EXPECT_EQ(Rows("ГКН_Участки_части", "Квартал+\"|\"+Номер+\"|\"+Тип+\"|\"+Статус+\"|\"+Номер_контура+\"|\"+"
                                      "Str$(Площадь)+\"|\"+Str$(Погрешность)+\"|\"+Ограничение+\"|\"+"
                                      "Str$(ObjectInfo(Obj, 1))"),
            (Texts{"26:05:1|1|ЧУ|учтен|1|25|2|Сервитут|7", "26:06:2|3|ЧУ|учтен|1|0|0|Охранная зона|7"}));
}

// Areas go into the insert statement as numbers: a text that is none is left out, so that a
// crafted file cannot add statements of its own.
TEST_F(ParcelWriter, AreasAreWrittenAsNumbersAndOtherTextsAreLeftOut) {
  // The line breaks matter, as a statement ends at a line's end: pasted in as text, this would
  // make three statements out of one.
  const std::string crafted = "1)\nDrop Table ГКН_Участки_части\nSelect (1";
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:1\"><Area><Area> 12.50 </Area></Area>" + Ring(0, 0) + "</Parcel>"
       "<Parcel CadastralNumber=\"26:05:1:2\"><Area><Area>" + crafted + "</Area></Area>" + Ring(20, 0) + "</Parcel>"
       "<Parcel CadastralNumber=\"26:05:1:3\"><Area><Area>1e3</Area></Area>" + Ring(40, 0) +
       "<SubParcels><SubParcel Number=\"1\"><Area><Area>" + crafted + "</Area><Inaccuracy>" + crafted +
       "</Inaccuracy></Area>" + Ring(41, 1) + "</SubParcel></SubParcels></Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber", ".//SubParcel"));
  // The text after << is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
  // " 12.50 " is read as 12.5 with its spaces ignored, and 1e3 is a valid number, 1000. The text
  // that is no number leaves the column unset, which reads as 0, and the parcel keeps its row.
  EXPECT_EQ(Rows("ГКН_Участки", "Номер+\"|\"+Str$(Площадь)"), (Texts{"1|12.5", "2|0", "3|1000"}));
  // An ASSERT, because the next line reads this table and would make no sense without it.
  ASSERT_NE(engine.FindTable("ГКН_Участки_части"), nullptr);
  EXPECT_EQ(Rows("ГКН_Участки_части", "Номер+\"|\"+Str$(Площадь)+\"|\"+Str$(Погрешность)"), (Texts{"1|0|0"}));
}

TEST_F(ParcelWriter, ProgressNamesEachParcelAndPartUnderTheQuarterAtItsTreeIndex) {
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\">" + Ring(0, 0) + "<SubParcel Number=\"1\">" + Ring(1, 1) +
       "</SubParcel></Parcel><Parcel CadastralNumber=\"26:05:1:8\">" + Ring(20, 0) + "</Parcel></KVZU>");
  import::TImportContext ctx = Context();
  Texts steps;
  // Each call is recorded as its text and position joined by "@", so the order, wording and index
  // are compared at once. The callback is set on a context built here, as Import makes one without
  // it.
  ctx.Progress = [&](const std::string& status, int position) { steps.push_back(status + "@" + std::to_string(position)); };
  zdtest::TMessageBoxRecorder boxes;
  import::ImportParcels(ctx, Tree(Parcels("//Parcel", "@CadastralNumber", "SubParcel")), "ГКН_Участки",
                        "ГКН_Участки_части", "", 0, false, true);
  // Parcel 7 has index 2, its part 3 and parcel 8 index 4, as Parcels numbers them. A part's line
  // is its parcel's line followed by a backslash and the part's number.
  EXPECT_EQ(steps, (Texts{"36:02:5600014\\ 26:05:1:7 @2", "36:02:5600014\\ 26:05:1:7 \\1@3",
                          "36:02:5600014\\ 26:05:1:8 @4"}));
}

// Pairs the button pressed in the question with the parcels that must then be in the table.
struct TSelectionCase {
  ui::TModalResult answer;
  Texts numbers;
};

TEST_F(ParcelWriter, SelectedParcelsAloneOnlyWhenTheUserSaysYes) {
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:1\">" + Ring(0, 0) + "</Parcel><Parcel CadastralNumber=\"26:05:1:2\">" +
       Ring(20, 0) + "</Parcel><Parcel CadastralNumber=\"26:05:1:3\">" + Ring(40, 0) + "</Parcel></KVZU>");
  for (const TSelectionCase& c : {TSelectionCase{ui::TModalResult::mrYes, {"1", "3"}},
                                  TSelectionCase{ui::TModalResult::mrNo, {"1", "2", "3"}}}) {
    // Both answers run against the same loaded file, so the rows of the first pass have to go
    // before the second.
    engine.Do("Delete From ГКН_Участки");
    import::TObjectNode group = Parcels("//Parcel", "@CadastralNumber");
    // The first and the third are selected, leaving a gap, so that taking the first two by count
    // would give a different result.
    group.Children[0].Selected = group.Children[2].Selected = true;
    // The recorder answers the question with this case's button; No imports all three parcels in
    // spite of the selection.
    zdtest::TMessageBoxRecorder boxes(c.answer);
    Import(group);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Информация");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Выбрано участков - 2. Выполнять импорт выделенных участков?\r\n\r\n"
              "Нажмите ДА для импорта только выбранных участков.\r\nНажмите НЕТ для импорта всех участков.");
    EXPECT_EQ(Rows("ГКН_Участки", "Номер"), c.numbers);
  }
}

TEST_F(ParcelWriter, DeleteEmptiesTheTargetsFirstAndEmptyHeaderLeavesThePoints) {
  // One old row in each table, so the removal can be seen in both.
  engine.Do("Insert Into ГКН_Участки (Номер) Values (\"старый\")");
  engine.Do("Insert Into ГКН_Участки_части (Номер) Values (\"старый\")");
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:1\">" + Ring(0, 0) + "</Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  import::TImportContext ctx = Context();
  // With number and date both empty the document column still gets its fixed parts, the word "от"
  // and the two dots of the date.
  ctx.HeaderNumber.clear();
  ctx.HeaderDate.clear();
  import::ImportParcels(ctx, Tree(Parcels("//Parcel", "@CadastralNumber")), "ГКН_Участки", "ГКН_Участки_части", "", 0,
                        true, true);
  EXPECT_EQ(Rows("ГКН_Участки", "Номер+\"|\"+Документ"), Texts{"1| от .."});
  // The file has no parts, so this table is empty only because the removal covers it as well.
  EXPECT_TRUE(Rows("ГКН_Участки_части", "Номер").empty());
}

// The declared area of a parcel of several contours stands on its first contour's row, as in
// regfeed's layer; so does the permitted use the layer keeps in "Вид_права".
TEST_F(ParcelWriter, AParcelOfSeveralContoursHasItsAreaOnTheFirstRowAndEveryRowItsLandUse) {
  // Shared by the plan's case below; the extract has the same two contours in its own elements.
  const std::string contours = "<Contours><Contour NumberRecord=\"1\">" + Ring(0, 0) +
                               "</Contour><Contour NumberRecord=\"2\">" + Ring(100, 0) + "</Contour></Contours>";
  const std::string extractContours = "<contours_location><contours><contour><number_pp>1</number_pp>" +
                                      ExtractRing(0, 0) + "</contour><contour><number_pp>2</number_pp>" +
                                      ExtractRing(100, 0) + "</contour></contours></contours_location>";
  // In the first case the ByDoc text wins over the code beside it. The parcel without ByDoc gets
  // the bare code 141003000000, not the "Для ЛПХ" the dictionary has for it. The area 1200 stands
  // on contour 1 and reads 0 on contour 2, so a sum over the rows counts the parcel once.
  const TCodeCase cases[] = {
      {"a plan's parcel", "<KPT><Parcel CadastralNumber=\"26:05:1:8\"><Area><Area>1200</Area></Area>"
       "<Utilization Utilization=\"141003000000\" ByDoc=\"для ЛПХ по документу\"/>" + contours +
       "</Parcel><Parcel CadastralNumber=\"26:05:1:9\"><Area><Area>300</Area></Area>"
       "<Utilization Utilization=\"141003000000\"/>" + Ring(200, 0) + "</Parcel></KPT>",
       "//Parcel", "@CadastralNumber", 102,
       {"8|1|1200|для ЛПХ по документу", "8|2|0|для ЛПХ по документу", "9|1|300|141003000000"}},
      {"an extract's parcel", "<extract_cadastral_plan_territory><land_record><object><common_data><cad_number>"
       "26:05:1:14</cad_number></common_data></object><params><area><value>500</value></area><permitted_use>"
       "<permitted_use_established><by_document>ИЖС</by_document></permitted_use_established></permitted_use>"
       "</params>" + extractContours + "</land_record></extract_cadastral_plan_territory>",
       "//land_record", "object/common_data/cad_number", 601, {"14|1|500|ИЖС", "14|2|0|ИЖС"}},
  };
  // Вид_права has to be in the table here, since the register layer of the fixture has no such
  // column.
  MakeTable("Слой", "Номер Char(40), Номер_контура Char(10), Площадь Float, Вид_права Char(254)");
  for (const TCodeCase& c : cases) ExpectRows(c, "Слой", "Номер+\"|\"+Номер_контура+\"|\"+Str$(Площадь)+\"|\"+Вид_права");
}

TEST_F(ParcelWriter, AddressIsCutBeforeTheReferenceMarkIsAppendedAndTheCutIsTold) {
  // Wide enough for the whole text, so that any cut seen here cannot come from the column.
  MakeTable("Широкая", "Местоположение Char(800)");
  // Counts letters, not bytes: this one takes two bytes in UTF-8, so a cut made by bytes would
  // give a different length.
  auto repeated = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "ж";
    return text;
  };
  const std::string note = repeated(300);
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\"><Location><Address><Note>" + note + "</Note></Address>"
       "<Elaboration><ReferenceMark>школа</ReferenceMark></Elaboration></Location>" + Ring(0, 0) +
       "</Parcel></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"), "Широкая");
  // The note of 300 letters is cut to 255 and ", школа" is added after that, 262 characters in
  // all. Cutting after the joining would have lost the mark.
  EXPECT_EQ(Rows("Широкая", "Местоположение"), Texts{repeated(255) + ", школа"});
  // The column would hold the whole note: the cut is the import's own, and it is told all the same.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "Адрес длиннее 255 знаков записан в столбец \"Местоположение\" таблицы Широкая обрезанным у объектов: "
            "26:05:1:7.");
}

// The register layer's location column holds 254 characters: a location with its reference mark
// that runs longer is cut there, and the box names the parcel.
TEST_F(ParcelWriter, ALocationTheLayersColumnCutsIsNamedInABox) {
  const std::string mark = "участок находится примерно в 120 м от ориентира по направлению на северо-восток "
                           "(бывшие земли колхоза, поле 4 - 1,2)";
  // The address alone is well under 255 characters, so the import's own cut of the address does
  // not come into play here.
  const std::string address = "край Ставропольский, р-н Труновский, п. Правоегорлыкский, ул. Юбилейная, дом 1, "
                              "квартира 1; земельный участок расположен в северо-восточной части кадастрового квартала";
  Load("<KVZU><Parcel CadastralNumber=\"26:05:1:7\"><Location><Address><Note>" + address + "</Note></Address>"
       "<Elaboration><ReferenceMark>" + mark + "</ReferenceMark></Elaboration></Location>" + Ring(0, 0) +
       "</Parcel><Parcel CadastralNumber=\"26:05:1:8\"><Location><Address><Note>ул. Юбилейная, дом 3</Note>"
       "</Address></Location>" + Ring(50, 0) + "</Parcel></KVZU>");
  const std::string place = address + ", " + mark;
  // Guards the test's own data: if someone shortens these texts, the column would no longer cut
  // them and the checks below would mean nothing.
  ASSERT_GT(text::Utf8Length(place), 254u);
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Информация");
  EXPECT_EQ(boxes.Boxes()[0].text, "Текст не поместился в столбец \"Местоположение\" таблицы ГКН_Участки (знаков - 254) "
                                   "и обрезан у объектов: 26:05:1:7.");
  // The expected cut is made by characters, as the column's width is counted. The second parcel's
  // short location comes through whole and is not named in the box.
  EXPECT_EQ(Rows("ГКН_Участки", "Местоположение"), (Texts{text::FirstChars(place, 254), "ул. Юбилейная, дом 3"}));
}

// A parcel of the register lying west of the bounds that its layer declares: the layer, saved and
// opened again, holds its square of 121 m2 and its corners to the centimetre, as the file gives them.
TEST_F(ParcelWriter, AParcelOutsideTheLayersBoundsKeepsItsAreaAndCorners) {
  // The path is kept because the table is opened again from it at the end.
  const std::string layer = folder / "Вне.TAB";
  // Made without MakeTable, whose fixed plane coordinate system would not give the narrow bounds
  // this test needs.
  engine.Do("Create Table Вне (Номер Char(40), Площадь Float) File \"" + layer + "\"");
  engine.Do("Create Map For Вне CoordSys Earth Projection 8, 9999, 3, 24.47, -130.89, -81.56, 0, 0, 0.13, -0.22, 0, "
            "\"m\", 41.748933333333, 0, 1, 1299908.678, -4512891.651 Bounds (1000000, -1000000) (2000000, 10000000)");
  // The ring is a square of 11 by 11, hence 121. Its Y values near 345000 become the map's x, well
  // below the 1000000 at which the layer's bounds begin.
  Load("<KVZU><Parcels><Parcel CadastralNumber=\"26:05:1:7\"><Area><Area>121</Area></Area>" +
       RingOf({{"537000.33", "345000.17"}, {"537011.33", "345000.17"}, {"537011.33", "345011.17"},
               {"537000.33", "345011.17"}, {"537000.33", "345000.17"}}) +
       "</Parcel></Parcels></KVZU>");
  zdtest::TMessageBoxRecorder boxes;
  Import(Parcels("//Parcel", "@CadastralNumber"), "Вне");
  EXPECT_TRUE(boxes.Boxes().empty());
  // The commit writes the new row to disk before the table is closed; reading after the reopening
  // then checks the stored file and not the values in memory.
  engine.Do("Commit Table Вне");
  engine.Do("Close Table Вне");
  engine.Do("Open Table \"" + layer + "\" As Вне");
  // The corners are compared without rounding, so a shift in any shown digit would fail. Nodes 1
  // and 3 are opposite corners of the square, and together they fix its place and its size.
  EXPECT_EQ(Rows("Вне", "Str$(Площадь)+\"|\"+Str$(Round(CartesianArea(Obj, \"sq m\"), 0.01))+\"|\"+"
                        "Str$(ObjectNodeX(Obj, 1, 1))+\" \"+Str$(ObjectNodeY(Obj, 1, 1))+\"|\"+"
                        "Str$(ObjectNodeX(Obj, 1, 3))+\" \"+Str$(ObjectNodeY(Obj, 1, 3))"),
            Texts{"121|121|345000.17 537000.33|345011.17 537011.33"});
}

}  // namespace
