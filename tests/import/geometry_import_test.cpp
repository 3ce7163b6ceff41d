// Register geometry through the MIF scratch pair into the embedded GIS: the objects made from the
// spatial elements, the rounding of the interchange file, and the vertices added to a point table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "engine_rows.h"
#include "import/geometry_import.h"
#include "import/import_document.h"
#include "import/register_names.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk;
using import::TGeometryImport;
using import::TImportDocument;
using import::TStrList;
using Texts = std::vector<std::string>;

// Drives TGeometryImport against a real embedded engine and checks what it leaves there. XML text
// is parsed into doc, its parcel node goes to ImportGeometry, and the resulting statements pass
// through TMapInfo, TMifSnoop and TAutomation to the engine. The tests then question that same
// engine directly: vars holds the names of the engine variables with the new objects, and Column
// reads the point table's rows. Within one test the engine's tables, counter and mt carry over
// from one import to the next, while vars is emptied by each call of Import. A point table has to
// be made before the import that names it.
const char* const kCoordSys = "CoordSys NonEarth Units \"m\" Bounds (-100000, -100000) (2000000, 2000000)";
const char* const kSymbol = "Symbol (34,255,12)";
const char* const kPen = "Pen (2,2,255)";
const char* const kBrush = "Brush (2,16777215,16777215)";

// Coordinates are text, not numbers, so that a case can fix the exact spelling the import reads,
// such as "40.00", "+537841.740" or the unreadable "1,5".
struct TVertex {
  const char* x;
  const char* y;
  // Pasted into the Ordinate tag as it stands, so it has to be ready XML with its own quotes. The
  // default lets most vertices be written as a plain pair.
  const char* attributes = "";
};

// A spatial element of the CamelCase family, one unit per vertex numbered from 1.
std::string Element(const std::vector<TVertex>& vertices) {
  std::string xml = "<SpatialElement>";
  int n = 0;
  for (const TVertex& v : vertices) {
    xml += "<SpelementUnit SuNmb=\"" + std::to_string(++n) + "\"><Ordinate X=\"" + v.x + "\" Y=\"" + v.y + "\" " +
           v.attributes + "/></SpelementUnit>";
  }
  return xml + "</SpatialElement>";
}

// Puts all elements under one EntitySpatial in the order given, which is also the order the tests
// expect of the objects in vars.
std::string Parcel(const std::vector<std::string>& elements) {
  std::string xml = "<KVZU><Parcel><EntitySpatial>";
  for (const std::string& e : elements) xml += e;
  return xml + "</EntitySpatial></Parcel></KVZU>";
}

// Each of the three shapes repeats its first vertex at the end, which is what makes it a ring.
// kHole (20 to 40) lies inside kSquare (0 to 100), and kIsland (200 to 250) lies outside both.
const std::vector<TVertex> kSquare = {{"0", "0"}, {"0", "100"}, {"100", "100"}, {"100", "0"}, {"0", "0"}};
const std::vector<TVertex> kHole = {{"20", "20"}, {"20", "40"}, {"40", "40"}, {"40", "20"}, {"20", "20"}};
const std::vector<TVertex> kIsland = {{"200", "200"}, {"200", "250"}, {"250", "250"}, {"200", "200"}};

// Hands every call on to the embedded GIS, keeping the scratch pair as it stood when the GIS
// was asked to import it.
class TMifSnoop : public ZdGisAutomation {
 public:
  // ZdGisAutomation is called through a table of functions, not through C++ virtuals, so the
  // constructor has to set vtbl before the object is handed out. The folder is joined to "tmp.mif"
  // by plain concatenation and must therefore end with a separator.
  TMifSnoop(ZdGisAutomation& inner, std::string folder) : inner_(inner), folder_(std::move(folder)) { vtbl = &kVtbl; }
  std::string mif, mid;

