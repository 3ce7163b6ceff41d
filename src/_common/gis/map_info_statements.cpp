// The statement methods of TMapInfo: one per MapBasic statement the system sends. Their texts,
// blanks included, are what scripts and stored workspaces were written against.
#include <string>

#include "_common/gis/map_info.h"
#include "_common/gis/statement_text.h"
#include "platform/text/unicode.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

// Every value other than iiWindow takes the variable form. The designator goes in unquoted: the
// number 12 with iiWindow gives "Into Window 12", while the name objNew otherwise gives "Into
// Variable objNew".
std::string IntoClause(TInsertInto ii, const TMIVariant& winvar) {
  return text::Format(ii == iiWindow ? "Into Window %s" : "Into Variable %s", {mi_text::VariantText(winvar)});
}

// A file name as a quoted string. A caller may have framed it in double quotes already: that
// frame is taken off first, and every quote left inside is doubled, so that a folder named with
// a quote stays part of the name.
std::string QuotedFileName(std::string_view name) {
  // An empty name comes back as empty text, not as a pair of quotes.
  if (name.empty()) return {};
  if (name.front() == '"') name.remove_prefix(1);
  // The emptiness test is needed because a name of one lone quote is used up by the line above,
  // and back() on an empty view is undefined.
  if (!name.empty() && name.back() == '"') name.remove_suffix(1);
  return TMapInfo::QuotedStr(name);
}

// Where an option directly follows another item in the template, callers put the leading blank
// into `yes`, so that the false case leaves no stray blank behind.
std::string Choice(bool flag, const char* yes, const char* no = "") { return flag ? yes : no; }

}  // namespace

// Layers is written without quotes, so an expression that needs them must bring them. Window 12,
// Roads and Animate give "Add Map Window 12 Layer Roads Animate".
void TMapInfo::AddMap(int32_t WinID, std::string_view Layers, bool Animate) {
  Exec("Add Map Window %d Layer %s%s", {WinID, Layers, Choice(Animate, " Animate")});
}

// IsEnable and IsCheck say which of the two states the statement touches; Enabled and Checked are
// read only when their own flag is set. This way a caller can tick an item without disturbing
// whether it is enabled.
void TMapInfo::AlterButtonItem(std::string_view Handler, bool IsEnable, bool Enabled, bool IsCheck, bool Checked) {
  std::string options;
  if (IsEnable) options += Enabled ? "Enable" : "Disable";
  if (IsCheck) options += Checked ? " Check" : " Uncheck";
  Exec("Alter Button Item %s %s", {Handler, options});
}

// GeoValue passes through VariantText, so a fractional coordinate is written with a point,
// whatever the locale.
void TMapInfo::AlterObjectGeography(std::string_view Obj, int32_t GeoCode, const TMIVariant& GeoValue) {
  Exec("Alter Object %s Geography %d, %s", {Obj, GeoCode, mi_text::VariantText(GeoValue)});
}

void TMapInfo::AlterObjectInfo(std::string_view Obj, int32_t InfoCode, const TMIVariant& InfoValue) {
  Exec("Alter Object %s Info %d, %s", {Obj, InfoCode, mi_text::VariantText(InfoValue)});
}

// Polygon and node numbers count from 1, and the Position clause is written only when both are
// positive. Adding works without it, but setting or removing needs a definite node, so those two
// send nothing when either number is 0 or less. Polygon 1 and node 3 give "Position 1, 3".
void TMapInfo::AlterObjectNode(std::string_view Obj, TAlterObject aoType, int32_t PolNum, int32_t NodeNum, double X,
                               double Y) {
  const bool hasPosition = PolNum > 0 && NodeNum > 0;
  const std::string position = hasPosition ? text::Format("Position %d, %d", {PolNum, NodeNum}) : "";
  switch (aoType) {
    case aoAdd:
      Exec("Alter Object %s Node Add %s (" ZD_MI_NUM ", " ZD_MI_NUM ")", {Obj, position, X, Y});
      return;
    case aoSet:
      if (hasPosition) Exec("Alter Object %s Node Set %s (" ZD_MI_NUM ", " ZD_MI_NUM ")", {Obj, position, X, Y});
      return;
    case aoRemove:
      if (hasPosition) Exec("Alter Object %s Node Remove %s", {Obj, position});
      return;
  }
}

void TMapInfo::Browse(std::string_view Expr, std::string_view Tabs, std::string_view Params) {
  Exec("Browse %s From %s %s", {Expr, Tabs, Params});
}

void TMapInfo::CloseAll(bool Interactive) { Exec("Close All %s", {Choice(Interactive, "Interactive")}); }

