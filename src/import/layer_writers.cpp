/*
 * Turns the objects of an import tree into rows of GIS tables, one table per public call. A writer
 * walks the nodes of its group, has Geometry build the map objects in host variables, gathers the
 * column values in a row and hands both to InsertObjectRows, which releases the variables. The
 * network points differ: they share a single host variable and are inserted directly. Texts pass
 * through PutText, which notes in a TChangedTexts local to the call what the columns changed, and
 * Report tells the user after the last row. The document code picks the node paths, since the
 * formats name and nest their elements differently.
 */
#include "import/layer_writers.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "_common/gis_query_table.h"
#include "_common/text_routines.h"
#include "import/document_kind.h"
#include "import/file_number.h"
#include "import/import_address.h"
#include "import/layer_writer.h"
#include "import/object_tree.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"

namespace zemdesk::import {

namespace {

const char* const kSymbolStyle = "Symbol(41,0,4,\"MapInfo Cartographic\",0,0)";
const char* const kOmsSymbol = "Symbol(33,16711680,12,\"UZgeopunkt\",0,0)";
const char* const kPlainBrush = "Brush(1,0,16777215)";

// An empty list gives false, so ZonePaths has to test for its codeless rows separately.
bool OneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}
// Leaves out 701, which shares the contour, area, address and cost paths of the other three
// (AnyExtract) but keeps its purpose directly in params/purpose.
bool CurrentExtract(int code) { return OneOf(code, {401, 501, 601}); }
bool AnyExtract(int code) { return OneOf(code, {401, 501, 601, 701}); }

// The text of the first node the path finds; nothing when it finds none.
std::optional<std::string> Find(const xml::TXmlNode& from, std::string_view path) {
  const xml::TXmlNode node = from.SelectSingleNode(path);
  if (!node) return std::nullopt;
  // A node that is present but blank gives an empty string, not nullopt, so callers can tell a
  // blank value from a missing one.
  return node.Text();
}

std::string FindText(const xml::TXmlNode& from, std::string_view path) {
  // The codeless coastline row of kZonePaths has an empty name path; it is answered here without
  // querying the document.
  if (path.empty()) return {};
  return Find(from, path).value_or(std::string());
}

// Reads a register number with "." as the separator; false when it is none.
bool ReadOrdinate(const xml::TXmlNode& from, std::string_view path, double& value) {
  const std::optional<std::string> textValue = Find(from, path);
  // A missing node ends the test before the parse, so `value` means something only when the result
  // is true.
  return textValue && TryFileNumber(text::Trim(*textValue), value);
}

// Releases the host variable of the geodetic points however the writer ends.
class THostVariable {
 public:
  explicit THostVariable(TMapInfo& MI) : MI(MI), Name(MI.Dim("Object")) {}
  ~THostVariable() { MI.UnDim(Name); }
  // A copy would release the same variable name a second time.
  THostVariable(const THostVariable&) = delete;
  THostVariable& operator=(const THostVariable&) = delete;
  TMapInfo& MI;
  const std::string Name;
};

}  // namespace

// Sets the table's coordinate system before any geometry is built. It runs ahead of the node loop,
// so with Delete set the old rows go even when the group turns out to be empty; ImportQuarters
// waits for a quarter with spatial data instead.
void TLayerWriters::Prepare(std::string_view table, bool Delete) {
  S.MI.SetCoordSys("Table", std::string(table));
  if (Delete && !table.empty()) S.MI.Exec(kDeleteRows, {std::string(table)});
}

void TLayerWriters::ShowProgress(const TObjectNode& node) {
  // The prefix is the root quarter's caption, even for a node that lies in another quarter of the
  // plan.
  if (S.Progress) S.Progress(Tree.QuarterNode.Caption + "\\" + node.Caption, node.AbsoluteIndex);
}

// A plan may hold several quarters: each object is stamped with its own, as regfeed stamps it.
std::string TLayerWriters::QuarterText(const TObjectNode& node) const {
  return text::Trim(QuarterOf(Tree, node.Element).Caption);
}