 private:
  // The downcast holds because kVtbl is private and is set only by this class's constructor, so a
  // call that arrives through it has a TMifSnoop as self.
  static TMifSnoop& Self(ZdGisAutomation* self) { return *static_cast<TMifSnoop*>(self); }
  static int Do(ZdGisAutomation* self, const char* statement, char** error) {
    TMifSnoop& s = Self(self);
    // rfind with position 0 is a test for the prefix "Import ". The pair is read before the
    // statement is passed on, because the importer removes it before ImportGeometry returns. A
    // later import overwrites both texts.
    if (std::string(statement).rfind("Import ", 0) == 0) {
      s.mif = zdtest::ReadAll(s.folder_ + "tmp.mif");
      s.mid = zdtest::ReadAll(s.folder_ + "tmp.mid");
    }
    // The result and the error text are the inner object's own and go back unchanged, which is why
    // FreeText below also has to go to the inner object.
    return s.inner_.vtbl->Do(&s.inner_, statement, error);
  }
  static int Eval(ZdGisAutomation* self, const char* expression, char** value, char** error) {
    return Self(self).inner_.vtbl->Eval(&Self(self).inner_, expression, value, error);
  }
  static int SetCallBack(ZdGisAutomation* self, void* callback, char** error) {
    return Self(self).inner_.vtbl->SetCallBack(&Self(self).inner_, callback, error);
  }
  // Texts returned by Do and Eval were made by the inner automation, so they are given back to the
  // same one.
  static void FreeText(ZdGisAutomation* self, char* text) { Self(self).inner_.vtbl->FreeText(&Self(self).inner_, text); }
  // The entries are matched by position, so their order has to follow the fields of
  // ZdGisAutomationVtbl, version first.
  static constexpr ZdGisAutomationVtbl kVtbl{ZD_GIS_AUTOMATION_VERSION, Do, Eval, SetCallBack, FreeText};

  // Held by reference: the inner automation must outlive the snoop. The fixture sees to this by
  // declaring automation before snoop.
  ZdGisAutomation& inner_;
  std::string folder_;
};

class GeometryImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // Built on the snoop and not on automation, so that every statement of the import can be
    // observed. If the connection check fails, the test body is not run.
    mi = std::make_unique<TMapInfo>(&snoop, "/program/");
    ASSERT_TRUE(mi->IsConnect);
  }

  // Imports the first parcel of `xml`; the objects' variables go to `vars`.
  uint8_t Import(const std::string& xml, const std::string& pointTable = "", int numbering = 0, bool swap = false) {
    // EXPECT and not ASSERT, since the ASSERT macros return without a value and this method has to
    // return the import's result.
    EXPECT_TRUE(doc.LoadXML(xml));
    // A new importer for each call, made after LoadXML because it takes the code of the document
    // just loaded. What passes from call to call does so through counter and mt.
    TGeometryImport geometry(*mi, folder.Path(), doc.DocumentCode);
    const xml::TXmlNode parcel = doc.XmlRoot.SelectSingleNode(".//*[local-name()=\"Parcel\"]");
    vars.clear();
    // The false before swap is right for a parcel node. The test that hands over a single spatial
    // element calls ImportGeometry itself and gives true there.
    return geometry.ImportGeometry(parcel, kCoordSys, vars, kSymbol, kPen, kBrush, pointTable, counter, mt, numbering,
                                   false, swap);
  }

  // Each entry of vars is the name of an engine variable. Str$ of an object gives its kind, so the
  // result reads like {"Point", "Region"}, in the order of vars.
  Texts Kinds() {
    Texts kinds;
    for (const std::string& v : vars) kinds.push_back(engine.Eval("Str$(" + v + ")"));
    return kinds;
  }

  // The values of an expression over every row of a table.
  Texts Column(const std::string& table, const std::string& expression) {
    return zdtest::ColumnValues(engine, table, expression);
  }

  // Create Map makes the table able to hold objects, in the same coordinate system that the tests
  // pass to the import.
  void MakePointTable(const std::string& columns) {
    engine.Do("Create Table Точки (" + columns + ")");
    engine.Do(std::string("Create Map For Точки ") + kCoordSys);
  }

  // Both spellings of the table file are looked for, as file names may be case-sensitive.
  bool ScratchLeft() const {
    return std::filesystem::exists(folder / "tmp.mif") || std::filesystem::exists(folder / "tmp.mid") ||
           std::filesystem::exists(folder / "tmp_mif.tab") || std::filesystem::exists(folder / "tmp_mif.TAB");
  }

  // The order of the members matters: automation refers to engine, and snoop to automation and to
  // the folder's path. Destruction runs backwards, so mi goes before the snoop it was built on,
  // and the folder goes last.
  zdtest::TTempFolder folder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  TMifSnoop snoop{automation, folder.Path()};
  zdtest::TMessageBoxRecorder boxes;
  std::unique_ptr<TMapInfo> mi;
  TImportDocument doc;
  TStrList vars;
  // The last number given by through numbering: with 5 here the next new point gets "6". The
  // import writes the new value back.
  int32_t counter = 0;
  double mt = 0;
};