// A table that FindTable does not find is left alone, so cleanup code such as the destructor of
// TQueryTable may call this for a query that never produced its table. Values other than ctCommit
// and ctInteractive, ctRollback among them, send the plain statement, which drops unsaved edits
// without asking.
void TMapInfo::CloseTable(std::string_view TName, TCloseTableParams par) {
  if (!FindTable(TName)) return;
  // The commit has to come first: once the table is closed its edits are gone.
  if (par == ctCommit) CommitTable(TName, "", "");
  Exec("Close Table %s %s", {TName, Choice(par == ctInteractive, "Interactive")});
}

// Window 0 stands for no window, so a caller need not check whether it ever opened one.
void TMapInfo::CloseWindow(int32_t WinID, bool Interactive) {
  if (WinID == 0) return;
  Exec("Close Window %d%s", {WinID, Choice(Interactive, " Interactive")});
}

// Without FSpec the table is saved in place; with it, the statement saves under that name. FSpec
// must come unframed, because QuotedStr, unlike QuotedFileName, does not take off quotes the
// caller has put around it. CrdSys is a complete clause or empty.
void TMapInfo::CommitTable(std::string_view TName, std::string_view FSpec, std::string_view CrdSys) {
  const std::string as = FSpec.empty() ? "" : " As " + QuotedStr(FSpec);
  Exec("Commit Table %s%s %s", {TName, as, CrdSys});
}

void TMapInfo::CreateCollection(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points,
                                const TTextList& Region, const TTextList& PLine, std::string_view StPen,
                                std::string_view StBrush, std::string_view StSymbol) {
  // The numbered placeholders pick arguments by position from 0, since the pen, argument 7, is
  // used twice: for the region and for the polyline. A new argument put anywhere but at the end
  // shifts these numbers. The fixed 1 after Region is the polygon count, so all texts of Region
  // belong to one polygon.
  Exec("Create Collection %0:s Multipoint %1:d %4:s %9:s Region 1 %2:d %5:s %7:s %8:s Pline %3:d %6:s %7:s",
       {IntoClause(ii, winvar), Points.size(), Region.size(), PLine.size(), mi_text::Join(Points, ""),
        mi_text::Join(Region, ""), mi_text::Join(PLine, ""), StPen, StBrush, StSymbol});
}

void TMapInfo::CreateIndex(std::string_view TabName, std::string_view Index) {
  // One statement per column: the GIS indexes a single column at a time.
  size_t start = 0;
  // The comparison is <= so that an empty Index still makes one harmless pass. For "Name, Code"
  // (10 characters) the first comma is at 4 and the next start is 5; the second pass finds no
  // comma, takes the end at 10 and sets start to 11, which ends the loop.
  while (start <= Index.size()) {
    size_t comma = Index.find(',', start);
    if (comma == std::string_view::npos) comma = Index.size();
    const std::string column = text::Trim(Index.substr(start, comma - start));
    // Blank pieces, as between the commas of "A,,B", send no statement.
    if (!column.empty()) Exec("Create Index On %s (%s)", {TabName, column});
    start = comma + 1;
  }
}

// Coordinates are read by the GIS in the coordinate system in force, which SetCoordSys changes, so
// set that before drawing.
void TMapInfo::CreateLine(TInsertInto ii, const TMIVariant& winvar, double X1, double Y1, double X2, double Y2,
                          std::string_view Style) {
  Exec("Create Line %s (" ZD_MI_NUM "," ZD_MI_NUM ")(" ZD_MI_NUM "," ZD_MI_NUM ") %s",
       {IntoClause(ii, winvar), X1, Y1, X2, Y2, Style});
}

void TMapInfo::CreateMap(std::string_view TName, std::string_view CrdSys) {
  Exec("Create Map For %s %s", {TName, CrdSys});
}

// The texts are joined with nothing between them, so each must carry its own parentheses: "(1,2)"
// and "(3,4)" become "2 (1,2)(3,4)".
void TMapInfo::CreateMultiPoint(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points,
                                std::string_view Style) {
  Exec("Create Multipoint %s %d %s %s", {IntoClause(ii, winvar), Points.size(), mi_text::Join(Points, ""), Style});
}

void TMapInfo::CreatePoint(TInsertInto ii, const TMIVariant& winvar, double X, double Y, std::string_view Style) {
  Exec("Create Point %s (" ZD_MI_NUM ", " ZD_MI_NUM ") %s", {IntoClause(ii, winvar), X, Y, Style});
}

void TMapInfo::CreatePolyline(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points,
                              std::string_view Style) {
  Exec("Create PLine %s %d %s %s", {IntoClause(ii, winvar), Points.size(), mi_text::Join(Points, ""), Style});
}

