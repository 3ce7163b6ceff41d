// The register layer writers of quarters, geodetic points, zones and buildings
// over the embedded GIS: target tables made by statements, the real plans of
// territory and small fixtures.
#include "import/layer_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/import_document.h"
#include "platform/db/db_fixture.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;
using import::TImportDocument;
using import::TImportTree;
using import::TLayerWriters;
using import::TObjectNode;
using import::TObjectNodes;
using import::TImportContext;
using Texts = std::vector<std::string>;

// The bounds hold the coordinates spelled out in these tests: map X, taken from the register's Y,
// goes up to 2200300.25, and map Y lies around 500000.
const char* const kCoordSys = "CoordSys NonEarth Units \"m\" Bounds (0, 0) (3000000, 3000000)";

// Gives the sample as text rather than as a parsed document, so that a test can cut or insert
// elements before it calls Load.
std::string Sample(const std::string& name) {
  return zdtest::ReadAll(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/" + name);
}

using TRing = std::vector<std::pair<int, int>>;

// The geometry of the current extract form: one element through the ordinates, shifted along x.
std::string EntitySpatial(const TRing& ring, int shift = 0) {
  // The ring is written exactly as given and is not closed here: a caller that wants a closed
  // contour repeats the first point, and one that leaves it out gets an open contour.
  std::string xml = "<entity_spatial><spatials_elements><spatial_element><ordinates>";
  for (const auto& [x, y] : ring) {
    // Small offsets are put on a base of register size: the point {0, 10} with shift 100 becomes x
    // 500100 and y 1300010.
    xml += "<ordinate><x>" + std::to_string(500000 + x + shift) + "</x><y>" + std::to_string(1300000 + y) +
           "</y></ordinate>";
  }
  return xml + "</ordinates></spatial_element></spatials_elements></entity_spatial>";
}

// A plan of territory in the current extract form with one zone of the given
// contours.
std::string ExtractZone(const Texts& numbers) {
  std::string contours;
  int shift = 0;
  for (const std::string& n : numbers) {
    // An empty number leaves the number_pp element out altogether, which is how a contour without
    // a number of its own is made.
    contours += "<contour>" + (n.empty() ? std::string() : "<number_pp>" + n + "</number_pp>") +
                EntitySpatial({{0, 0}, {0, 10}, {10, 10}, {0, 0}}, shift) + "</contour>";
    // The triangles are 10 wide along x, so a step of 100 keeps them apart: the second contour
    // starts at 500100, the third at 500200.
    shift += 100;
  }
  // The description and the name by document differ on purpose of telling which of the two name
  // columns received which text.
  return "<extract_cadastral_plan_territory><cadastral_blocks><cadastral_block>"
         "<zone_record>"
         "<b_object_zones_and_territories><description>Зона \"Х\"</description>"
         "<name_by_doc>Постановление</name_by_doc></"
         "b_object_zones_and_territories>"
         "<b_contours_location><contours>" +
         contours +
         "</contours></b_contours_location></zone_record></cadastral_block></"
         "cadastral_blocks>"
         "</extract_cadastral_plan_territory>";
}

// Carries a test from register text to table rows. Load parses the text into doc and starts a
// fresh tree, the test fills the tree's groups with Nodes, Table makes the target in the embedded
// engine, Writers builds the writers over doc and tree, and Rows reads the result back. Load has
// to come before Nodes and Writers, since both read doc, and before any group is filled, since it
// empties the tree. A new fixture object serves each test, but the cases of one test's loop share
// the engine and its tables.
class LayerWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    mi = std::make_unique<TMapInfo>(&automation, "/program/");
    // A fatal failure in SetUp keeps the test body from running, so the tests may use mi without
    // checking it.
    ASSERT_TRUE(mi->IsConnect);
  }

  // Loads the text and makes the tree of its quarter: the groups hold the
  // elements the paths find, captioned by the attribute or child named.
  void Load(const std::string& xml, const std::string& quarterPath = ".//*[local-name()=\"CadastralBlock\"]") {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves Load only, before
    // the tree is reset.
    ASSERT_TRUE(doc.LoadXML(xml));
    // Tests that loop over cases load several documents, and nodes of the previous one must not
    // stay in the groups.
    tree = {};
    // Takes the first match, so of several quarters the first in the file becomes the root.
    // Matching by local name ignores namespaces; extracts with lower-case elements need their own
    // path.
    tree.QuarterNode.Element = doc.XmlRoot.SelectSingleNode(quarterPath);
    // Without a quarter element the caption stays empty. The extract form made here has no
    // CadastralNumber attribute, so tests that check its quarter set the caption themselves after
    // Load.
    if (tree.QuarterNode.Element) tree.QuarterNode.Caption = tree.QuarterNode.Element.GetAttribute("CadastralNumber");
  }
  TObjectNodes Nodes(const std::string& path, const std::string& caption) {
    TObjectNodes nodes;
    const xml::TXmlNodeList found = doc.XmlRoot.SelectNodes(path);
    for (int i = 0; i < found.Length(); ++i) {
      const xml::TXmlNode e = found.Item(i);
      // The caption path is taken relative to the found element, so it may name an attribute
      // ("@CadastralNumber") or a child; when nothing matches, the caption is empty.
      const xml::TXmlNode c = e.SelectSingleNode(caption);
      // Nodes keep document order and are numbered from 1.
      nodes.push_back({c ? c.Text() : std::string(), e, false, i + 1, {}});
    }
    return nodes;
  }

  // Reads the document code, certificate number and date from doc at the moment of the call, so
  // the document must be loaded by then. The context is held by the fixture, which keeps it alive
  // after the return; the next call replaces it.
  TLayerWriters Writers() {
    context = std::make_unique<TImportContext>(TImportContext{*mi, doc.DocumentCode, spr.Connection(), folder.Path(),
                                                              doc.ReadCertNumber(), doc.ReadCertDate(), {}});
    // Collects the status texts in the order they are reported and drops the number passed with
    // them. The list is not cleared between calls, so front and back refer to the whole test.
    context->Progress = [this](const std::string& status, int) { statuses.push_back(status); };
    return TLayerWriters(*context, tree);
  }

  void Table(const std::string& name, const std::string& columns) {
    engine.Do("Create Table " + name + " (" + columns + ")");
    // The map makes the table able to hold graphic objects; without it there would be no Obj
    // column to write or read.
    engine.Do("Create Map For " + name + " " + kCoordSys);
  }

  // Every row of the table as the values of its columns joined by "|";
  // "Str$(Obj)" and the like wrap a column in a function of one argument.
  Texts Rows(const std::string& table, const Texts& columns) {
    Texts rows;
    // Deleted rows are passed over by the fetch.
    for (engine.Do("Fetch First From " + table); engine.Eval("EOT(" + table + ")") == "F";
         engine.Do("Fetch Next From " + table)) {
      std::string row;
      for (const std::string& column : columns) {
        // Searching for the last parenthesis puts the table name inside the innermost call:
        // "Str$(CentroidX(Obj))" for the table Пункты becomes "Str$(CentroidX(Пункты.Obj))".
        // Searching for the first one would put it before CentroidX.
        const size_t open = column.rfind('(');
        const std::string expression = open == std::string::npos
                                           ? table + "." + column
                                           : column.substr(0, open + 1) + table + "." + column.substr(open + 1);
        // The bar is added once the row has some text, so an empty value in the middle shows as
        // "||" and an empty last one as a closing "|".
        row += (row.empty() ? "" : "|") + engine.Eval(expression);
      }
      rows.push_back(row);
    }
    return rows;
  }

  zdtest::TTempFolder folder;
  // Declared before automation and mi, which are built on it: members are destroyed in reverse
  // order, so the engine goes last of the three.
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  // Reference tables for codes found in the documents. Only one building purpose is listed, so a
  // building with another code shows what is written when the lookup finds nothing.
  zdtest::TScratchDatabase spr{
      "CREATE TABLE dAssBuilding (ID VARCHAR(12) PRIMARY KEY, Content TEXT);"
      "INSERT INTO dAssBuilding VALUES ('204002000000', 'Жилой дом');"
      "CREATE TABLE dRegionSRF (ID VARCHAR(2) PRIMARY KEY, Content TEXT);"
      "INSERT INTO dRegionSRF VALUES ('26', 'Ставропольский край');"};
  std::unique_ptr<TMapInfo> mi;
  std::unique_ptr<TImportContext> context;
  TImportDocument doc;
  // Its nodes hold elements of doc, so it is filled anew after each Load.
  TImportTree tree;
  Texts statuses;
};