// Compares the pair byte for byte. A region lists its ring count, then each ring's vertex count
// and vertices, with the styles once at the end. The MID text has one "0" line per object, so two
// rings in one region give one line, and a point with a line gives two.
TEST_F(GeometryImport, TheInterchangeFileHoldsTheHeaderTheObjectsAndTheirStyles) {
  const std::string header = std::string("Version 300\r\nCharset \"WindowsCyrillic\"\r\nDelimiter \",\"\r\n") + kCoordSys +
                             "\r\nColumns 1\r\nID Integer\r\nData\r\n";
  // 10.005 has to come out as 10.01 and 30.1 as 30.10: two decimals, with the half going up.
  const std::vector<TVertex> ring = {{"10.005", "0"}, {"10.005", "30.1"}, {"40", "30.1"}, {"10.005", "0"}};
  const struct {
    const char* name;
    std::vector<std::string> elements;
    bool swap;
    std::string body;
    std::string mid;
  } cases[] = {
      {"one region of two rings, coordinates with two decimals",
       {Element(ring), Element({{"12", "1"}, {"12", "2"}, {"13", "2"}, {"12", "1"}})}, false,
       "Region 2\r\n4\r\n10.01 0.00\r\n10.01 30.10\r\n40.00 30.10\r\n10.01 0.00\r\n"
       "4\r\n12.00 1.00\r\n12.00 2.00\r\n13.00 2.00\r\n12.00 1.00\r\n"
       "Pen (2,2,255)\r\nBrush (2,16777215,16777215)\r\n",
       "0\r\n"},
      {"a point and a line apart, the register's Y first",
       {Element({{"50.5", "7"}}), Element({{"0", "1"}, {"2", "3"}, {"4", "5"}})}, true,
       "Point 7.00 50.50\r\nSymbol (34,255,12)\r\nPline Multiple 1\r\n3\r\n1.00 0.00\r\n3.00 2.00\r\n5.00 4.00\r\n"
       "Pen (2,2,255)\r\n",
       "0\r\n0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT, because after a failed import the snoop could still hold the texts of the case
    // before.
    ASSERT_EQ(Import(Parcel(c.elements), "", 0, c.swap), import::grImported);
    EXPECT_EQ(snoop.mif, header + c.body);
    EXPECT_EQ(snoop.mid, c.mid);
  }
}

// Closed rings alone merge into one region and open lines alone into one polyline, while a mixture
// keeps its elements apart. The ends 100 and 100.001 would both be written as 100.00, yet a
// polyline is expected: closing is judged by the values read, before rounding.
TEST_F(GeometryImport, ElementsBecomeOneObjectOrSeparateObjectsByTheirKinds) {
  const struct {
    const char* name;
    std::vector<std::string> elements;
    Texts kinds;
    // The expected section count of each object, by position. The 0 of a point only holds its
    // place, and an empty list, as for the Line, leaves the count unchecked.
    std::vector<int> sections;
  } cases[] = {
      {"closed rings are the polygons of one region",
       {Element(kSquare), Element(kHole), Element(kIsland)}, {"Region"}, {3}},
      {"a point beside rings makes every element its own object",
       {Element({{"50", "50"}}), Element(kSquare), Element(kIsland)}, {"Point", "Region", "Region"}, {0, 1, 1}},
      {"an open line is a polyline of one section",
       {Element({{"0", "0"}, {"0", "10"}, {"10", "10"}, {"10", "20"}, {"20", "20"}})}, {"Polyline"}, {1}},
      // As regfeed reads them: the ends are one point however the file writes its numbers.
      {"ends written apart but equal as numbers close the ring",
       {Element({{"537841.74", "0"}, {"537841.74", "30"}, {"537871", "30"}, {"+537841.740", "0.0"}})}, {"Region"}, {1}},
      {"ends a millimetre apart leave the line open",
       {Element({{"100", "0"}, {"100", "30"}, {"130", "30"}, {"100.001", "0"}}),
        Element({{"200", "0"}, {"200", "30"}, {"230", "30"}, {"200", "-0.001"}})},
       {"Polyline"}, {2}},
      {"two nodes at one point are a line, as regfeed types them",
       {Element({{"40", "40"}, {"40.00", "40"}})}, {"Line"}, {}},
      {"open lines together are sections of one polyline",
       {Element({{"0", "0"}, {"0", "10"}, {"3", "10"}}), Element({{"5", "5"}, {"5", "15"}})}, {"Polyline"}, {2}},
      {"a ring and a line are separate objects",
       {Element(kSquare), Element({{"0", "0"}, {"0", "10"}, {"5", "10"}})}, {"Region", "Polyline"}, {1, 1}},
      {"an element without ordinates is left out, the others come in",
       {Element(kSquare), "<SpatialElement/>", Element(kHole)}, {"Region"}, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(Parcel(c.elements)), import::grImported);
    EXPECT_EQ(Kinds(), c.kinds);
    // The comparison of kinds does not stop the test, so vars may be shorter or longer than
    // expected here. Both bounds keep the indexes valid.
    for (size_t i = 0; i < vars.size() && i < c.sections.size(); ++i) {
      if (c.kinds[i] == "Point") continue;
      EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[i] + ", 21)"), std::to_string(c.sections[i]));
    }
    EXPECT_FALSE(ScratchLeft());
    EXPECT_EQ(engine.Eval("NumTables()"), "0") << "the scratch table is dropped";
    // The import leaves its object variables defined in the engine. They are released here, before
    // the next Import clears vars and their names are lost.
    for (const std::string& v : vars) mi->UnDim(v);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GeometryImport, ObjectsCarryTheStylesOfTheirKinds) {
  ASSERT_EQ(Import(Parcel({Element({{"50", "50"}}), Element(kSquare), Element({{"0", "0"}, {"0", "10"}, {"5", "10"}})})),
            import::grImported);
  // Guards the indexes below. The objects follow the order of the elements: point, square, open
  // line.
  ASSERT_EQ(vars.size(), 3u);
  // Attribute 2 is the symbol of a point but the pen of a region or line. Attribute 3 is the
  // region's brush.
  EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[0] + ", 2)"), kSymbol);
  EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[1] + ", 2)"), kPen);
  EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[1] + ", 3)"), kBrush);
  EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[2] + ", 2)"), kPen);
}