void TMapInfo::CreateRect(TInsertInto ii, const TMIVariant& winvar, double X1, double Y1, double X2, double Y2,
                          std::string_view Style) {
  Exec("Create Rect %s (" ZD_MI_NUM "," ZD_MI_NUM ")(" ZD_MI_NUM "," ZD_MI_NUM ") %s",
       {IntoClause(ii, winvar), X1, Y1, X2, Y2, Style});
}

// Unlike in CreatePolyline, the count stands where MapBasic expects the number of polygons. Each
// text is therefore one whole polygon that begins with its own node count, such as "3
// (0,0)(1,0)(0,1)".
void TMapInfo::CreateRegion(TInsertInto ii, const TMIVariant& winvar, const TTextList& Points,
                            std::string_view Style) {
  Exec("Create Region %s %d %s %s", {IntoClause(ii, winvar), Points.size(), mi_text::Join(Points, ""), Style});
}

// The template writes the quotes around txt, so txt goes through StrToMI first. The word Font is
// written here too: fnt holds only what follows it, while Style is a complete clause.
void TMapInfo::CreateText(TInsertInto ii, const TMIVariant& winvar, std::string_view txt, double X1, double Y1,
                          double X2, double Y2, std::string_view fnt, std::string_view Style) {
  Exec("Create Text %s \"%s\" (" ZD_MI_NUM "," ZD_MI_NUM ")(" ZD_MI_NUM "," ZD_MI_NUM ") Font %s %s",
       {IntoClause(ii, winvar), StrToMI(txt), X1, Y1, X2, Y2, fnt, Style});
}

// Fields is the bare column list, as the template adds the parentheses. TabType comes without the
// word Type, which is written only when there is a type.
void TMapInfo::CreateTable(std::string_view Name, std::string_view Fields, std::string_view FileSpec,
                           std::string_view TabType) {
  const std::string type = TabType.empty() ? "" : "Type " + std::string(TabType);
  Exec("Create Table %s (%s) File \"%s\" %s", {Name, Fields, StrToMI(FileSpec), type});
}

// Take care with RowID: 0 or less drops the condition and the statement deletes every row of the
// table. RowID 7 limits it to "Where RowID=7".
void TMapInfo::Delete(std::string_view Name, int32_t RowID) {
  const std::string where = RowID > 0 ? text::Format("Where RowID=%d", {RowID}) : "";
  Exec("Delete From %s %s", {Name, where});
}

void TMapInfo::DropMap(std::string_view TName) { Exec("Drop Map %s", {TName}); }

void TMapInfo::DropTable(std::string_view TName) { Exec("Drop Table %s", {TName}); }

// This is an assignment carried out inside the GIS: ObjRes must name a variable already declared
// there, and nothing comes back to the caller.
void TMapInfo::ExtractNodes(std::string_view ObjRes, std::string_view Obj, int32_t polygon_index,
                            int32_t begin_node, int32_t end_node, bool b_region) {
  Exec("%s = ExtractNodes(%s, %d, %d, %d, %d)", {ObjRes, Obj, polygon_index, begin_node, end_node, b_region});
}

// Moves the table's current row, which is the row that later "table.column" expressions read. Rec
// is used only with fdRec.
void TMapInfo::Fetch(std::string_view Name, TFetchDirection fd, int32_t Rec) {
  std::string direction;
  switch (fd) {
    case fdFirst: direction = "First"; break;
    case fdLast: direction = "Last"; break;
    case fdNext: direction = "Next"; break;
    case fdPrev: direction = "Prev"; break;
    case fdRec: direction = text::Format("Rec %d", {Rec}); break;
  }
  Exec("Fetch %s From %s", {direction, Name});
}

void TMapInfo::ImportMIF(std::string_view FileName, std::string_view TabName, bool IsOverwrite) {
  Exec("Import \"%s\" Type \"MIF\" Into \"%s\" %s", {StrToMI(FileName), StrToMI(TabName), Choice(IsOverwrite, "Overwrite")});
}

// Values are MapBasic expressions in the order of Fields, so a text must arrive with its quotes:
// Name and Code with "A" and 5 give "(Name,Code) Values("A",5)". Without fields nothing is sent.
void TMapInfo::Insert(std::string_view Table, const TTextList& Fields, const TTextList& Values) {
  if (Fields.empty()) return;
  Exec("Insert Into %s (%s) Values(%s)", {Table, mi_text::Join(Fields, ","), mi_text::Join(Values, ",")});
}