// Builds the map objects of one element into `vars`, in the coordinate system of the target table.
// A failure is only returned: the caller names the object in its own box and goes on to write the
// row.
uint8_t TLayerWriters::Geometry(const xml::TXmlNode& element, std::string_view table, TStrList& vars,
                                std::string_view pen, std::string_view brush, bool SingleElement, bool SwapXY,
                                const std::string& area) {
  TGeometryImport geometry(S.MI, S.TempDir, S.DocumentCode);
  const std::string coordSys = S.MI.TableInfo(std::string(table), 29).AsString;
  // ImportGeometry needs both as arguments; what it leaves in them is dropped, and the next
  // element starts from zero again.
  int32_t counter = 0;
  double mt = 0;
  const uint8_t result = geometry.ImportGeometry(element, coordSys, vars, kSymbolStyle, pen, brush, "", counter, mt, 0,
                                                 SingleElement, SwapXY);
  // Asked only after an import that did not fail, so the caller's failure box is not followed by a
  // second one about rings.
  if (result != grFailed && !area.empty()) ShowRingFault(area, geometry.RingFault());
  return result;
}

// The value goes into the row unquoted, so it must already be a literal the GIS can read, such as
// the results of FloatToGeneral and NumberLiteral. When the table has neither name the value is
// dropped without a message.
void TLayerWriters::Put(TObjectRow& row, std::string_view table, std::string_view value, std::string_view name,
                        std::string_view second) {
  const std::string column = TargetColumn(S.MI, table, name, second);
  if (!column.empty()) row.Add(column, value);
}

void TLayerWriters::PutText(TObjectRow& row, std::string_view table, std::string value, TChangedTexts& cuts,
                            const std::string& object, std::string_view name, std::string_view second,
                            size_t cutBefore) {
  // `value` is the function's own copy because TextColumn rewrites it to fit the column. Quoting
  // has to come after that: fitting a quoted text could cut off its closing quote.
  const std::string column = TextColumn(S.MI, table, name, second, value, &cuts, object, cutBefore);
  if (!column.empty()) row.Add(column, QuoteMI(value));
}

void TLayerWriters::ImportQuarters(std::string_view table, bool Delete, bool SwapXY) {
  const TObjectNode& first = Tree.QuarterNode;
  // Without a root quarter element nothing is written, not even the plan's further quarters.
  if (!first.Element) return;
  bool prepared = false;
  TChangedTexts cuts;
  // The root's quarter, then the plan's further ones, each under its own number.
  for (const TObjectNode* quarter : Quarters(Tree)) {
    if (S.Progress) S.Progress({}, first.AbsoluteIndex);
    // Takes a SpatialData element at any depth, whatever its namespace, or a spatial_data child. A
    // quarter with neither gives no row.
    const xml::TXmlNode spatial = quarter->Element.SelectSingleNode(".//*[local-name()=\"SpatialData\"] | spatial_data");
    if (!spatial) continue;
    const std::string status = text::Trim(quarter->Caption);
    if (S.Progress) S.Progress(status, first.AbsoluteIndex);
    // Preparation waits for the first quarter that has spatial data, so a file without any leaves
    // the table's rows alone. The flag keeps a second quarter from deleting the row just written
    // for the first.
    if (!prepared) {
      S.MI.SetCoordSys("Table", std::string(table));
      if (Delete && !table.empty()) S.MI.Exec(kDeleteRows, {std::string(table)});
      prepared = true;
    }
    TStrList vars;
    // After a failure the row is still written; if `vars` stayed empty it goes in with its
    // attributes alone.
    if (Geometry(spatial, table, vars, "Pen(20,2,255)", kPlainBrush, false, SwapXY, "квартала " + status) == grFailed) {
      ui::ShowError("Ошибка в графическом объекте квартала - " + status);
    }
    TObjectRow row;
    // The number goes to "Квартал" when the table has that column and is otherwise offered to
    // "Обозначение".
    PutText(row, table, status, cuts, status, S.MI.FindColumn(table, "Квартал", false) > 0 ? "Квартал" : "Обозначение");
    PutText(row, table, ImportDocumentText(S.HeaderNumber, S.HeaderDate), cuts, status, "Документ");
    InsertObjectRows(S.MI, table, row, vars);
  }
  cuts.Report();
}

