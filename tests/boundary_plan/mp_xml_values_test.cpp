// Every value the parcel writers put into the exchange file, compared with the row or the layer
// it came from, read here on its own: the project's tables through SQL, the parcel layers
// through the GIS. A swapped column, a lost attribute or a number off by one shows as a value
// that differs from its source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "boundary_plan/mp_xml_fixture.h"
#include "platform/db/db.h"
#include "reports/parcel_queries.h"
#include "support/datasets.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::xml::TXmlNode;
namespace text = zemdesk::text;

// A node as "Name{a=v,...}(children)", attributes in the order written, texts after "=".
std::string Tree(const TXmlNode& node) {
  // Builds the text depth first by calling itself for each child element, so a whole branch
  // compares as one string. An element with neither attributes, children nor text is its bare
  // name, which is how an empty Formula appears in the area cases.
  std::string out = node.NodeName();
  std::string attributes;
  for (const auto& [name, value] : node.Attributes()) attributes += (attributes.empty() ? "" : ",") + name + "=" + value;
  if (!attributes.empty()) out += "{" + attributes + "}";
  std::string children;
  bool elements = false;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    // The text of a leaf is itself a child node. Counting it as an element would put every leaf
    // through the brackets branch and lose its "=text" form.
    if (child.NodeName() == "#text") continue;
    elements = true;
    children += (children.empty() ? "" : " ") + Tree(child);
  }
  // Child elements win over text: a node that has both shows only its children, so stray text
  // beside elements does not show in a comparison.
  if (elements) {
    out += "(" + children + ")";
  } else if (!node.Text().empty()) {
    out += "=" + node.Text();
  }
  return out;
}

// The children of a holder side by side, parted by one space, without the holder's own name. A
// writer that adds nothing gives an empty string, and the category cases rely on that.
std::string Trees(const TXmlNode& parent) {
  std::string out;
  for (TXmlNode child = parent.FirstChild(); child; child = child.NextSibling()) {
    if (child.NodeName() != "#text") out += (out.empty() ? "" : " ") + Tree(child);
  }
  return out;
}

// The base fixture supplies the form and the calls that run SQL and GIS statements; this class
// adds the reading back of sources and the building of contours with points and links. Expected
// strings come from these reads, or from literals where a rule is being fixed, and are compared
// with what Tree makes of the written nodes.
class MPXmlValuesTest : public zdtest::MPXmlLayerTest {
 protected:
  // A fresh element under the root for one case.
  TXmlNode Holder() { return form_->Add(Root(), "Case"); }

  // Goes through the form's conSpr connection, where the test finds dRegionsRF, unlike Column,
  // which reads the tables the tests insert into.
  std::string Spr(const std::string& sql) { return zdtest::FirstValue(form_->conSpr, sql); }

  // One row of a project table read back as the writer's source.
  std::string Column(const std::string& table, const std::string& column, const std::string& id) {
    // The pieces are joined into the SQL as they stand, so the id must be a number or a valid
    // literal.
    const std::string v = Value("Select " + column + " From " + table + " Where ID = " + id);
    return v == "<none>" ? std::string() : v;
  }

  // Evaluates in the current GIS session, so an expression such as q_a.X needs its table open and
  // the wanted row fetched beforehand.
  std::string Gis(const std::string& expression) { return form_->MI->Eval(expression).AsString; }
  // A number of the GIS as the file writes coordinates and lengths: two decimals.
  std::string Rounded(const std::string& expression) {
    // Takes the value as a number first and rounds it to steps of 0.01, so the comparison is
    // between texts and does not depend on how the GIS would print the raw float.
    return form_->MI->RoundMIStr(static_cast<double>(form_->MI->Eval(expression).AsFloat), "0.01");
  }

