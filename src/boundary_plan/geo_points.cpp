/*
 * Keeps an in-memory list of geodetic points in step with a MapInfo table. Load copies suitable
 * table rows into the list; once Attach has hung the handlers, each post updates or inserts a
 * table row and each delete removes one. The list's ID field holds the table's RowID and is the
 * only tie between the two. The shared IsProcessing flag keeps posts from being written back while
 * it is set.
 */
#include "boundary_plan/geo_points.h"

#include <charconv>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "reports/document_export.h"

namespace zemdesk::boundary_plan {

namespace {

constexpr const char* kTmp = "q_tmp";

// The network types the list shows again when the dialog opens; the others are written only.
bool Listed(int64_t type) { return type >= 0 && type <= 2; }

// The GIS row's network code as the ID of its dGeoNets row; -1 when the code is none of them.
int64_t NetworkType(const std::shared_ptr<db::TConnection>& con, const std::string& code) {
  const std::string id = LookupByCode(con, "dGeoNets", "Code", code, "ID");
  int64_t type = -1;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), type);
  // The whole text has to be a number: "2" gives 2, while "2a" or an empty lookup result gives -1,
  // which Listed then rejects.
  return error == std::errc() && end == id.data() + id.size() && !id.empty() ? type : -1;
}

// The list field a GIS column takes its value from, in the order of the statements' columns.
struct TColumn {
  const char* gis;
  const char* list;
};
// The pairs serve both directions, Load reading `gis` into `list` and BeforePost the reverse. The
// names can differ, as with "Наименование_знака" and "Название".
constexpr TColumn kTextColumns[] = {{"Наименование_сети", "Наименование_сети"},
                                    {"Класс_сети", "Класс_сети"},
                                    {"Наименование_знака", "Название"},
                                    {"Тип_знака", "Тип_МЗ"}};
constexpr TColumn kStateColumns[] = {{"Состояние_наружное_знака", "Состояние_наружное_знака"},
                                     {"Состояние_центра_знака", "Состояние_центра_знака"},
                                     {"Состояние_марки_знака", "Состояние_марки_знака"}};

}  // namespace

// Types 0 and 5 share one symbol.
std::string GeoNetSymbol(int64_t type) {
  switch (type) {
    case 0:
    case 5: return "Symbol(33, 0, 14, \"UZgeopunkt\", 0, 0)";
    case 1: return "Symbol(34, 0, 14, \"UZgeopunkt\", 0, 0)";
    case 2: return "Symbol(36, 0, 14, \"UZgeopunkt\", 0, 0)";
    case 3: return "Symbol(41, 0,  6, \"MapInfo Cartographic\", 0, 0)";
    case 4: return "Symbol(40, 0,  9)";
    default: return {};
  }
}

void CreatePointList(db::TClientDataSet& tab) {
  using db::TColumnType;
  tab.Close();
  tab.AddFieldDef("ID", TColumnType::ctInteger);
  tab.AddFieldDef("Тип", TColumnType::ctInteger);
  tab.AddFieldDef("Код", TColumnType::ctText, 4);
  // These names must match the `list` names of kTextColumns, by which Load and BeforePost find the
  // fields; the state fields below take theirs from kStateColumns directly.
  for (const char* name : {"Наименование_сети", "Класс_сети", "Название", "Тип_МЗ"}) {
    tab.AddFieldDef(name, TColumnType::ctText, 255);
  }
  tab.AddFieldDef("X", TColumnType::ctFloat);
  tab.AddFieldDef("Y", TColumnType::ctFloat);
  for (const TColumn& c : kStateColumns) tab.AddFieldDef(c.list, TColumnType::ctText, 20);
  tab.AddFieldDef("Состояние_дата", TColumnType::ctDateTime);
  tab.AddFieldDef("Система_координат", TColumnType::ctText, 255);
  tab.AddFieldDef("CsCode", TColumnType::ctText, 12);
  tab.CreateDataSet();
}

// The map, the list and the flag are held by reference, so they must outlive this object; the
// connection is shared.
TGeoPoints::TGeoPoints(TMapInfo& MI, std::shared_ptr<db::TConnection> con, db::TClientDataSet& tab, bool& isProcessing)
    : MI(MI), con(std::move(con)), tab(tab), IsProcessing(isProcessing) {}

void TGeoPoints::Attach() {
  // Both handlers capture `this`, so the object has to stay alive and in place as long as the list
  // can post or delete.
  tab.BeforePost = [this](db::TDataSet& ds) { BeforePost(ds); };
  tab.BeforeDelete = [this](db::TDataSet& ds) { BeforeDelete(ds); };
}