// The same vertex is followed into both targets: 537841.746 becomes 537841.75 in the object but
// stays 537841.746 in the point table. Four vertices give three rows, as the last one repeats the
// first.
TEST_F(GeometryImport, ObjectsHoldTwoDecimalsWhilePointsKeepTheValueRead) {
  MakePointTable("Номер Char(10), X Float, Y Float");
  const std::vector<TVertex> ring = {
      {"537841.746", "1345383.901"}, {"537842.28", "1345366.64"}, {"537869.64", "1345365.92"}, {"537841.746", "1345383.901"}};
  ASSERT_EQ(Import(Parcel({Element(ring)}), "Точки", 1, true), import::grImported);
  ASSERT_EQ(vars.size(), 1u);
  // With the swap the register's Y is the map's x.
  EXPECT_EQ(engine.Eval("ObjectNodeX(" + vars[0] + ", 1, 1)"), "1345383.9");
  EXPECT_EQ(engine.Eval("ObjectNodeY(" + vars[0] + ", 1, 1)"), "537841.75");
  EXPECT_EQ(Column("Точки", "Точки.X"), (Texts{"1345383.901", "1345366.64", "1345365.92"}));
  EXPECT_EQ(Column("Точки", "Точки.Y"), (Texts{"537841.746", "537842.28", "537869.64"}));
  EXPECT_EQ(Column("Точки", "Точки.Номер"), (Texts{"1", "2", "3"})) << "the closing vertex finds its first point";
}