  // A boundary link of a contour's ring between two of its points, drawn between their places.
  void AddLink(const std::string& id, int polygon, int n, int p1, int p2, const std::string& course = "") {
    // Gives the "x, y" text of a point already in the points layer, found by its ID: point 1 of
    // contour "a1" is "a1-101". The corners must therefore be inserted before any link. The
    // temporary table q_a is closed before returning, so the two calls in one Create Line cannot
    // meet over its name, whichever of them runs first.
    const auto place = [&](int p) {
      Do("Select * From Участки_точки Where ID_точки = \"" + id + "-" + std::to_string(100 + p) + "\" Into q_a NoSelect");
      Do("Fetch First From q_a");
      const std::string xy = Gis("q_a.X") + ", " + Gis("q_a.Y");
      Do("Close Table q_a");
      return xy;
    };
    // The line lives in a GIS variable that the Insert below refers to by its bare name l. It has
    // to exist before Create Line fills it.
    Do("Dim l As Object");
    Do("Create Line Into Variable l (" + place(p1) + ") (" + place(p2) + ")");
    // The link stores the IDs of its end points, not their numbers in the ring; the border check
    // later turns the IDs back into numbers. Each link gets the status "образ", whatever the
    // status of its contour.
    Do(text::Format("Insert Into Участки_связи (ID_участка, Номер_полигона, Номер_связи, Статус_связи, ID_точки1, "
                    "ID_точки2, Прохождение, obj) Values (\"%s\", %d, %d, \"образ\", \"%s\", \"%s\", \"%s\", l)",
                    {id, polygon, n, id + "-" + std::to_string(100 + p1), id + "-" + std::to_string(100 + p2), course}));
    // Releases the name, since the next link declares l again in the same session.
    Do("Undim l");
  }

  // A square contour with its four corner points (statuses given) and, unless told not to, its
  // four links in polygon 1.
  void AddSquare(const std::string& id, const std::string& number, const std::string& type, const std::string& status,
                 const std::string& contourType, int contour, TSquare s, const std::string& pointStatus,
                 bool links = true) {
    // The order matters when links are wanted: AddLink looks the corner points up in the layer, so
    // the corners go in first.
    AddContour(id, number, type, status, contourType, contour, s);
    AddCorners(id, s, pointStatus, "н" + std::to_string(contour));
    if (!links) return;
    // Joins 1-2, 2-3, 3-4 and 4-1, the last one closing the ring on the first corner. The courses
    // run from "по забору 0" to "по забору 3", so links written in the wrong order show by their
    // text as well as by their points.
    for (int i = 0; i < 4; ++i) AddLink(id, 1, i + 1, i + 1, i == 3 ? 1 : i + 2, "по забору " + std::to_string(i));
  }
};

// Mode 2 requires both accuracy and formula: when either is missing the element is still written,
// but CheckOK falls. Mode 1 writes them when given and accepts their absence, and mode 0 leaves
// them out even when they are given.
TEST_F(MPXmlValuesTest, AnAreaWritesItsAccuracyByTheModeAndRefusesWhatTheModeRequires) {
  struct TCase {
    int mode;
    const char* accuracy;
    const char* formula;
    const char* written;
    bool ok;
  };
  // In the third row the empty formula still yields a Formula element without text, while in the
  // fifth, under mode 1, an accuracy of "0" and an empty formula yield no elements at all.
  const TCase cases[] = {
      {2, "3.5", "√(…)", "Area(Area=812 Unit=055 Inaccuracy=3.5 Formula=√(…))", true},
      {2, "0", "√(…)", "Area(Area=812 Unit=055 Inaccuracy=0 Formula=√(…))", false},
      {2, "3.5", "", "Area(Area=812 Unit=055 Inaccuracy=3.5 Formula)", false},
      {1, "3.5", "√(…)", "Area(Area=812 Unit=055 Inaccuracy=3.5 Formula=√(…))", true},
      {1, "0", "", "Area(Area=812 Unit=055)", true},
      {0, "3.5", "√(…)", "Area(Area=812 Unit=055)", true},
  };
  for (const TCase& c : cases) {
    // Set afresh for each case: the second and third rows leave it false, and the fourth expects
    // true.
    form_->CheckOK = true;
    // Takes the message boxes a refusal may raise during the case. Their texts are not compared
    // here, only the written area and CheckOK.
    zdtest::TMessageBoxRecorder boxes;
    const TXmlNode holder = Holder();
    form_->WriteArea(holder, "ЗУ1", "Area", "812", c.accuracy, c.formula, c.mode, true);
    EXPECT_EQ(Trees(holder), c.written) << c.mode << " " << c.accuracy;
    EXPECT_EQ(form_->CheckOK, c.ok) << c.mode << " " << c.accuracy << " " << c.formula;
  }
}