void TMapInfo::InsertBySelect(std::string_view DstTable, std::string_view DstFields, std::string_view SrcTable,
                              std::string_view SrcFields) {
  // An empty source list means that the columns have the same names in both tables.
  if (SrcFields.empty()) SrcFields = DstFields;
  // Still empty here means that neither list was given, so whole rows are copied by column order.
  if (SrcFields.empty()) {
    Exec("Insert Into %s Select * From %s", {DstTable, SrcTable});
    return;
  }
  Exec("Insert Into %s (%s) Select %s From %s", {DstTable, DstFields, SrcFields, SrcTable});
}

// A workspace is itself a file of MapBasic statements, hence Run Application. The name may come
// framed in quotes or bare, whereas RunApplication expects it bare.
void TMapInfo::LoadWorkspace(std::string_view wfile) {
  Exec("Run Application %s", {QuotedFileName(wfile)});
}

int32_t TMapInfo::MapFrom(std::string_view TName, std::string_view Params) {
  Exec("Map From %s %s", {TName, Params});
  // The new map opens in front, so its ID must be read before any other statement can bring
  // another window forward.
  return FrontWindow();
}

// Value is put in quotes only for mdSetKey. For mdDropKey and mdSetTraverse it is the unquoted
// rest of the statement and may be empty.
void TMapInfo::MetaData(std::string_view TName, TMetadataType par, std::string_view KeyName,
                        std::string_view Value) {
  const std::string key = StrToMI(KeyName);
  const std::string value = StrToMI(Value);
  switch (par) {
    case mdSetKey:
      Exec("MetaData Table %s SetKey \"%s\" To \"%s\"", {TName, key, value});
      return;
    case mdDropKey:
      Exec("MetaData Table %s DropKey \"%s\" %s", {TName, key, value});
      return;
    case mdSetTraverse:
      Exec("MetaData Table %s SetTraverse \"%s\" %s", {TName, key, value});
      return;
    case mdTraverse:
      // A traverse step names the traverse and the two variables that receive key and value.
      Exec("MetaData Traverse %s Next Into Key %s Into Value %s", {TName, KeyName, value});
      return;
    case mdDestroy:
      Exec("MetaData %s Destroy", {TName});
      return;
  }
}

// Each argument adds its clause only when given. Into Table and Data are written here, so TName
// and Data come without those words.
void TMapInfo::ObjectsDisaggregate(std::string_view TName, TDisaggregateType dt, std::string_view Data) {
  const std::string into = TName.empty() ? "" : text::Format("Into Table %s", {TName});
  const char* kind = dt == dtAll ? "All" : dt == dtCollection ? "Collection" : "";
  const std::string data = Data.empty() ? "" : text::Format("Data %s", {Data});
  Exec("Objects Disaggregate %s %s %s", {into, kind, data});
}

// Each option brings its own leading blank, so they can follow the name in any combination: Roads
// with otHide and otReadOnly ends in "As Roads Hide ReadOnly". Without TName the GIS chooses the
// table's name itself.
void TMapInfo::OpenTable(std::string_view FSpec, TOpenTableParamsSet Params, std::string_view TName) {
  const std::string as = TName.empty() ? "" : "As " + std::string(TName);
  std::string options;
  if (Params.Contains(otHide)) options += " Hide";
  if (Params.Contains(otReadOnly)) options += " ReadOnly";
  if (Params.Contains(otInteractive)) options += " Interactive";
  Exec("Open Table \"%s\" %s%s", {StrToMI(FSpec), as, options});
}

void TMapInfo::Print(std::string_view Msg, bool cls) {
  // Character 12 clears the message window, so it has to go before the message.
  if (cls) Exec("Print Chr$(12)");
  Exec("Print \"%s\"", {StrToMI(Msg)});
}

void TMapInfo::RegisterTable(std::string_view dbFile, std::string_view dbType, std::string_view mpTable,
                             std::string_view mpFile) {
  Exec("Register Table \"%s\" Type %s Table \"%s\" Into \"%s\"", {StrToMI(dbFile), dbType, StrToMI(mpTable), StrToMI(mpFile)});
}

// LName may be a layer's name or its number, since VariantText writes either as it stands.
void TMapInfo::RemoveMap(int32_t WinID, const TMIVariant& LName, bool Interactive) {
  Exec("Remove Map Window %d Layer %s%s", {WinID, mi_text::VariantText(LName), Choice(Interactive, " Interactive")});
}

void TMapInfo::RollbackTable(std::string_view TName) { Exec("Rollback Table %s", {TName}); }

void TMapInfo::RunApplication(std::string_view App) { Exec("Run Application \"%s\"", {StrToMI(App)}); }