// Numbering 2 takes the numbers from NumGeopoint. The first ring adds three rows and the second
// two, since (0, 10) is already there. Статус and Привязка are filled though the XML has no value
// for them, and Закрепление stays empty where the vertex has no GeopointZacrep.
TEST_F(GeometryImport, VerticesGoIntoThePointTableWithTheirValues) {
  MakePointTable("Номер Char(10), Статус Char(10), Привязка Char(10), Закрепление Char(20), Mt Float, X Float, Y Float");
  const char* a = "NumGeopoint=\"н1\" DeltaGeopoint=\"0.10\" GeopointZacrep=\"Металлический штырь\"";
  const char* b = "NumGeopoint=\"н2\" DeltaGeopoint=\"0.2\"";
  const std::string first = Parcel({Element({{"0", "0", a}, {"0", "10", b}, {"10", "10", b}, {"0", "0", a}})});
  ASSERT_EQ(Import(first, "Точки", 2), import::grImported);
  // The last vertex is the closing one. It adds no row, but its 0.10 still replaces the 0.2 of the
  // vertex before it.
  EXPECT_DOUBLE_EQ(mt, 0.1) << "the mean error of the last vertex";
  // A second parcel sharing the vertex (0, 10) adds only its own new ones.
  const std::string second = Parcel({Element({{"0", "10", b}, {"0", "20", b}, {"10", "20", b}, {"0", "10", b}})});
  ASSERT_EQ(Import(second, "Точки", 2), import::grImported);
  EXPECT_EQ(Column("Точки", "Точки.Номер"), (Texts{"н1", "н2", "н2", "н2", "н2"}));
  EXPECT_EQ(Column("Точки", "Точки.Статус"), (Texts(5, "учтен")));
  EXPECT_EQ(Column("Точки", "Точки.Привязка"), (Texts(5, "опред")));
  EXPECT_EQ(Column("Точки", "Точки.Закрепление"), (Texts{"Металлический штырь", "", "", "", ""}));
  EXPECT_EQ(Column("Точки", "Точки.Mt"), (Texts{"0.1", "0.2", "0.2", "0.2", "0.2"}));
  EXPECT_EQ(Column("Точки", "Str$(Точки.obj)"), (Texts(5, "Point")));
  EXPECT_EQ(Column("Точки", "CentroidY(Точки.obj)"), (Texts{"0", "10", "10", "20", "20"}));
}

// Numbering 3 trace: from 5, (0, 0) gets 6, (10, 0) gets 7 and (10, 10) gets 8. The second call
// gives 9 to (10, 10) again and 10 to (20, 10). Renumbering adds a row and leaves the old one
// alone, so "77" and "8" remain in the table beside "7" and "9" at the same places.
TEST_F(GeometryImport, ThroughNumberingGoesOnAcrossCallsAndRenumbersForeignPoints) {
  MakePointTable("Номер Char(10)");
  engine.Do("Dim p As Object");
  engine.Do("Create Point Into Variable p (10, 0)");
  engine.Do("Insert Into Точки (Номер, obj) Values (\"77\", p)");
  counter = 5;
  // (10, 0) holds "77", not the number given last ("6"): it is numbered again.
  ASSERT_EQ(Import(Parcel({Element({{"0", "0"}, {"10", "0"}, {"10", "10"}})}), "Точки", 3), import::grImported);
  // A new call has given no number yet, so the point found at (10, 10) differs from it.
  ASSERT_EQ(Import(Parcel({Element({{"10", "10"}, {"20", "10"}})}), "Точки", 3), import::grImported);
  EXPECT_EQ(counter, 10);
  EXPECT_EQ(Column("Точки", "Точки.Номер"), (Texts{"77", "6", "7", "8", "9", "10"}));
}