// Each column gets a value of its own where it matters, so a name put in place of a type, or one
// level in place of another, differs from its source.
TEST_F(MPXmlValuesTest, AnAddressCarriesEveryColumnOfItsLocationRow) {
  struct TCase {
    const char* isAddress;  // SQL value
    const char* written;    // AddressOrLocation
  };
  // A missing flag counts as 0: the NULL row must write AddressOrLocation="0", not an empty
  // attribute.
  const TCase cases[] = {{"1", "1"}, {"0", "0"}, {"NULL", "0"}};
  // Each pair of columns with the element it goes to, in the element order of the file.
  const struct {
    // Levels and the apartment carry their content in the attribute Value, the other parts in
    // Name; named tells which one to read. Type is common to both kinds.
    const char* tag;
    const char* first;   // Name, or Type for the levels
    const char* second;  // Type, or Value
    bool named;
  } parts[] = {
      {"District", "District_Name", "District_Type", true},
      {"City", "City_Name", "City_Type", true},
      {"UrbanDistrict", "Urban_District_Name", "Urban_District_Type", true},
      {"SovietVillage", "SovietVillage_Name", "SovietVillage_Type", true},
      {"Locality", "Locality_Name", "Locality_Type", true},
      {"Street", "Street_Name", "Street_Type", true},
      {"Level1", "Level1_Value", "Level1_Type", false},
      {"Level2", "Level2_Value", "Level2_Type", false},
      {"Level3", "Level3_Value", "Level3_Type", false},
      {"Apartment", "Apartment_Value", "Apartment_Type", false},
  };
  for (const TCase& c : cases) {
    // The rows differ only in Is_Address, which is spliced in unquoted so that NULL reaches the
    // table as SQL NULL and not as a string.
    Exec(std::string("Insert Into Locations (Is_Address, RussianFederation, Region, District_Name, District_Type, "
                     "City_Name, City_Type, Urban_District_Name, Urban_District_Type, SovietVillage_Name, "
                     "SovietVillage_Type, Locality_Name, Locality_Type, Street_Name, Street_Type, Level1_Value, "
                     "Level1_Type, Level2_Value, Level2_Type, Level3_Value, Level3_Type, Apartment_Value, Apartment_Type, "
                     "Other, Note_Value, Code_FIAS, Postal_Code) Values (") +
         c.isAddress +
         ", 'Российская Федерация', '26', 'Труновский', 'р-н', 'Михайловск', 'г', 'Шпаковский', 'м.о.', 'Донской', 'с/с', 'Донское', "
         "'с', 'Садовая', 'ул', '12', 'д', '3', 'к', '1', 'стр', '4', 'кв', 'у реки', 'напротив школы', "
         "'0c5b2444-70a0-4932-980c-b4dc0d3f02b5', '356170')");
    // The row just inserted is taken to be the one with the highest ID, so nothing else may be
    // inserted into the table between the two statements.
    const std::string id = Value("Select Max(ID) From Locations");
    const TXmlNode address = form_->WriteAddress(Holder(), id, "участка \"ЗУ1\"");
    EXPECT_EQ(address.GetAttribute("AddressOrLocation"), c.written) << c.isAddress;
    EXPECT_EQ(address.SelectSingleNode("FIAS").Text(), Column("Locations", "Code_FIAS", id));
    EXPECT_EQ(address.SelectSingleNode("PostalCode").Text(), Column("Locations", "Postal_Code", id));
    EXPECT_EQ(address.SelectSingleNode("RussianFederation").Text(), Column("Locations", "RussianFederation", id));
    // The region is not copied: the project keeps an ID, here 26, and the file must carry the
    // ID_RR that dRegionsRF holds for it. The expectation makes the same two steps, each through
    // its own connection.
    EXPECT_EQ(address.SelectSingleNode("Region").Text(),
              Spr("Select ID_RR From dRegionsRF Where ID = '" + Column("Locations", "Region", id) + "'"));
    EXPECT_EQ(address.SelectSingleNode("Other").Text(), Column("Locations", "Other", id));
    EXPECT_EQ(address.SelectSingleNode("Note").Text(), Column("Locations", "Note_Value", id));
    for (const auto& p : parts) {
      const TXmlNode element = address.SelectSingleNode(p.tag);
      // Stops here when a part is absent, so that the failure names the missing tag instead of
      // showing empty attributes.
      ASSERT_TRUE(element) << p.tag;
      EXPECT_EQ(element.GetAttribute(p.named ? "Name" : "Value"), Column("Locations", p.first, id)) << p.tag;
      EXPECT_EQ(element.GetAttribute("Type"), Column("Locations", p.second, id)) << p.tag;
    }
  }
  // Nothing resets the flag between the cases, so this one check covers the three addresses: a
  // complete one must raise no complaint, whatever its Is_Address.
  EXPECT_TRUE(form_->CheckOK);
}