TEST_F(LayerWriters, QuarterOfAPlanOfTerritoryGivesItsRowsWithNumberAndDocument) {
  Load(Sample("kitangelov_kpt10_5.xml"));
  ASSERT_EQ(doc.DocumentCode, 102);
  Table("ГКН_Кварталы", "Квартал Char(40), Документ Char(100), Площадь Float");
  // A row from before the import: with the first flag true it must be gone afterwards, as the loop
  // below accepts only rows of the new quarter.
  engine.Do("Insert Into ГКН_Кварталы (Квартал) Values (\"старый\")");
  Writers().ImportQuarters("ГКН_Кварталы", true, false);

  const Texts rows = Rows("ГКН_Кварталы", {"Квартал", "Документ", "Str$(Obj)"});
  // The number of rows is left open, so an empty result has to be ruled out here; the loop alone
  // would pass on it.
  ASSERT_FALSE(rows.empty());
  for (const std::string& row : rows) {
    // Turns the certificate date from year-month-day into the day.month.year form the column
    // holds: "2015-07-29" would be expected as "29.07.2015". Both parts come from the document,
    // not from literals.
    EXPECT_EQ(row, "36:04:0103072|" + doc.ReadCertNumber() + " от " + doc.ReadCertDate().substr(8, 2) + "." +
                       doc.ReadCertDate().substr(5, 2) + "." + doc.ReadCertDate().substr(0, 4) + "|Region");
  }
  EXPECT_EQ(statuses.back(), "36:04:0103072");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LayerWriters, QuarterGoesToTheDesignationOfATableWithoutQuarterColumn) {
  Load(Sample("kitangelov_kpt10_5.xml"));
  Table("Кварталы", "обозначение Char(40)");
  Writers().ImportQuarters("Кварталы", false, false);
  for (const std::string& row : Rows("Кварталы", {"обозначение"})) EXPECT_EQ(row, "36:04:0103072");
  // The loop above checks nothing when there are no rows, so this makes sure that some were
  // written.
  EXPECT_FALSE(Rows("Кварталы", {"обозначение"}).empty());
}