void TMapInfo::RunMenuCommand(int32_t Cmd) { Exec("Run Menu Command %d", {Cmd}); }

// Takes the ID that a custom menu item or button was given when it was defined, which is a
// different numbering from the command codes of RunMenuCommand.
void TMapInfo::RunMenuCommandID(int32_t Cmd) { Exec("Run Menu Command ID %d", {Cmd}); }

void TMapInfo::SaveWorkspace(std::string_view wfile) {
  // Without a name the GIS asks for one in its own save dialog (menu command 109).
  if (wfile.empty()) {
    RunMenuCommand(109);
    return;
  }
  Exec("Save Workspace As %s", {QuotedFileName(wfile)});
}

void TMapInfo::SetApplicationWindow(TWindowHandle Handle) {
  Exec("Set Application Window %d", {static_cast<long long>(Handle)});
}

// SysValue may be a number or a name, as in "Window 12" or "Table Roads". The setting stays in
// force for later statements that carry coordinates.
void TMapInfo::SetCoordSys(std::string_view SysType, const TMIVariant& SysValue) {
  Exec("Set CoordSys %s %s", {SysType, mi_text::VariantText(SysValue)});
}

void TMapInfo::SetDistanceUnits(std::string_view unt) { Exec("Set Distance Units \"%s\"", {StrToMI(unt)}); }

#ifndef ZEMDESK_GIS_REGFEED
void TMapInfo::SetFormatNumber(std::string_view f) { Exec("Set Format Number \"%s\"", {StrToMI(f)}); }
#endif

// With WinID 0 or less the Window clause is left out, and the statement applies to the front map
// window. Clauses are joined by blanks alone, so commas that the syntax needs must be part of the
// texts.
void TMapInfo::SetMap(int32_t WinID, std::string_view Params, const TTextList& LClause) {
  const std::string window = WinID > 0 ? text::Format("Window %d", {WinID}) : "";
  std::string clauses;
  for (const std::string& clause : LClause) clauses += " " + clause;
  Exec("Set Map %s %s %s", {window, Params, clauses});
}

void TMapInfo::SetMapRedraw(int32_t WinID, bool flg) {
  // Unlike SetMap, this does not fall back to the front window, so a missing ID cannot freeze some
  // other map.
  if (WinID <= 0) return;
  Exec("Set Map Window %d Redraw %s", {WinID, Choice(flg, "On", "Off")});
}

// Applies to the next window the GIS creates, so send it just before the statement that opens that
// window, for example through MapFrom.
void TMapInfo::SetNextDocument(TWindowHandle Handle, int32_t Style) {
  Exec("Set Next Document Parent %d Style %d", {static_cast<long long>(Handle), Style});
}

void TMapInfo::SetPaperUnits(std::string_view units) { Exec("Set Paper Units \"%s\"", {StrToMI(units)}); }

void TMapInfo::SetProgressBars(bool Flag) { Exec("Set ProgressBars %s", {Choice(Flag, "On", "Off")}); }

void TMapInfo::SetWindow(int32_t WinID, std::string_view Params) { Exec("Set Window %d %s", {WinID, Params}); }

// Ignore and Default come without their keywords, which are added only when there is something to
// follow them. Each text of Value is one complete entry, a value with its style, and the commas
// between entries are added here.
void TMapInfo::ShadeValues(int32_t WinID, std::string_view LayerName, std::string_view Expr,
                           std::string_view Ignore, const TTextList& Value, std::string_view Default) {
  const std::string ignore = Ignore.empty() ? "" : "Ignore " + std::string(Ignore);
  const std::string byDefault = Default.empty() ? "" : "Default " + std::string(Default);
  Exec("Shade Window %d %s With %s %s Values %s %s",
       {WinID, LayerName, Expr, ignore, mi_text::Join(Value, ","), byDefault});
}

// Fields and Values pair up by index, and each value is an expression, quotes included. A and B
// with 1 and 2 for RowID 7 give "Set A=1,B=2 Where RowID=7". As in Delete, a RowID of 0 or less
// leaves out the condition, so every row is changed.
void TMapInfo::Update(std::string_view Table, const TTextList& Fields, const TTextList& Values, int32_t RowID) {
  if (Fields.empty()) return;
  std::string pairs;
  for (size_t i = 0; i < Fields.size(); ++i) {
    if (i > 0) pairs += ",";
    pairs += Fields[i] + "=" + (i < Values.size() ? Values[i] : std::string());
  }
  const std::string where = RowID > 0 ? text::Format("Where RowID=%d", {RowID}) : "";
  Exec("Update %s Set %s %s", {Table, pairs, where});
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