// Covers rows that hold data, rows or columns that are empty, and an ID that has no row, because
// the two writers treat the last differently: a use is written all the same, a category is not.
TEST_F(MPXmlValuesTest, APermittedUseAndACategoryAreWrittenByTheirRows) {
  Exec("Insert Into Utilizations (Kind, LandUse, ByDoc) Values (0, '', 'для ведения личного подсобного хозяйства')");
  const std::string established = Value("Select Max(ID) From Utilizations");
  Exec("Insert Into Utilizations (Kind, LandUse, ByDoc) Values (1, '141001000000', 'под огород')");
  const std::string other = Value("Select Max(ID) From Utilizations");
  // 999999 stands for a reference to a row that does not exist; Column then gives empty strings
  // for all three columns.
  for (const std::string& id : {established, other, std::string("999999")}) {
    const TXmlNode holder = Holder();
    // The writer returns true even for the absent row, where it writes an established use with an
    // empty ByDocument.
    EXPECT_TRUE(form_->WritePermittedUses(holder, id, "участка \"ЗУ1\""));
    const std::string kind = Column("Utilizations", "Kind", id);
    const std::string byDoc = Column("Utilizations", "ByDoc", id);
    const std::string landUse = Column("Utilizations", "LandUse", id);
    // Kind decides the element: 0 or nothing gives the established use, which has no LandUse
    // attribute; 1 gives the other use with both its text and its code.
    const std::string expected =
        kind.empty() || kind == "0"
            ? "PermittedUsesLand(PermittedUseEstablished{ByDocument=" + byDoc + "})"
            : "PermittedUsesLand(PermittedUsesOther{PermittedUseText=" + byDoc + ",LandUse=" + landUse + "})";
    EXPECT_EQ(Trees(holder), expected) << id;
  }

  Exec("Insert Into Categories (Category) Values ('003001000000')");
  const std::string category = Value("Select Max(ID) From Categories");
  Exec("Insert Into Categories (Category) Values ('')");
  const std::string empty = Value("Select Max(ID) From Categories");
  for (const std::string& id : {category, empty, std::string("999999")}) {
    const TXmlNode holder = Holder();
    const std::string code = Column("Categories", "Category", id);
    // The result tells whether a category was written. An empty code and an absent row both give
    // false and leave the holder without children.
    EXPECT_EQ(form_->WriteLandCategory(holder, id), !code.empty()) << id;
    EXPECT_EQ(Trees(holder), code.empty() ? "" : "Category{Category=" + code + "}") << id;
  }
}