TEST_F(LayerWriters, TableWithoutAnyMatchingColumnGetsTheObjectsAlone) {
  Load(Sample("kitangelov_kpt10_5.xml"));
  Table("Чужая", "Код Integer");
  Writers().ImportQuarters("Чужая", false, false);
  const Texts rows = Rows("Чужая", {"Код", "Str$(Obj)"});
  ASSERT_FALSE(rows.empty());
  // The integer column was never filled and reads as 0, while the object is still a region.
  for (const std::string& row : rows) EXPECT_EQ(row, "0|Region");
}

// Covers both ways of having nothing to draw: a quarter element without geometry, and no quarter
// element at all, where the tree's root node stays empty.
TEST_F(LayerWriters, QuarterWithoutSpatialDataOrElementWritesAndDeletesNothing) {
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"quarter without spatial data",
       "<KPT><CadastralBlocks><CadastralBlock CadastralNumber=\"1:2:3\"/>"
       "</CadastralBlocks></KPT>"},
      {"file without a quarter element", "<KVZU><Parcels/></KVZU>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Table("ГКН_Кварталы", "Квартал Char(40), Документ Char(100)");
    engine.Do("Insert Into ГКН_Кварталы (Квартал) Values (\"старый\")");
    Load(c.xml);
    // The first flag asks for the old rows to be replaced, yet "старый" must survive: nothing is
    // deleted when there is nothing to put in its place.
    Writers().ImportQuarters("ГКН_Кварталы", true, false);
    EXPECT_EQ(Rows("ГКН_Кварталы", {"Квартал"}), Texts{"старый"});
    // The next case creates a table of the same name in the same engine.
    engine.Do("Drop Table ГКН_Кварталы");
  }
}