void TLayerWriters::ImportOmsPoints(std::string_view table, bool Delete) {
  // One variable serves all the points, refilled before each insert. It is declared ahead of
  // Prepare so that it is released on any exit, and the rows bypass InsertObjectRows, which would
  // release it after the first point.
  THostVariable point(S.MI);
  Prepare(table, Delete);
  const bool extract = CurrentExtract(S.DocumentCode);
  // Gives the path of a field in either layout: for "ord_x" and "OrdX" it is oms_point/ord_x under
  // code 401, and a child with the local name OrdX under code 1.
  const auto path = [&](const char* current, const char* older) {
    return extract ? std::string("oms_point/") + current : text::Format("*[local-name()=\"%s\"]", {older});
  };
  TChangedTexts cuts;
  for (const TObjectNode& node : Tree.OmsNode.Children) {
    if (!node.Element) continue;
    const std::optional<std::string> number = Find(node.Element, path("p_nmb", "PNmb"));
    // A point is named by its quarter and number, as regfeed names it: its caption is its name,
    // whose own characters may be what is told.
    const std::string object = number ? text::Trim(QuarterOf(Tree, node.Element).Caption) + ":" + text::Trim(*number)
                                      : text::Trim(node.Caption);
    ShowProgress(node);
    double x = 0;
    double y = 0;
    // A point the file gives without both ordinates has no place on the map: it
    // is left out.
    if (!ReadOrdinate(node.Element, path("ord_x", "OrdX"), x) ||
        !ReadOrdinate(node.Element, path("ord_y", "OrdY"), y)) {
      continue;
    }
    TObjectRow row;
    PutText(row, table, QuarterText(node), cuts, object, "Квартал");
    PutText(row, table, "ГССН", cuts, object, "Тип");
    if (number) PutText(row, table, text::Trim(*number), cuts, object, "Тип_знака", "Номер");
    // The name as the file writes it, blanks at its ends included, as regfeed keeps it.
    if (const auto v = Find(node.Element, path("p_name", "PName"))) {
      PutText(row, table, *v, cuts, object, "Наименование_знака", "Название");
    }
    if (const auto v = Find(node.Element, path("p_klass", "PKlass"))) {
      PutText(row, table, *v, cuts, object, "Класс_сети", "Класс");
    }
    // The map point is (Y, X): the register's easting goes to the first
    // geodetic column.
    Put(row, table, text::FloatToGeneral(y), "Xгео", "X");
    Put(row, table, text::FloatToGeneral(x), "Yгео", "Y");
    row.Add("Obj", point.Name);
    // Must precede the insert, whose "Obj" value is the bare name of this variable. With ord_x
    // 480000 and ord_y 1320000 the point is made at (1320000, 480000).
    S.MI.CreatePoint(iiVariable, point.Name, y, x, kOmsSymbol);
    S.MI.Insert(table, row.Names, row.Values);
  }
  cuts.Report();
}

enum class TZoneWriter { zwBoundaries, zwZones, zwCoastlines };

// Kept outside the unnamed namespace because it completes the type the header declares for
// ImportZoneGroup.
struct TZonePathRow {
  TZoneWriter writer;
  // The list does not own its numbers: they live as long as the row initialised with them, so rows
  // belong in a static table and are passed by reference.
  std::initializer_list<int> codes;
  // Alternatives joined by "|" are not ranked: the node that comes first in the file is taken,
  // whatever its place in the path.
  const char* name;
  // Empty when the format has no document name to read; the column is then left out of the row.
  const char* documentName;
  // Selects the geometry elements, one pass of the contour loop for each; "." makes the object's
  // own element the single one.
  const char* elements;
  // Whether a contour's own number_pp replaces its position as the contour number.
  bool numberPp;
};