// Realty numbers are split by kind, and an encumbrance by which of two columns is filled; both
// expectations are put together from the stored rows.
TEST_F(MPXmlValuesTest, RealtyObjectsAndAnEncumbranceAreWrittenByTheirColumns) {
  const struct {
    const char* kind;
    const char* number;
  } realty[] = {{"03", "26:05:060402:50"}, {"01", "инв. 1234"}, {"02", "12:34"}, {"03", "  "}};
  // The last row's number consists of blanks and must not be written. ApartHouse is set only for
  // kind "01", so the flag has to follow its own row and not its neighbours.
  for (const auto& r : realty) {
    Exec(std::string("Insert Into ObjectsRealty (Parcel_ID, Kind, Number, ApartHouse, PropertyComplex) Values (77, '") +
         r.kind + "', '" + r.number + "', " + (std::string(r.kind) == "01" ? "1" : "0") + ", 0)");
  }
  TXmlNode holder = Holder();
  form_->WriteObjectsRealty(holder, 77, kBlock, "ЗУ1", "");
  // The source rows with a number, ordered by it, each as the register wants its kind.
  zemdesk::db::TQuery rows(con_);
  // The same filter and order are asked of the database itself, so the test makes no assumption
  // about how it sorts digits against Cyrillic letters.
  rows.SetSQL("Select Kind, Number, ApartHouse From ObjectsRealty Where Parcel_ID = 77 and Len(Trim(Number)) > 0 "
              "Order By Number");
  rows.Open();
  std::string expected;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const std::string kind = rows.FieldByName("Kind").AsString();
    const std::string number = rows.FieldByName("Number").AsString();
    // Kind "03" is a cadastral number and goes in without its kind; "01" and "02" become old
    // numbers with the kind as their Type. A false ApartHouse is left out altogether, not written
    // as false.
    expected += (expected.empty() ? "" : " ") + std::string("ObjectRealty(") +
                (kind == "03" ? "InnerCadastralNumbers(CadastralNumber=" + number + ")"
                              : "OldNumbers(OldNumber{Type=" + kind + ",Number=" + number + "})") +
                (rows.FieldByName("ApartHouse").AsBoolean() ? " ApartHouse=true" : "") + ")";
  }
  // Guards the comparison below: with no rows read back, the test would be checking an empty list.
  ASSERT_FALSE(expected.empty()) << "no numbered realty row to write";
  EXPECT_EQ(Trees(holder), "ObjectsRealty(" + expected + ")");

  // One row is identified by the number of a border, the other by the parcel it restricts. Each
  // leaves the other column unset, so both branches of the expectation are used.
  const struct {
    const char* columns;
    const char* values;
  } encumbrances[] = {
      {"Encumbrance, Content, RegNumbBorder", "'022001000000', 'Охранная зона газопровода', '26.05.2.14'"},
      {"Encumbrance, Content, CadastralNumber_Restriction", "'022006000000', 'Сервитут прохода', '26:05:060402:3'"},
  };
  for (const auto& e : encumbrances) {
    Exec(std::string("Insert Into Encumbrances (") + e.columns + ") Values (" + e.values + ")");
    const std::string id = Value("Select Max(ID) From Encumbrances");
    holder = Holder();
    form_->WriteEncumbranceById(holder, id, "ЗУ1/чзу1", true);
    const std::string inFavour = Column("Encumbrances", "CadastralNumber_Restriction", id);
    // Name comes from the column Content and Type from the column Encumbrance, a pair that is easy
    // to swap. A filled CadastralNumber_Restriction takes the place of RegNumbBorder.
    EXPECT_EQ(Trees(holder), "Encumbrance(Name=" + Column("Encumbrances", "Content", id) +
                                 " Type=" + Column("Encumbrances", "Encumbrance", id) + " " +
                                 (inFavour.empty() ? "RegNumbBorder=" + Column("Encumbrances", "RegNumbBorder", id)
                                                   : "CadastralNumberRestriction=" + inFavour) +
                                 ")");
  }
  EXPECT_TRUE(form_->CheckOK);
}

// A row whose contour is NULL or 0 belongs to the parcel as a whole and is written for every
// contour asked for; a row with a contour number goes only to that contour or, with -1, to the
// whole list.
TEST_F(MPXmlValuesTest, AccessObjectsListNumbersThenDesignationsThenOneOtherOfTheContour) {
  const struct {
    int nn;
    const char* number;
    const char* definition;
    const char* other;
    const char* contour;  // SQL value
  } rows[] = {
      {1, "26:05:060402:8", "", "", "1"},          {2, "", ":ЗУ2", "", "NULL"},
      {3, "26:05:060402:7", "", "", "NULL"},       {4, "26:05:060402:9", "", "", "2"},
      {5, "", "", "земли общего пользования", "0"}, {6, "", "", "улица Садовая", "NULL"},
      {7, "", ":ЗУ3", "", "1"},
  };
  // The expected strings are complete lists, so rows already present in the table would add
  // elements to them.
  Exec("Delete From Объекты_доступа");
  Exec("Delete From Providing_Pass_Documents");
  for (const auto& r : rows) {
    // The contour goes in through an unquoted %s, so that "NULL" becomes a real NULL while the
    // other values are numbers.
    Exec(text::Format("Insert Into Объекты_доступа (Квартал, Номер_участка, Nn, Кадастровый_номер, Обозначение, Иное, "
                      "Номер_контура) Values ('%s', 'ЗУ1', %d, '%s', '%s', '%s', %s)",
                      {kBlock, r.nn, r.number, r.definition, r.other, r.contour}));
  }
  struct TCase {
    int contour;  // negative: the whole parcel
    const char* written;
  };
  // The order differs by call. The whole parcel lists its numbers sorted: 7, 8, 9. A contour lists
  // them by Nn: contour 1 gets 8 (Nn 1) before 7 (Nn 3), and contour 2 gets 7 (Nn 3) before its
  // own 9 (Nn 4). Of the two rows with other land only the first, Nn 5, is written.
  const TCase cases[] = {
      {-1,
       "ProvidingPassCadastralNumbers(CadastralNumber=26:05:060402:7 CadastralNumber=26:05:060402:8 "
       "CadastralNumber=26:05:060402:9 Definition=:ЗУ2 Definition=:ЗУ3 Other=земли общего пользования)"},
      {0, "ProvidingPassCadastralNumbers(CadastralNumber=26:05:060402:7 Definition=:ЗУ2 Other=земли общего пользования)"},
      {1,
       "ProvidingPassCadastralNumbers(CadastralNumber=26:05:060402:8 CadastralNumber=26:05:060402:7 Definition=:ЗУ2 "
       "Definition=:ЗУ3 Other=земли общего пользования)"},
      {2,
       "ProvidingPassCadastralNumbers(CadastralNumber=26:05:060402:7 CadastralNumber=26:05:060402:9 Definition=:ЗУ2 "
       "Other=земли общего пользования)"},
  };
  for (const TCase& c : cases) {
    const TXmlNode holder = Holder();
    form_->WriteProvidingPassCadastralNumbers(holder, kBlock, "ЗУ1", c.contour);
    EXPECT_EQ(Trees(holder), c.written) << c.contour;
  }
  EXPECT_TRUE(form_->CheckOK);
}