// The two column lists name matching columns in the same order, so one expected row serves both
// tables. In the second naming the point's number goes to ТИП_ЗНАКА.
TEST_F(LayerWriters, GeodeticPointTakesTheRegisterEastingAsMapXInEitherTableNaming) {
  const std::string sample = Sample("rrstudio_doc9359401.xml");
  const struct {
    const char* table;
    const char* schema;
    Texts columns;
  } cases[] = {
      {"ГКН_Пункты_ОМС",
       "Квартал Char(20), Тип Char(10), Номер Char(20), Название Char(254), "
       "Класс Char(254), Xгео Float, Yгео Float",
       {"Квартал", "Тип", "Номер", "Класс", "Str$(Xгео)", "Str$(Yгео)"}},
      {"Пункты",
       "квартал Char(20), тип Char(10), ТИП_ЗНАКА Char(20), Наименование_знака "
       "Char(254), Класс_сети Char(254), "
       "x Float, y Float",
       {"квартал", "тип", "ТИП_ЗНАКА", "Класс_сети", "Str$(x)", "Str$(y)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    Load(sample);
    // Filled after Load, which has just emptied the tree for this case.
    tree.OmsNode.Children = Nodes(".//*[local-name()=\"OMSPoint\"]", "*[local-name()=\"PNmb\"]");
    Table(c.table, c.schema);
    Writers().ImportOmsPoints(c.table, false);
    EXPECT_EQ(Rows(c.table, c.columns), Texts{"26:05:060402|ГССН|82346|Класс ОМС – \"; Система координат "
                                              "- МСК-26 от СК-95, зона 1|"
                                              "1345722.02|537853.87"});
    // The object must lie where the columns say: map X is the register's Y (1345722.02) and map Y
    // its X (537853.87).
    EXPECT_EQ(Rows(c.table, {"Str$(CentroidX(Obj))", "Str$(CentroidY(Obj))"}), Texts{"1345722.02|537853.87"});
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LayerWriters, GeodeticPointWithoutBothOrdinatesIsLeftOut) {
  std::string sample = Sample("rrstudio_doc9359401.xml");
  const std::string ordY = "<OrdY>1345722.02</OrdY>";
  // Takes one ordinate from the sample's own point. If the sample no longer held this text, find
  // would give npos and replace would throw, so the test could not pass unnoticed.
  sample.replace(sample.find(ordY), ordY.size(), "");
  // 11 is the length of "<OMSPoints>", which the replacement repeats before adding a complete
  // point ahead of the incomplete one. Only this point, number 2, is expected in the table.
  sample.replace(sample.find("<OMSPoints>"), 11,
                 "<OMSPoints><OMSPoint><PNmb>2</PNmb><OrdX>500100.5</"
                 "OrdX><OrdY>2200300.25</OrdY></OMSPoint>");
  Load(sample);
  tree.OmsNode.Children = Nodes(".//*[local-name()=\"OMSPoint\"]", "*[local-name()=\"PNmb\"]");
  Table("ГКН_Пункты_ОМС", "Номер Char(20), Xгео Float, Yгео Float");
  Writers().ImportOmsPoints("ГКН_Пункты_ОМС", false);
  EXPECT_EQ(Rows("ГКН_Пункты_ОМС", {"Номер", "Str$(Xгео)", "Str$(Yгео)"}), Texts{"2|2200300.25|500100.5"});
}

// Of a plan of several quarters, each object is written with the quarter that holds it in the
// file; one that none holds, with the root's quarter, the first.
TEST_F(LayerWriters, AnObjectTakesTheQuarterThatHoldsItOrElseTheRootsOne) {
  std::string sample = Sample("rrstudio_doc9359401.xml");
  const auto point = [](const std::string& number) {
    return "<OMSPoint><PNmb>" + number + "</PNmb><OrdX>500100.5</OrdX><OrdY>2200300.25</OrdY></OMSPoint>";
  };
  // Replaces the closing tag, 18 characters long, with a quarter holding the point "второй", a
  // quarter without points, the closing tag again, and the point "ничей" outside any quarter.
  sample.replace(sample.find("</CadastralBlocks>"), 18,
                 "<CadastralBlock CadastralNumber=\"26:05:060403\"><OMSPoints>" + point("второй") +
                     "</OMSPoints></CadastralBlock><CadastralBlock CadastralNumber=\"26:05:060404\"/>"
                     "</CadastralBlocks><OMSPoints>" + point("ничей") + "</OMSPoints>");
  Load(sample);
  // Skips the first quarter, which Load has already made the root of the tree.
  for (const TObjectNode& quarter : Nodes(".//*[local-name()=\"CadastralBlock\"][position() > 1]", "@CadastralNumber")) {
    tree.OtherQuarters.push_back(quarter);
  }
  // The quarter without points counts too, so both added quarters are in the tree.
  ASSERT_EQ(tree.OtherQuarters.size(), 2u);
  tree.OmsNode.Children = Nodes(".//*[local-name()=\"OMSPoint\"]", "*[local-name()=\"PNmb\"]");
  Table("ГКН_Пункты_ОМС", "Квартал Char(20), Номер Char(20)");
  Writers().ImportOmsPoints("ГКН_Пункты_ОМС", false);
  EXPECT_EQ(Rows("ГКН_Пункты_ОМС", {"Номер", "Квартал"}),
            (Texts{"82346|26:05:060402", "второй|26:05:060403", "ничей|26:05:060402"}));
}

TEST_F(LayerWriters, ZonesOfAPlanOfTerritoryAreTheirOwnSpatialElements) {
  Load(Sample("kitangelov_kpt10_9.xml"));
  tree.ZonesNode.Children = Nodes(".//*[local-name()=\"Zone\"]", "*[local-name()=\"AccountNumber\"]");
  ASSERT_EQ(tree.ZonesNode.Children.size(), 2u);
  Table("Зоны",
        "Квартал Char(20), Учетный_номер Char(40), Номер_контура "
        "Char(10), Наименование Char(254), "
        "Наименование_док Char(254)");
  Writers().ImportZones("Зоны", false, false);

  // In this layout the description is expected in both name columns, and the contour number is 1.
  Texts expected;
  for (const TObjectNode& zone : tree.ZonesNode.Children) {
    const std::string description = zone.Element.SelectSingleNode("*[local-name()=\"Description\"]").Text();
    expected.push_back("36:04:2315014|" + zone.Caption + "|1|" + description + "|" + description);
  }
  Texts rows = Rows("Зоны", {"Квартал", "Учетный_номер", "Номер_контура", "Наименование", "Наименование_док"});
  // A zone may give several equal rows; unique joins neighbouring ones, so each zone counts once
  // while the order of the zones is still compared.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  EXPECT_EQ(rows, expected);
  // The first status joins the quarter's number and the zone's caption with a single backslash.
  EXPECT_EQ(statuses.front(), "36:04:2315014\\" + tree.ZonesNode.Children.front().Caption);
}

// A contour's own number wins, and one without a number takes its position in the list: "7", "",
// "" gives 7, 2, 3 and not 7, 8, 9. Gaps in given numbers stay, as in 1, 2, 4.
TEST_F(LayerWriters, ExtractZoneContoursAreNumberedByTheirNumberOrInOrder) {
  const struct {
    Texts numbers;
    Texts expected;
  } cases[] = {
      {{"1", "2", "4"}, {"1", "2", "4"}},
      {{"", "", ""}, {"1", "2", "3"}},
      {{"7", "", ""}, {"7", "2", "3"}},
  };
  for (const auto& c : cases) {
    Load(ExtractZone(c.numbers), "//cadastral_block");
    ASSERT_EQ(doc.DocumentCode, 601);
    // The spaces around the number must not reach the table: the expected rows hold it trimmed.
    tree.QuarterNode.Caption = " 50:01:0000001 ";
    tree.ZonesNode.Children = Nodes("//zone_record", "b_object_zones_and_territories/description");
    Table("Зоны",
          "Квартал Char(20), Номер_контура Char(10), Наименование "
          "Char(254), Наименование_док Char(254)");
    Writers().ImportZones("Зоны", true, false);
    Texts expected;
    for (const std::string& n : c.expected)
      expected.push_back("50:01:0000001|" + n + "|Зона \"Х\"|Постановление|Region");
    EXPECT_EQ(Rows("Зоны", {"Квартал", "Номер_контура", "Наименование", "Наименование_док", "Str$(Obj)"}), expected);
    engine.Do("Drop Table Зоны");
  }
}

TEST_F(LayerWriters, CoastlineTableWithoutNameAndBoundariesOfOlderFiles) {
  Load(Sample("kitangelov_kpt10_9.xml"));
  tree.BoundsNode.Children = Nodes(".//*[local-name()=\"Bound\"]", "*[local-name()=\"AccountNumber\"]");
  // Zone elements of the sample are put in the coastline group; the check is only that rows come
  // into a table that has no name column.
  tree.CoastlinesNode.Children = Nodes(".//*[local-name()=\"Zone\"]", "*[local-name()=\"AccountNumber\"]");
  Table("ГКН_Границы", "Квартал Char(20), Учетный_номер Char(40), Наименование Char(254)");
  Table("Берега", "Учетный_номер Char(40)");
  Writers().ImportBoundaries("ГКН_Границы", false, false);
  Writers().ImportCoastlines("Берега", false, false);

  const std::string description =
      tree.BoundsNode.Children.front().Element.SelectSingleNode("*[local-name()=\"Description\"]").Text();
  const Texts bounds = Rows("ГКН_Границы", {"Квартал", "Учетный_номер", "Наименование"});
  ASSERT_FALSE(bounds.empty());
  // Each row is compared with the first boundary, so the test relies on the sample giving rows of
  // that one alone.
  for (const std::string& row : bounds)
    EXPECT_EQ(row, "36:04:2315014|" + tree.BoundsNode.Children.front().Caption + "|" + description);
  EXPECT_FALSE(Rows("Берега", {"Учетный_номер"}).empty());
}

TEST_F(LayerWriters, BuildingsWithoutElementsGiveOneRowWithTheirValues) {
  Load(Sample("rrstudio_doc9359401.xml"));
  tree.BuildingsNode.Children = Nodes(".//*[local-name()=\"Building\"]", "@CadastralNumber");
  // Keeps the first two buildings, the ones whose rows are spelled out below.
  tree.BuildingsNode.Children.resize(2);
  // Changes the element inside doc to a purpose code that dAssBuilding lacks, so the second row is
  // expected to hold the code itself where the first has "Жилой дом".
  tree.BuildingsNode.Children[1].Element.SelectSingleNode("*[local-name()=\"AssignationBuilding\"]").SetText("204099000000");
  Table("ГКН_Объекты_КС",
        "Квартал Char(20), Тип Char(4), Номер Char(40), Номер_контура "
        "Char(10), Назначение Char(254), Радиус Float, "
        "Площадь Float, Местоположение Char(254), Стоимость Char(20), "
        "Обозначение Char(60)");
  Writers().ImportBuildings("ГКН_Объекты_КС", false, false);
  // With no element there is no contour number, the designation is the bare cadastral number, the
  // radius is 0, and the empty object leaves the bar at the end of each row.
  EXPECT_EQ(Rows("ГКН_Объекты_КС", {"Квартал", "Тип", "Номер", "Номер_контура", "Обозначение", "Назначение",
                                    "Str$(Радиус)", "Str$(Площадь)", "Местоположение", "Стоимость", "Str$(Obj)"}),
            (Texts{"26:05:060402|ЗД|26:05:060402:136||26:05:060402:136|Жилой дом|0|40.4|"
                   "Ставропольский край, Труновский р-н, п Правоегорлыкский, ул Юбилейная, д 7|273401.02|",
                   "26:05:060402|ЗД|26:05:060402:137||26:05:060402:137|204099000000|0|60.6|"
                   "Ставропольский (край), Труновский (р-н), Кирова (п.), Правоегорлыкский (п.), Юбилейная (ул.), "
                   "17|98407.23|"}));
}

// The register's files keep a building's purpose, address and cost under its object element, files
// of the older layout beside it: the building's row holds them either way, as regfeed stores them.
TEST_F(LayerWriters, ABuildingsTextsAreReadUnderItsObjectOrBesideIt) {
  Load(zdtest::ReadAll(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt_current_buildings.xml"), "//cadastral_block");
  ASSERT_EQ(doc.DocumentCode, 601);
  tree.BuildingsNode.Children = Nodes("//build_record", "object/common_data/cad_number");
  ASSERT_EQ(tree.BuildingsNode.Children.size(), 2u);
  Table("ГКН_Объекты_КС", "Номер Char(40), Назначение Char(254), Местоположение Char(254), Стоимость Char(20)");
  Writers().ImportBuildings("ГКН_Объекты_КС", false, false);
  EXPECT_EQ(Rows("ГКН_Объекты_КС", {"Номер", "Назначение", "Местоположение", "Стоимость"}),
            (Texts{"36:04:0103072:50|Жилой дом|г. Борисоглебск, ул. Садовая, д. 1|1200.5",
                   "36:04:0103072:51|Гараж|г. Борисоглебск, ул. Садовая, д. 3|900.25"}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LayerWriters, ConstructionElementsAreObjectsNumberedByTheElement) {
  Load(Sample("kitangelov_kpt10_9.xml"));
  tree.ConstructionsNode.Children = Nodes(".//*[local-name()=\"Construction\"]", "@CadastralNumber");
  Table("ГКН_Объекты_КС",
        "Квартал Char(20), Тип Char(4), Номер Char(40), Номер_контура "
        "Char(20), Обозначение Char(80), "
        "Назначение Char(254), Радиус Float");
  // Here the contour is named by the element, "1 (Внешний)", and the designation adds it in
  // parentheses to the number: "36:04:0000000:4815" becomes "36:04:0000000:4815(1 (Внешний))".
  Writers().ImportBuildings("ГКН_Объекты_КС", true, false);
  const Texts rows = Rows("ГКН_Объекты_КС",
                          {"Квартал", "Тип", "Номер", "Номер_контура", "Обозначение", "Назначение", "Str$(Радиус)"});
  ASSERT_FALSE(rows.empty());
  // The construction lies in another quarter than the plan's: its own number says which.
  EXPECT_EQ(rows.front(),
            "36:04:0000000|СО|36:04:0000000:4815|1 (Внешний)|36:04:0000000:4815(1 "
            "(Внешний))|7.8. сооружения связи|0");
  // Only the presence of an object is required; its kind is left open.
  EXPECT_NE(Rows("ГКН_Объекты_КС", {"Str$(Obj)"}).front(), "");
}

TEST_F(LayerWriters, AZoneWhoseGeometryFailsIsReportedAndStillGivesItsRow) {
  std::string xml = ExtractZone({"3"});
  const std::string x = "<x>500000</x>";
  ASSERT_NE(xml.find(x), std::string::npos);
  // The decimal comma makes this ordinate unreadable as a number. Only the first occurrence is
  // changed, so the ring's closing point keeps 500000.
  xml.replace(xml.find(x), x.size(), "<x>1,5</x>");
  Load(xml, "//cadastral_block");
  tree.QuarterNode.Caption = "50:01:0000001";
  tree.ZonesNode.Children = Nodes("//zone_record", "b_object_zones_and_territories/description");
  Table("Зоны", "Квартал Char(20), Номер_контура Char(10)");
  Writers().ImportZones("Зоны", false, false);
  // Must be fatal, since back() on an empty list is undefined.
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes().back().text, "Ошибка в графическом объекте охранной зоны - Зона \"Х\"");
  EXPECT_EQ(boxes.Boxes().back().caption, "Ошибка");
  // The row keeps the contour's own number, 3, although its geometry could not be built.
  EXPECT_EQ(Rows("Зоны", {"Квартал", "Номер_контура"}), Texts{"50:01:0000001|3"});
}

// The quarter, the boundaries and the zones are areas: a ring of theirs that is open, too short or
// crossing itself is named in a box, as a parcel's is, and the object still comes in; a coastline is
// a line and may well be open.
TEST_F(LayerWriters, AreaRingsOfQuartersAndZonesThatAreNoSoundRegionAreNamed) {
  const struct {
    const char* name;
    // Each ring has one fault alone. The ring of two points is closed and merely repeats its
    // second point, and in the crossing one the sides {0, 10}-{10, 0} and {10, 10}-{0, 0} meet at
    // {5, 5}.
    TRing ring;
    const char* fault;  // empty: no box
  } cases[] = {
      {"a sound ring", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, ""},
      {"an open ring", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "контур не замкнут"},
      {"a ring of two points", {{0, 0}, {0, 10}, {0, 10}, {0, 0}}, "в контуре меньше трех точек"},
      {"a ring crossing itself", {{0, 0}, {0, 10}, {10, 0}, {10, 10}, {0, 0}}, "контур пересекает сам себя"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string contours =
        "<b_contours_location><contours><contour>" + EntitySpatial(c.ring) + "</contour></contours></b_contours_location>";
    Load("<extract_cadastral_plan_territory><cadastral_blocks><cadastral_block><spatial_data>" +
             EntitySpatial(c.ring) +
             "</spatial_data><zone_record><b_object_zones_and_territories><description>Зона</description>"
             "</b_object_zones_and_territories>" + contours +
             "</zone_record><bound_record><b_object_municipal_boundary><description>Граница</description>"
             "</b_object_municipal_boundary>" + contours +
             "</bound_record><coastline_record><b_object_coastline><water><water_object_name>Река"
             "</water_object_name></water></b_object_coastline>" + contours +
             "</coastline_record></cadastral_block></cadastral_blocks></extract_cadastral_plan_territory>",
         "//cadastral_block");
    tree.QuarterNode.Caption = "50:01:0000001";
    tree.ZonesNode.Children = Nodes("//zone_record", "b_object_zones_and_territories/description");
    tree.BoundsNode.Children = Nodes("//bound_record", "b_object_municipal_boundary/description");
    tree.CoastlinesNode.Children = Nodes("//coastline_record", "b_object_coastline/water/water_object_name");
    const Texts tables = {"Кварталы", "Границы", "Зоны", "Берега"};
    for (const std::string& table : tables) Table(table, "Квартал Char(20)");
    // Made inside the loop, so the boxes compared below are those of this case only.
    const zdtest::TMessageBoxRecorder caseBoxes;
    // The order of the calls is the order of the expected texts: quarter, boundary, zone. The
    // coastline comes last and must add none.
    Writers().ImportQuarters("Кварталы", false, false);
    Writers().ImportBoundaries("Границы", false, false);
    Writers().ImportZones("Зоны", false, false);
    Writers().ImportCoastlines("Берега", false, false);

    Texts expected;
    // The fault is a C string, so its first character tells whether it is empty.
    if (*c.fault) {
      for (const char* what : {"квартала 50:01:0000001", "территориальной зоны Граница", "охранной зоны Зона"}) {
        expected.push_back(std::string("Неверный контур ") + what + ": " + c.fault + ".");
      }
    }
    Texts shown;
    for (const auto& box : caseBoxes.Boxes()) shown.push_back(box.text);
    // Comparing the whole list also shows that the coastline, drawn with the same faulty ring,
    // brought no box.
    EXPECT_EQ(shown, expected);
    for (const std::string& table : tables) {
      // Each table gets exactly one row, the coastline's included, whatever is wrong with the
      // ring.
      EXPECT_EQ(Rows(table, {"Квартал"}), Texts{"50:01:0000001"}) << table;
      engine.Do("Drop Table " + table);
    }
  }
}

}  // namespace