void TGeoPoints::Load() {
  for (MI.Fetch(kGeoTable, fdFirst); !MI.EOT(kGeoTable); MI.Fetch(kGeoTable, fdNext)) {
    const std::string code = reports::ColumnText(MI, kGeoTable, "Тип");
    const int64_t type = NetworkType(con, code);
    if (!Listed(type)) continue;
    // A row without an object is passed over before its kind is asked: the GIS refuses the
    // question, and its error would end the loading.
    const std::string object = text::Format("%s.obj", {kGeoTable});
    if (MI.Eval("Str$(%s)", {object}).AsString.empty() || MI.ObjectInfo(object, 1).AsInteger != 5) continue;
    tab.Append();
    // The RowID is what BeforePost and BeforeDelete later find the table row by.
    tab.FieldByName("ID").SetAsInteger(MI.RowID(kGeoTable));
    tab.FieldByName("Тип").SetAsInteger(type);
    tab.FieldByName("Код").SetAsString(code);
    for (const TColumn& c : kTextColumns) tab.FieldByName(c.list).SetAsString(reports::ColumnText(MI, kGeoTable, c.gis));
    // The list keeps the geodetic order: its X (north) is the map's y.
    tab.FieldByName("X").SetAsFloat(static_cast<double>(MI.Eval("%s.Y", {kGeoTable}).AsFloat));
    tab.FieldByName("Y").SetAsFloat(static_cast<double>(MI.Eval("%s.X", {kGeoTable}).AsFloat));
    for (const TColumn& c : kStateColumns) {
      tab.FieldByName(c.list).SetAsString(reports::ColumnText(MI, kGeoTable, c.gis));
    }
    const std::string system = reports::ColumnText(MI, kGeoTable, "Система_координат");
    // The code is kept beside the readable name because BeforePost writes the code back, not the
    // name.
    tab.FieldByName("CsCode").SetAsString(system);
    tab.FieldByName("Система_координат").SetAsString(LookupByCode(con, "CoordSystems", "ID", system, "Content"));
    tab.Post();
  }
  tab.First();
}

void TGeoPoints::BeforePost(db::TDataSet& ds) {
  if (IsProcessing) return;
  // Numbers reach the statements with "." whatever the locale: the formatter never reads it.
  struct TProcessing {
    // The destructor resets the flag on every way out, including an exception from a GIS
    // statement; otherwise later posts would silently write nothing.
    bool& flag;
    ~TProcessing() { flag = false; }
  } processing{IsProcessing};
  IsProcessing = true;
  const TObjectVariable point(MI);
  // Has to come before CreatePoint, which reads its coordinates in the current coordinate system.
  MI.SetCoordSys("Table", kGeoTable);

  // A row without an ID searches for RowID 0, which matches nothing because MapInfo numbers rows
  // from 1, so it ends in the insert branch.
  const int64_t id = ds.FieldByName("ID").IsNull() ? 0 : ds.FieldByName("ID").AsInteger();
  const int64_t type = ds.FieldByName("Тип").IsNull() ? -1 : ds.FieldByName("Тип").AsInteger();
  const std::string code = LookupByCode(con, "dGeoNets", "ID", std::to_string(type), "Code");
  ds.FieldByName("Код").SetAsString(code);
  const double x = ds.FieldByName("X").AsFloat(), y = ds.FieldByName("Y").AsFloat();
  // The axes are swapped back here: a list row with X = 100.5 and Y = 200.25 becomes a point at
  // (200.25, 100.5), and the X column below likewise receives the list's Y.
  MI.CreatePoint(iiVariable, point.Name(), y, x, GeoNetSymbol(type));

  // The two lists are parallel: every column added to `fields` needs its value at the same
  // position in `values`. Texts go through QuoteMI, while the rounded coordinates and the object
  // variable's name go in bare.
  TTextList fields{"Тип"}, values{QuoteMI(code)};
  for (const TColumn& c : kTextColumns) {
    fields.push_back(c.gis);
    values.push_back(QuoteMI(ds.FieldByName(c.list).AsString()));
  }
  fields.insert(fields.end(), {"X", "Y"});
  values.push_back(MI.RoundMIStr(y, "0.01"));
  values.push_back(MI.RoundMIStr(x, "0.01"));
  for (const TColumn& c : kStateColumns) {
    fields.push_back(c.gis);
    values.push_back(QuoteMI(ds.FieldByName(c.list).AsString()));
  }
  fields.insert(fields.end(), {"Система_координат", "obj"});
  values.push_back(QuoteMI(ds.FieldByName("CsCode").AsString()));
  values.push_back(point.Name());

  MI.Exec(kRowByNumber, {kGeoTable, id, kTmp});
  const TQueryTable selected(MI, kTmp);
  if (selected.RowCount() != 0) {
    // The query table holds just the row found by its number, and MapInfo passes an update of it
    // on to the base table.
    MI.Update(kTmp, fields, values, 0);
  } else {
    MI.Insert(kGeoTable, fields, values);
    // An inserted row goes to the end of the table, so fetching the last row makes it current and
    // its RowID can be read. Storing that in ID now, before the post completes, lets the next post
    // of this row update it instead of inserting another.
    MI.Fetch(kGeoTable, fdLast);
    ds.FieldByName("ID").SetAsInteger(MI.RowID(kGeoTable));
  }
}

void TGeoPoints::BeforeDelete(db::TDataSet& ds) {
  // MapInfo does not renumber the remaining rows until the table is packed, so the IDs held by the
  // other list rows still fit after a delete.
  MI.Exec("Delete From %s Where RowID = %d", {kGeoTable, ds.FieldByName("ID").AsInteger()});
}

}  // namespace zemdesk::boundary_plan