// The pieces lie inside the 40 m square of the parcel without touching each other, and their sides
// of 10, 12 and 15 m give different areas, so an area given to the wrong piece is noticed.
TEST_F(MPXmlValuesTest, RedistributedPiecesNameTheirSourceParcelOrBlockAndTheirAreas) {
  AddContour("p", "ЗУ1", "ЗУ", "образ", "образ", 1, {1346000, 538000, 40});
  const struct {
    const char* number;
    double x, y, side;
    const char* source;  // the written source: number or block
  } pieces[] = {
      {"9/п1", 1346001, 538001, 10, "CadastralNumber=26:05:060402:9"},
      {"129/п2", 1346015, 538001, 12, "CadastralNumber=26:05:060402:129"},
      {"Т/п1", 1346001, 538020, 15, "CadastralBlock=26:05:060402"},
  };
  // The part of the number before the slash names the source: a parcel number within the block, or
  // "Т" for the block itself. "129" ends in "9", so the two sources also differ if a number is cut
  // short.
  for (const auto& p : pieces) AddContour(std::string("u") + p.number, p.number, "УП", "образ", "образ", 1, {p.x, p.y, p.side});
  const TXmlNode holder = Holder();
  form_->WritePrevWithRedistributed(holder, kBlock, "ЗУ1");
  const TXmlNode prev = holder.FirstChild();
  ASSERT_TRUE(prev);
  int i = 0;
  // The counter advances with the node, and the check after the loop needs it: without that check
  // a missing piece would simply not be looked at.
  for (TXmlNode piece = prev.FirstChild(); piece; piece = piece.NextSibling(), ++i) {
    const TXmlNode included = piece.SelectSingleNode("IncludedPart");
    ASSERT_TRUE(included);
    // Drops the one-byte mark before the number, which leaves the number as the layer holds it,
    // for example "9/п1". An empty Definition would make substr throw.
    const std::string number = included.SelectSingleNode("Definition").Text().substr(1);
    // The piece as the GIS reads it: its area in whole metres.
    Do("Select Round(CartesianArea(obj, \"sq m\"), 1) \"S\" From Участки Where Тип_участка = \"УП\" and "
       "Номер_участка = \"" + number + "\" Into q_p NoSelect");
    // Item 8 of TableInfo is the number of rows. Exactly one must match, or the first row fetched
    // below might belong to another piece.
    ASSERT_EQ(form_->MI->TableInfo("q_p", 8).AsInteger, 1) << number;
    Do("Fetch First From q_p");
    const std::string area = Gis("q_p.S");
    Do("Close Table q_p");
    // Stays in place when the written number is none of the three, so the comparison fails with a
    // readable value.
    std::string source = "<not a piece>";
    for (const auto& p : pieces) {
      if (number == p.number) source = p.source;
    }
    // The source has to be the first child of the piece, ahead of the included part.
    EXPECT_EQ(Tree(piece.FirstChild()), source) << number;
    EXPECT_EQ(included.SelectSingleNode("Area/Area").Text(), area) << number;
  }
  EXPECT_EQ(i, 3);
}