namespace {

// Name, document name and element paths by document code; the row with no codes serves every
// other code of its writer.
const TZonePathRow kZonePaths[] = {
    {TZoneWriter::zwBoundaries, {401, 501, 601},
     "b_object_municipal_boundary/description | b_object_municipal_boundary/b_object/type_boundary/value | "
     "b_object_inhabited_locality_boundary/description | "
     "b_object_inhabited_locality_boundary/b_object/type_boundary/value",
     "", "b_contours_location/contours/contour", true},
    {TZoneWriter::zwBoundaries, {1301}, "municipal_boundary/type_boundary/value", "",
     "contours_location/contours/contour", false},
    {TZoneWriter::zwBoundaries, {}, "*[local-name()=\"Description\"]", "",
     "*[local-name()=\"Boundaries\"]/*[local-name()=\"Boundary\"]", false},
    {TZoneWriter::zwZones, {401, 501, 601},
     "b_object_zones_and_territories/description | b_object_zones_and_territories/b_object/type_boundary/value | "
     "b_object_inhabited_locality_boundary/description | b_object_inhabited_locality_boundary/description | "
     "object_public_easement/type_boundary/value",
     "b_object_zones_and_territories/name_by_doc",
     "b_contours_location/contours/contour | contours_location/contours/contour", true},
    {TZoneWriter::zwZones, {1101}, "type_boundary/value", "type_boundary/value", "contours_location/contours/contour",
     false},
    {TZoneWriter::zwZones, {}, "*[local-name()=\"Description\"]", "*[local-name()=\"Description\"]", ".", false},
    {TZoneWriter::zwCoastlines, {601},
     "b_object_zones_and_territories/water/water_object_name | b_object_coastline/water/water_object_name", "",
     "b_contours_location/contours/contour", true},
    {TZoneWriter::zwCoastlines, {1101}, "coastline/type_boundary", "", "contours_location/contours/contour", false},
    // No name is kept for the coastlines of other files.
    {TZoneWriter::zwCoastlines, {}, "", "", ".", false},
};

// The first match wins, so a writer's codeless row must stay below its rows with codes. For zones,
// code 1101 finds the type_boundary row and code 1 falls through to the Description row; for
// coastlines, 401 falls through as well.
const TZonePathRow& ZonePaths(TZoneWriter writer, int code) {
  for (const TZonePathRow& row : kZonePaths) {
    if (row.writer == writer && (row.codes.size() == 0 || OneOf(code, row.codes))) return row;
  }
  // Reached only when a writer has no codeless row; the present three have one, so this guards a
  // newly added writer.
  throw std::logic_error("no zone paths");
}

}  // namespace

// Writes the contours of each object as separate rows that repeat its number, name and document
// name. An object whose path selects no elements gives no row, unlike a building in
// ImportBuildings.
void TLayerWriters::ImportZoneGroup(const TObjectNodes& nodes, const TZonePathRow& paths, std::string_view pen,
                                    std::string_view kind, bool areas, std::string_view table, bool Delete,
                                    bool SwapXY) {
  Prepare(table, Delete);
  TChangedTexts cuts;
  for (const TObjectNode& node : nodes) {
    if (!node.Element) continue;
    ShowProgress(node);
    const std::string object = text::Trim(node.Caption);
    std::string name;
    // The file is searched for the name only when the table has a column to hold it.
    if (S.MI.FindColumn(table, "Наименование", false) > 0) name = text::Trim(FindText(node.Element, paths.name));
    std::string documentName;
    if (*paths.documentName != 0 && S.MI.FindColumn(table, "Наименование_док", false) > 0) {
      documentName = text::Trim(FindText(node.Element, paths.documentName));
    }
    const xml::TXmlNodeList elements = node.Element.SelectNodes(paths.elements);
    for (int i = 0; i < elements.Length(); ++i) {
      const xml::TXmlNode element = elements.Item(i);
      TStrList vars;
      // An empty text switches off the ring check in Geometry.
      const std::string area = areas ? std::string(kind) + " " + node.Caption : std::string();
      if (Geometry(element, table, vars, pen, kPlainBrush, false, SwapXY, area) == grFailed) {
        ui::ShowError("Ошибка в графическом объекте " + std::string(kind) + " - " + node.Caption);
      }
      // The position counted from 1 serves unless the contour carries number_pp: the third element
      // is "3", but "7" when its number_pp says 7.
      std::string contour = std::to_string(i + 1);
      const std::string elementName = element.NodeName();
      if (paths.numberPp && (elementName == "Contour" || elementName == "contour")) {
        if (const auto v = Find(element, "number_pp")) contour = *v;
      }
      TObjectRow row;
      PutText(row, table, QuarterText(node), cuts, object, "Квартал");
      PutText(row, table, object, cuts, object, "Учетный_номер");
      PutText(row, table, contour, cuts, object, "Номер_контура");
      if (!name.empty()) PutText(row, table, name, cuts, object, "Наименование");
      if (!documentName.empty()) PutText(row, table, documentName, cuts, object, "Наименование_док");
      InsertObjectRows(S.MI, table, row, vars);
    }
  }
  cuts.Report();
}