// The column names differ from those of the other tests in suffix and letter case and still get
// their values. DeltaGeopoint has no column to go to, which must neither fail the import nor show
// a message.
TEST_F(GeometryImport, APointTableGetsOnlyTheColumnsItHas) {
  MakePointTable("Номер_точки Char(10), СТАТУС_ТОЧКИ Char(10)");
  ASSERT_EQ(Import(Parcel({Element({{"5", "5", "DeltaGeopoint=\"0.3\""}})}), "Точки", 1), import::grImported);
  EXPECT_EQ(Column("Точки", "Точки.Номер_точки"), (Texts{"1"}));
  EXPECT_EQ(Column("Точки", "Точки.СТАТУС_ТОЧКИ"), (Texts{"учтен"}));
  // Through numbering compares with the number column the table has.
  counter = 40;
  // The point at (5, 5) holds "1" and this call has given no number yet, so it counts as foreign
  // and a second row with 41 is added.
  ASSERT_EQ(Import(Parcel({Element({{"5", "5"}})}), "Точки", 3), import::grImported);
  EXPECT_EQ(Column("Точки", "Точки.Номер_точки"), (Texts{"1", "41"}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Three ways of having no geometry: a parcel without EntitySpatial, a spatial element without
// ordinates, and an empty node. Each has to give grNothing, which is distinct from grFailed.
TEST_F(GeometryImport, NothingToImportWritesNothing) {
  EXPECT_EQ(Import("<KVZU><Parcel><Name>1</Name></Parcel></KVZU>"), import::grNothing);
  EXPECT_EQ(Import("<KVZU><Parcel><EntitySpatial><SpatialElement/></EntitySpatial></Parcel></KVZU>"), import::grNothing);
  TGeometryImport geometry(*mi, folder.Path(), 2);
  EXPECT_EQ(geometry.ImportGeometry({}, kCoordSys, vars, kSymbol, kPen, kBrush, "", counter, mt, 0, false, false),
            import::grNothing);
  EXPECT_TRUE(vars.empty());
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(GeometryImport, AFailureReturnsTwoLeavesNoScratchAndTheNextCallWorks) {
  // The comma in "1,5" makes one coordinate unreadable, and that fails the whole call; the other
  // three vertices are not imported without it.
  EXPECT_EQ(Import(Parcel({Element({{"0", "0"}, {"0", "1,5"}, {"1", "1"}, {"0", "0"}})})), import::grFailed);
  EXPECT_TRUE(vars.empty());
  EXPECT_FALSE(ScratchLeft());
  // A statement the GIS refuses (no such point table) is a failure too, not a success.
  EXPECT_EQ(Import(Parcel({Element(kSquare)}), "Нет_таблицы", 1), import::grFailed);
  EXPECT_TRUE(vars.empty());
  EXPECT_FALSE(boxes.Boxes().empty()) << "the GIS's refusal is shown";
  // The scratch table has to be closed on the failing path too, otherwise it would still be
  // counted here.
  EXPECT_EQ(engine.Eval("NumTables()"), "0");
  // The refused statement went through mi, so its error state is set back before the same mi is
  // used again.
  mi->ErrorState(false, "");
  EXPECT_EQ(Import(Parcel({Element(kSquare)})), import::grImported);
  EXPECT_EQ(Kinds(), (Texts{"Region"}));
}

TEST_F(GeometryImport, SingleElementAndTheCurrentExtractNames) {
  const std::string xml =
      "<extract_base_params_land><land_record><contours_location><contours><contour><entity_spatial>"
      "<spatials_elements><spatial_element><ordinates>"
      "<ordinate><x>0</x><y>0</y><ord_nmb>1</ord_nmb><delta_geopoint>0.1</delta_geopoint></ordinate>"
      "<ordinate><x>0</x><y>30</y><ord_nmb>2</ord_nmb></ordinate>"
      "<ordinate><x>30</x><_y>30</_y><ord_nmb>3</ord_nmb></ordinate>"
      "<ordinate><x>0</x><y>0</y><ord_nmb>1</ord_nmb></ordinate>"
      "</ordinates></spatial_element></spatials_elements></entity_spatial></contour></contours>"
      "</contours_location></land_record></extract_base_params_land>";
  MakePointTable("Номер Char(10), X Float, Y Float");
  ASSERT_TRUE(doc.LoadXML(xml));
  ASSERT_EQ(doc.DocumentCode, 401);
  // Called directly because Import looks for a Parcel, which this document does not have, and
  // passes false for a single element.
  TGeometryImport geometry(*mi, folder.Path(), doc.DocumentCode);
  const xml::TXmlNode element = doc.XmlRoot.SelectSingleNode(".//spatial_element");
  ASSERT_EQ(geometry.ImportGeometry(element, kCoordSys, vars, kSymbol, kPen, kBrush, "Точки", counter, mt, 1, true,
                                    false),
            import::grImported);
  EXPECT_EQ(Kinds(), (Texts{"Region"}));
  // The corners (0, 0), (0, 30) and (30, 30) give 30 * 30 / 2 = 450, so the area also proves that
  // the third vertex was read with its "_y".
  EXPECT_EQ(engine.Eval("Round(CartesianArea(" + vars[0] + ", \"sq m\"), \"0.01\")"), "450");
  EXPECT_EQ(Column("Точки", "Точки.Номер"), (Texts{"1", "2", "3"}));
  EXPECT_EQ(Column("Точки", "Точки.Y"), (Texts{"0", "30", "30"})) << "\"_y\" stands in for a missing \"y\"";
}

// Area and ring count together show that holes are subtracted and not added: the last parcel has 4
// rings, one outer and three holes. The swap is on, as the register writes its Y for the map's x.
TEST_F(GeometryImport, RealRegisterParcelsKeepTheirArea) {
  const struct {
    const char* file;
    const char* number;
    const char* area;
    const char* rings;
  } parcels[] = {{"kpt_v10/rrstudio_doc9359401.xml", "26:05:060402:9", "478", "1"},
                 {"kpt_v10/rrstudio_doc9359401.xml", "26:05:060402:10", "181", "1"},
                 // An outer ring less three holes, beside a spatial element without ordinates.
                 {"kvzu_v07/rrstudio_KVZU_7.xml", "26:04:170401:19", "20728", "4"}};
  for (const auto& p : parcels) {
    SCOPED_TRACE(p.number);
    ASSERT_TRUE(doc.Load(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + p.file));
    TGeometryImport geometry(*mi, folder.Path(), doc.DocumentCode);
    const xml::TXmlNode parcel =
        doc.XmlRoot.SelectSingleNode(std::string(".//*[local-name()=\"Parcel\"][@CadastralNumber=\"") + p.number + "\"]");
    // vars is not cleared between the rounds, so the single Region expected below also requires
    // ImportGeometry to replace the names of the round before.
    ASSERT_EQ(geometry.ImportGeometry(parcel, kCoordSys, vars, kSymbol, kPen, kBrush, "", counter, mt, 0, false, true),
              import::grImported);
    ASSERT_EQ(Kinds(), (Texts{"Region"}));
    EXPECT_EQ(engine.Eval("Round(CartesianArea(" + vars[0] + ", \"sq m\"), \"1\")"), p.area);
    EXPECT_EQ(engine.Eval("ObjectInfo(" + vars[0] + ", 21)"), p.rings);
    mi->UnDim(vars[0]);
  }
}

}  // namespace