// Each contour is followed from the layers to the file: first the kind and number of its element,
// then its coordinate system, its points in ring order and its borders.
TEST_F(MPXmlValuesTest, ContoursCarryTheirKindNumberSystemPointsAndBorders) {
  // Replaces whatever the project holds under this ID, so that the written name can be compared
  // with a known, single row.
  Exec("Delete From CoordSystems Where ID = '26.1'");
  Exec("Insert Into CoordSystems (ID, Content) Values ('26.1', 'МСК-26 от СК-95, зона 1')");
  // Only x is given, because the contours stand in a row 100 m apart, with squares of side 20 that
  // cannot overlap.
  struct TContour {
    const char* id;
    const char* type;
    const char* contourType;
    int number;
    double x;
  };
  struct TCase {
    const char* name;
    const char* parcel;
    const char* type;
    std::vector<TContour> contours;
    const char* elements;  // the contour elements with their identifying attribute
  };
  // In a parcel the contour type picks the element: "образ" gives NewContour with a full
  // definition, "учтен" ExistContour and "удал" DeleteAllBorder, both with a record number. A part
  // uses Contour for both its types, and only the form of Number differs.
  const TCase cases[] = {
      {"a parcel of three contours",
       "ЗУ1",
       "ЗУ",
       {{"a1", "ЗУ", "образ", 1, 1346000}, {"a2", "ЗУ", "учтен", 2, 1346100}, {"a3", "ЗУ", "удал", 3, 1346200}},
       "NewContour{Definition=26:05:060402:ЗУ1(1)} ExistContour{NumberRecord=2} DeleteAllBorder{NumberRecord=3}"},
      {"a part of two contours",
       "ЗУ1/чзу1",
       "ЧУ",
       {{"b1", "ЧУ", "образ", 1, 1346300}, {"b2", "ЧУ", "учтен", 2, 1346400}},
       "Contour{Number=26:05:060402:ЗУ1/чзу1(1)} Contour{Number=2}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The three layers are emptied before each case so that contours, points and links of the
    // former one cannot enter the new selection.
    for (const char* table : {"Участки", "Участки_точки", "Участки_связи"}) Do(std::string("Delete From ") + table);
    for (const TContour& k : c.contours) {
      // A removed contour gets removed points; the others get "уточн", the formed one included, so
      // its new-places-only output must follow from the type of the contour and not from its
      // points.
      AddSquare(k.id, c.parcel, k.type, "уточн", k.contourType, k.number, {k.x, 538000, 20},
                std::string(k.contourType) == "удал" ? "удал" : "уточн");
    }
    // The writer takes its contours from this result table by name. The types are listed with
    // their quotes, "удал" among them, so the removed contour reaches the writer too.
    zemdesk::reports::SelectParcelContours(*form_->MI, kBlock, c.parcel, "уточн", "q_cnt",
                                          "\"образ\",\"учтен\",\"удал\"");
    const TXmlNode holder = Holder();
    zdtest::TMessageBoxRecorder boxes;
    form_->WriteContours(holder, "q_cnt", c.type, "уточн", true, false, true);
    const TXmlNode contours = holder.FirstChild();
    ASSERT_TRUE(contours);
    ASSERT_EQ(contours.NodeName(), "Contours");
    std::string elements;
    for (TXmlNode e = contours.FirstChild(); e; e = e.NextSibling()) {
      std::string attributes;
      // The attributes are joined without a separator, since one identifying attribute is expected
      // per element; a second one would show as a run-on text.
      for (const auto& [name, value] : e.Attributes()) attributes += name + "=" + value;
      elements += (elements.empty() ? "" : " ") + e.NodeName() + "{" + attributes + "}";
    }
    EXPECT_EQ(elements, c.elements);

    size_t k = 0;
    for (TXmlNode e = contours.FirstChild(); e; e = e.NextSibling(), ++k) {
      // Keeps the index below within the list when more elements are written than there are
      // contours. Too few are caught by the comparison above.
      ASSERT_LT(k, c.contours.size());
      const TContour& source = c.contours[k];
      const bool removed = std::string(source.contourType) == "удал" && std::string(c.type) != "ЧУ";
      const bool formed = std::string(source.contourType) == "образ";
      // A removed contour of a parcel holds its ordinates directly, whereas the others wrap them
      // in EntitySpatial and a SpatialElement.
      const TXmlNode entity = removed ? e : e.SelectSingleNode("EntitySpatial");
      ASSERT_TRUE(entity) << source.id;
      if (!removed) {
        EXPECT_EQ(entity.GetAttribute("CsCode"), "26.1");
        EXPECT_EQ(entity.GetAttribute("Name"), Value("Select Content From CoordSystems Where ID = '26.1'"));
      }
      // The points of the contour's ring as the layer holds them, in order, the first again at
      // the end of a kept ring; a removed contour keeps only the previous places.
      Do(std::string("Select * From Участки_точки Where ID_участка = \"") + source.id +
         "\" Order By ID_точки Into q_p NoSelect");
      std::vector<std::string> expected;
      const int count = form_->MI->TableInfo("q_p", 8).AsInteger;
      // A kept ring of four points needs five units: at n = 5 the record fetched is again number
      // 1. A removed contour stops at four.
      for (int n = 1; n <= count + (removed ? 0 : 1); ++n) {
        Do("Fetch Rec " + std::to_string(n > count ? 1 : n) + " From q_p");
        // Cuts the prefix by its length in bytes, because the Cyrillic letter takes more than one
        // byte in UTF-8 and substr counts bytes.
        const std::string number = Gis("q_p.Номер_точки").substr(std::string("н").size());
        // The axes change places: X in the file is the Y of the layer, and Y is its X. The
        // previous place comes from Xст and Yст in the same crossed way.
        const std::string old = "OldOrdinate{X=" + Rounded("q_p.Yст") + ",Y=" + Rounded("q_p.Xст") +
                                ",PointPref=н,NumGeopoint=" + number + "}";
        // A formed contour keeps only the new places, as plain ordinates of a parcel's contour.
        const std::string now = std::string(formed && std::string(c.type) != "ЧУ" ? "Ordinate" : "NewOrdinate") +
                                "{X=" + Rounded("q_p.Y") + ",Y=" + Rounded("q_p.X") + ",PointPref=н,NumGeopoint=" +
                                number + ",DeltaGeopoint=0.10}";
        // A removed contour gives bare old ordinates, a formed one a unit with the new place
        // alone, and a kept one a unit with the old place followed by the new.
        expected.push_back(removed ? old
                                   : "SpelementUnit{TypeUnit=Точка}(" + (formed ? now : old + " " + now) + ")");
      }
      Do("Close Table q_p");
      std::vector<std::string> written;
      const TXmlNode ring = removed ? entity : entity.SelectSingleNode("SpatialElement");
      ASSERT_TRUE(ring) << source.id;
      for (TXmlNode u = ring.FirstChild(); u; u = u.NextSibling()) {
        // Takes only the point elements, so other children of the ring do not shift the
        // comparison.
        if (u.NodeName() == "SpelementUnit" || u.NodeName() == "OldOrdinate") written.push_back(Tree(u));
      }
      EXPECT_EQ(written, expected) << source.id;

      // The borders: none for a removed contour; else one per link of the contour, its ring
      // counted from 1, its points by their numbers in the ring, its length measured by the GIS.
      const TXmlNode borders = entity.SelectSingleNode("Borders");
      if (std::string(source.contourType) == "удал") {
        EXPECT_FALSE(borders) << source.id;
        // The loop header still moves on to the next element and raises k, so the pairing with the
        // source contours holds.
        continue;
      }
      ASSERT_TRUE(borders) << source.id;
      Do(std::string("Select * From Участки_связи Where ID_участка = \"") + source.id +
         "\" Order By Номер_связи Into q_l NoSelect");
      std::vector<std::string> links;
      const int linkCount = form_->MI->TableInfo("q_l", 8).AsInteger;
      for (int n = 1; n <= linkCount; ++n) {
        Do("Fetch Rec " + std::to_string(n) + " From q_l");
        // Turns a point ID into its number in the ring: "a1-103" ends in 103, less 100 is 3. The
        // closing link ends at "a1-101" and so at Point2=1, not at 5, although the ring repeats
        // its first point as a fifth unit.
        const auto position = [&](const std::string& column) {
          const std::string point = Gis("q_l." + column);
          return std::to_string(std::stoi(point.substr(point.size() - 3)) - 100);
        };
        links.push_back("Border{Spatial=" + Gis("q_l.Номер_полигона") + ",Point1=" + position("ID_точки1") +
                        ",Point2=" + position("ID_точки2") + "}(Edge(Length=" +
                        Rounded("CartesianObjectLen(q_l.obj, \"m\")") +
                        " Definition=" + Gis("q_l.Прохождение") + "))");
      }
      Do("Close Table q_l");
      std::vector<std::string> writtenBorders;
      for (TXmlNode b = borders.FirstChild(); b; b = b.NextSibling()) writtenBorders.push_back(Tree(b));
      // Compares the lists whole, so a border that is missing, extra or out of the order of
      // Номер_связи fails too.
      EXPECT_EQ(writtenBorders, links) << source.id;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    // Frees the name q_cnt for the selection of the next case.
    Do("Close Table q_cnt");
  }
}

}  // namespace