// This writer and the next two differ only in tree group, path row, pen, wording and ring check.
void TLayerWriters::ImportBoundaries(std::string_view table, bool Delete, bool SwapXY) {
  ImportZoneGroup(Tree.BoundsNode.Children, ZonePaths(TZoneWriter::zwBoundaries, S.DocumentCode), "Pen(25,14,16711680)",
                  "территориальной зоны", true, table, Delete, SwapXY);
}

void TLayerWriters::ImportZones(std::string_view table, bool Delete, bool SwapXY) {
  ImportZoneGroup(Tree.ZonesNode.Children, ZonePaths(TZoneWriter::zwZones, S.DocumentCode), "Pen(30,7,16711935)",
                  "охранной зоны", true, table, Delete, SwapXY);
}

void TLayerWriters::ImportCoastlines(std::string_view table, bool Delete, bool SwapXY) {
  // Passes false for `areas`, since a coastline may be an open line and has no rings to judge.
  ImportZoneGroup(Tree.CoastlinesNode.Children, ZonePaths(TZoneWriter::zwCoastlines, S.DocumentCode), "Pen(30,7,255)",
                  "береговой линии", false, table, Delete, SwapXY);
}

namespace {

// The path of a building's geometry elements in the format of the document; empty when the
// format gives none.
std::string BuildingElementPath(int code) {
  // The two older layouts differ in spelling, with and without the underscore, and both paths end
  // at a single spatial element, which is why WriteBuildingRow asks for SingleElement with them.
  if (OneOf(code, {1, 101, 301})) {
    return "./*[local-name()=\"Entity_Spatial\"]/"
           "*[local-name()=\"Spatial_Element\"]";
  }
  if (OneOf(code, {2, 102, 201, 202})) {
    return "./*[local-name()=\"EntitySpatial\"]/"
           "*[local-name()=\"SpatialElement\"]";
  }
  if (AnyExtract(code)) return "contours/contour";
  // Without a path ImportBuildings selects nothing, and each object gives one row without
  // geometry.
  return {};
}

}  // namespace

// What every row of one building, construction or unfinished object holds.
struct TBuildingDetails {
  std::string number;
  std::string purpose;
  // `area` has been through NumberLiteral and may go into a row unquoted; `cost` is the file's own
  // text and must go through PutText.
  std::optional<std::string> area, cost;
  std::optional<TPlaceLine> address;
};

void TLayerWriters::ImportBuildings(std::string_view table, bool Delete, bool SwapXY) {
  Prepare(table, Delete);
  TChangedTexts cuts;
  const std::string elementPath = BuildingElementPath(S.DocumentCode);
  const struct {
    // A reference, not a copy: the group is recognised below by the address of its node list.
    const TObjectNodes& nodes;
    const char* type;
  } groups[] = {{Tree.BuildingsNode.Children, "ЗД"}, {Tree.ConstructionsNode.Children, "СО"},
                {Tree.UncompletedNode.Children, "НС"}};
  for (const auto& group : groups) {
    const bool buildings = &group.nodes == &Tree.BuildingsNode.Children;
    for (const TObjectNode& node : group.nodes) {
      if (!node.Element) continue;
      ShowProgress(node);
      // Read once per object and repeated in the row of each of its elements.
      const TBuildingDetails details = ReadBuilding(node, buildings);
      xml::TXmlNodeList elements;
      if (!elementPath.empty()) elements = node.Element.SelectNodes(elementPath);
      // An object without elements still gives its row, without object.
      const int rows = elements.Length() == 0 ? 1 : elements.Length();
      for (int j = 0; j < rows; ++j) {
        // An object with three elements gives three rows. With none, the single pass hands over
        // the null element of an empty list, which WriteBuildingRow takes as no geometry.
        WriteBuildingRow(node, details, group.type, elements.Item(j), table, SwapXY, cuts);
      }
    }
  }
  cuts.Report();
}

TBuildingDetails TLayerWriters::ReadBuilding(const TObjectNode& node, bool buildings) {
  const int code = S.DocumentCode;
  const xml::TXmlNode& object = node.Element;
  TBuildingDetails details;
  details.number = text::Trim(node.Caption);
  details.purpose = BuildingPurpose(object, buildings);
  details.area = NumberLiteral(FirstNode(object, AnyExtract(code) ? "params/area" : "*[local-name()=\"Area\"]"));
  // The register's files keep a building's address and cost under its object element, as its
  // number; files of the older layout beside it. The first the record gives is read.
  const xml::TXmlNode addressNode = object.SelectSingleNode(
      AnyExtract(code) ? "object/address_location/address | address_location/address" : "*[local-name()=\"Address\"]");
  // Stays unset when the record has no address node, and the row then omits the column.
  if (addressNode) details.address = ComposeImportAddress(addressNode, code, S.conSpr);
  details.cost =
      Find(object, AnyExtract(code) ? "object/cost/value | cost/value" : "*[local-name()=\"CadastralCost\"]/@Value");
  return details;
}

std::string TLayerWriters::BuildingPurpose(const xml::TXmlNode& object, bool buildings) {
  const int code = S.DocumentCode;
  std::string purpose;
  if (CurrentExtract(code)) {
    purpose = FindText(object, "object/params/purpose/value | params/purpose/value");
  } else if (code == 701) {
    purpose = FindText(object, "params/purpose");
  } else {
    // A building's purpose is looked for among the direct children, that of the other kinds at any
    // depth.
    purpose = FindText(
        object, buildings ? "*[local-name()=\"AssignationBuilding\"]" : ".//*[local-name()=\"AssignationName\"]");
  }
  purpose = text::Trim(purpose);
  // Needs the reference book connection. A purpose the book does not know, such as one already
  // written in words, stays as the file gives it.
  if (buildings && !purpose.empty() && S.conSpr) {
    const std::string name = LookupByCode(S.conSpr, "dAssBuilding", "ID", purpose, "Content");
    if (!name.empty()) purpose = name;
  }
  return purpose;
}

void TLayerWriters::WriteBuildingRow(const TObjectNode& node, const TBuildingDetails& details, const char* type,
                                     const xml::TXmlNode& element, std::string_view table, bool SwapXY,
                                     TChangedTexts& cuts) {
  const int code = S.DocumentCode;
  const std::string& number = details.number;
  TStrList vars;
  std::string contour;
  if (element) {
    // An extract's contour is handed over whole, hence SingleElement is false for it.
    if (Geometry(element, table, vars, "Pen(2,2,0)", "Brush(29,0,16777215)", !AnyExtract(code), SwapXY) ==
        grFailed) {
      ui::ShowError("Ошибка в графическом объекте ОКСа - " + node.Caption);
    }
    contour = AnyExtract(code) ? FindText(element, "number_pp") : element.GetAttribute("Number");
  }
  TObjectRow row;
  // A building of a neighbouring quarter carries its own quarter in its full number.
  const bool ownQuarter = std::count(number.begin(), number.end(), ':') >= 3;
  // "26:05:010101:12" has three colons, so its quarter is taken from the number itself; a number
  // with fewer gets the quarter that holds the object in the file.
  PutText(row, table, ownQuarter ? CadNumberQuarter(number) : QuarterText(node), cuts, number, "Квартал");
  PutText(row, table, type, cuts, number, "Тип");
  PutText(row, table, number, cuts, number, "Номер");
  PutText(row, table, contour, cuts, number, "Номер_контура");
  // Contour "2" of "26:05:010101:12" is written as "26:05:010101:12(2)"; without a contour number
  // the plain number stands.
  PutText(row, table, contour.empty() ? number : number + "(" + contour + ")", cuts, number, "Обозначение");
  PutText(row, table, details.purpose, cuts, number, "Назначение");
  if (element) {
    const auto radius = NumberLiteral(FirstNode(element, CurrentExtract(code) ? ".//r" : ".//*[local-name()=\"R\"]"));
    // A missing or unreadable radius is written as 0; an object without geometry leaves the column
    // out.
    Put(row, table, radius.value_or("0"), "Радиус");
  }
  if (details.area) Put(row, table, *details.area, "Площадь");
  if (details.address) {
    // The limit is passed on so that an address already cut while it was composed is reported even
    // when it now fits the column.
    PutText(row, table, details.address->text, cuts, number, "Местоположение", {},
            details.address->cut ? kPlaceAddressLimit : 0);
  }
  if (details.cost) PutText(row, table, *details.cost, cuts, number, "Стоимость");
  // With several variables the same attributes are inserted once for each; with none, once without
  // an object.
  InsertObjectRows(S.MI, table, row, vars);
}

}  // namespace zemdesk::import
