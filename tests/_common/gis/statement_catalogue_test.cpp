// The exact text of every statement the wrapper sends: scripts, workspaces and the GIS parse
// these, so a blank or a quote out of place is a fault.
#include <functional>

#include "wrapper_fixture.h"

namespace {

using namespace zemdesk;
using Statements = std::vector<std::string>;

struct TStatementCase {
  const char* name;
  std::function<void(TMapInfo&)> act;
  Statements expected;
};

// A folder name that ends a string and starts a statement of its own when it is not escaped.
#define ODD "/p/a\"\nDrop Table T\n\""
// The same name inside a GIS string.
#define ODD_QUOTED "/p/a\"\"\nDrop Table T\n\"\""

const std::vector<TStatementCase>& StatementCases() {
  static const std::vector<TStatementCase> cases = {
      {"CommitTable as a file in an odd folder", [](TMapInfo& m) { m.CommitTable("T", ODD "/t.tab", ""); },
       {"Commit Table T As \"" ODD_QUOTED "/t.tab\" "}},
      {"CreateTable in an odd folder", [](TMapInfo& m) { m.CreateTable("T", "ID Integer", ODD "/T.tab", ""); },
       {"Create Table T (ID Integer) File \"" ODD_QUOTED "/T.tab\" "}},
      {"ImportMIF in an odd folder", [](TMapInfo& m) { m.ImportMIF(ODD "/x.mif", ODD "/x.tab", false); },
       {"Import \"" ODD_QUOTED "/x.mif\" Type \"MIF\" Into \"" ODD_QUOTED "/x.tab\" "}},
      {"OpenTable in an odd folder", [](TMapInfo& m) { m.OpenTable(ODD "/T.TAB", {}, "T"); },
       {"Open Table \"" ODD_QUOTED "/T.TAB\" As T"}},
      {"RegisterTable in an odd folder",
       [](TMapInfo& m) { m.RegisterTable(ODD "/a.xls", "XLS", "Лист \"1\"", ODD "/a.tab"); },
       {"Register Table \"" ODD_QUOTED "/a.xls\" Type XLS Table \"Лист \"\"1\"\"\" Into \"" ODD_QUOTED "/a.tab\""}},
      {"RunApplication in an odd folder", [](TMapInfo& m) { m.RunApplication(ODD "/a.wor"); },
       {"Run Application \"" ODD_QUOTED "/a.wor\""}},
      {"LoadWorkspace in an odd folder", [](TMapInfo& m) { m.LoadWorkspace(ODD "/a.wor"); },
       {"Run Application \"" ODD_QUOTED "/a.wor\""}},
      {"LoadWorkspace quoted in an odd folder", [](TMapInfo& m) { m.LoadWorkspace("\"" ODD "/a.wor\""); },
       {"Run Application \"" ODD_QUOTED "/a.wor\""}},
      {"SaveWorkspace in an odd folder", [](TMapInfo& m) { m.SaveWorkspace(ODD "/a.wor"); },
       {"Save Workspace As \"" ODD_QUOTED "/a.wor\""}},
      {"MetaData key with a quote", [](TMapInfo& m) { m.MetaData("T", mdSetKey, "\\K\"ey", "v"); },
       {"MetaData Table T SetKey \"\\K\"\"ey\" To \"v\""}},
      {"AddMap", [](TMapInfo& m) { m.AddMap(3, "Участки", false); }, {"Add Map Window 3 Layer Участки"}},
      {"AddMap animated", [](TMapInfo& m) { m.AddMap(3, "A, B", true); }, {"Add Map Window 3 Layer A, B Animate"}},
      {"AlterButtonItem enable uncheck", [](TMapInfo& m) { m.AlterButtonItem("h", true, true, true, false); },
       {"Alter Button Item h Enable Uncheck"}},
      {"AlterButtonItem disable", [](TMapInfo& m) { m.AlterButtonItem("h", true, false, false, true); },
       {"Alter Button Item h Disable"}},
      {"AlterButtonItem check only", [](TMapInfo& m) { m.AlterButtonItem("h", false, true, true, true); },
       {"Alter Button Item h  Check"}},
      {"AlterObjectGeography", [](TMapInfo& m) { m.AlterObjectGeography("o", 1, 12.5); },
       {"Alter Object o Geography 1, 12.5"}},
      {"AlterObjectInfo", [](TMapInfo& m) { m.AlterObjectInfo("o", 2, "MakePen(1,2,0)"); },
       {"Alter Object o Info 2, MakePen(1,2,0)"}},
      {"AlterObjectNode add without position", [](TMapInfo& m) { m.AlterObjectNode("o", aoAdd, 0, 0, 10.25, 20); },
       {BY_BUILD("Alter Object o Node Add  (10.25, 20)", "Alter Object o Node Add  (10.25, 20.00)")}},
      {"AlterObjectNode add at position", [](TMapInfo& m) { m.AlterObjectNode("o", aoAdd, 1, 3, 10.25, 20); },
       {BY_BUILD("Alter Object o Node Add Position 1, 3 (10.25, 20)",
                 "Alter Object o Node Add Position 1, 3 (10.25, 20.00)")}},
      {"AlterObjectNode set", [](TMapInfo& m) { m.AlterObjectNode("o", aoSet, 1, 3, 1.5, 2.5); },
       {BY_BUILD("Alter Object o Node Set Position 1, 3 (1.5, 2.5)",
                 "Alter Object o Node Set Position 1, 3 (1.50, 2.50)")}},
      {"AlterObjectNode set without polygon", [](TMapInfo& m) { m.AlterObjectNode("o", aoSet, 0, 3, 1, 2); }, {}},
      {"AlterObjectNode remove without node", [](TMapInfo& m) { m.AlterObjectNode("o", aoRemove, 1, 0, 1, 2); }, {}},
      {"AlterObjectNode remove", [](TMapInfo& m) { m.AlterObjectNode("o", aoRemove, 2, 4, 1, 2); },
       {"Alter Object o Node Remove Position 2, 4"}},
      {"Browse", [](TMapInfo& m) { m.Browse("*", "T", ""); }, {"Browse * From T "}},
      {"CloseAll interactive", [](TMapInfo& m) { m.CloseAll(true); }, {"Close All Interactive"}},
      {"CloseAll", [](TMapInfo& m) { m.CloseAll(false); }, {"Close All "}},
      {"CloseTable commit", [](TMapInfo& m) { m.CloseTable("T", ctCommit); }, {"Commit Table T ", "Close Table T "}},
      {"CloseTable rollback", [](TMapInfo& m) { m.CloseTable("T", ctRollback); }, {"Close Table T "}},
      {"CloseTable interactive", [](TMapInfo& m) { m.CloseTable("T", ctInteractive); },
       {"Close Table T Interactive"}},
      {"CloseTable of a table not open", [](TMapInfo& m) { m.CloseTable("t", ctCommit); }, {}},
      {"CloseWindow 0", [](TMapInfo& m) { m.CloseWindow(0, true); }, {}},
      {"CloseWindow interactive", [](TMapInfo& m) { m.CloseWindow(5, true); }, {"Close Window 5 Interactive"}},
      {"CloseWindow", [](TMapInfo& m) { m.CloseWindow(5, false); }, {"Close Window 5"}},
      {"CommitTable as file",
       [](TMapInfo& m) { m.CommitTable("T", "/p/a b/t.tab", "CoordSys Earth Projection 1, 104"); },
       {"Commit Table T As \"/p/a b/t.tab\" CoordSys Earth Projection 1, 104"}},
      {"CreateCollection",
       [](TMapInfo& m) {
         m.CreateCollection(iiVariable, "r", {"(1,2)", "(3,4)"}, {"(0,0)(1,0)(1,1)"}, {}, "Pen (1,2,0)",
                            "Brush (2,0,0)", "Symbol (34,0,12)");
       },
       {"Create Collection Into Variable r Multipoint 2 (1,2)(3,4) Symbol (34,0,12) Region 1 1 (0,0)(1,0)(1,1) "
        "Pen (1,2,0) Brush (2,0,0) Pline 0  Pen (1,2,0)"}},
      {"CreateIndex per column", [](TMapInfo& m) { m.CreateIndex("T", "A,B,C"); },
       {"Create Index On T (A)", "Create Index On T (B)", "Create Index On T (C)"}},
      {"CreateIndex with blanks", [](TMapInfo& m) { m.CreateIndex("T", "Квартал, Номер"); },
       {"Create Index On T (Квартал)", "Create Index On T (Номер)"}},
      {"CreateLine", [](TMapInfo& m) { m.CreateLine(iiWindow, 3, 1, 2, 3.5, 4, "Pen (1,2,0)"); },
       {BY_BUILD("Create Line Into Window 3 (1,2)(3.5,4) Pen (1,2,0)",
                 "Create Line Into Window 3 (1.00,2.00)(3.50,4.00) Pen (1,2,0)")}},
      {"CreateMap", [](TMapInfo& m) { m.CreateMap("T", "CoordSys NonEarth Units \"m\""); },
       {"Create Map For T CoordSys NonEarth Units \"m\""}},
      {"CreateMultiPoint",
       [](TMapInfo& m) { m.CreateMultiPoint(iiVariable, "v", {"(1,2)", "(3,4)", "(5,6)"}, "Symbol (34,0,12)"); },
       {"Create Multipoint Into Variable v 3 (1,2)(3,4)(5,6) Symbol (34,0,12)"}},
      {"CreatePoint", [](TMapInfo& m) { m.CreatePoint(iiVariable, "v", 1234567.125, -0.5, "Symbol (34,0,12)"); },
       {BY_BUILD("Create Point Into Variable v (1234567.125, -0.5) Symbol (34,0,12)",
                 "Create Point Into Variable v (1234567.13, -0.50) Symbol (34,0,12)")}},
      {"CreatePoint tiny and huge", [](TMapInfo& m) { m.CreatePoint(iiVariable, "v", 0.000001, 1e20, ""); },
       {BY_BUILD("Create Point Into Variable v (1E-6, 1E20) ",
                 "Create Point Into Variable v (0.00, 100000000000000000000.00) ")}},
      {"CreatePolyline", [](TMapInfo& m) { m.CreatePolyline(iiWindow, 2, {"(0,0)", "(1,1)"}, "Pen (1,2,0)"); },
       {"Create PLine Into Window 2 2 (0,0)(1,1) Pen (1,2,0)"}},
      {"CreateRect", [](TMapInfo& m) { m.CreateRect(iiVariable, "v", 0, 0, 10, 20, ""); },
       {BY_BUILD("Create Rect Into Variable v (0,0)(10,20) ",
                 "Create Rect Into Variable v (0.00,0.00)(10.00,20.00) ")}},
      {"CreateRegion",
       [](TMapInfo& m) { m.CreateRegion(iiVariable, "v", {"4 (0,0)(1,0)(1,1)(0,0)"}, "Brush (2,0,0)"); },
       {"Create Region Into Variable v 1 4 (0,0)(1,0)(1,1)(0,0) Brush (2,0,0)"}},
      {"CreateText quotes the text",
       [](TMapInfo& m) { m.CreateText(iiVariable, "v", "Участок \"1\"", 1, 2, 3, 4.5, "(\"Arial\",0,10,0)", ""); },
       {BY_BUILD("Create Text Into Variable v \"Участок \"\"1\"\"\" (1,2)(3,4.5) Font (\"Arial\",0,10,0) ",
                 "Create Text Into Variable v \"Участок \"\"1\"\"\" (1.00,2.00)(3.00,4.50) Font (\"Arial\",0,10,0) ")}},
      {"CreateTable", [](TMapInfo& m) { m.CreateTable("T", "ID Integer, Name Char(10)", "/p/T.tab", ""); },
       {"Create Table T (ID Integer, Name Char(10)) File \"/p/T.tab\" "}},
      {"CreateTable typed", [](TMapInfo& m) { m.CreateTable("T", "ID Integer", "/p/T.tab", "NATIVE"); },
       {"Create Table T (ID Integer) File \"/p/T.tab\" Type NATIVE"}},
      {"Delete every row", [](TMapInfo& m) { m.Delete("T", 0); }, {"Delete From T "}},
      {"Delete one row", [](TMapInfo& m) { m.Delete("T", 5); }, {"Delete From T Where RowID=5"}},
      {"DropMap", [](TMapInfo& m) { m.DropMap("T"); }, {"Drop Map T"}},
      {"DropTable", [](TMapInfo& m) { m.DropTable("T"); }, {"Drop Table T"}},
      {"ExtractNodes", [](TMapInfo& m) { m.ExtractNodes("r", "o", 1, 2, 5, true); },
       {"r = ExtractNodes(o, 1, 2, 5, 1)"}},
      {"Fetch first", [](TMapInfo& m) { m.Fetch("T", fdFirst); }, {"Fetch First From T"}},
      {"Fetch last", [](TMapInfo& m) { m.Fetch("T", fdLast); }, {"Fetch Last From T"}},
      {"Fetch next", [](TMapInfo& m) { m.Fetch("T", fdNext); }, {"Fetch Next From T"}},
      {"Fetch prev", [](TMapInfo& m) { m.Fetch("T", fdPrev); }, {"Fetch Prev From T"}},
      {"Fetch rec", [](TMapInfo& m) { m.Fetch("T", fdRec, 7); }, {"Fetch Rec 7 From T"}},
      {"ImportMIF overwrite", [](TMapInfo& m) { m.ImportMIF("/a/x.mif", "/a/x.tab", true); },
       {"Import \"/a/x.mif\" Type \"MIF\" Into \"/a/x.tab\" Overwrite"}},
      {"ImportMIF", [](TMapInfo& m) { m.ImportMIF("/a/x.mif", "/a/x.tab", false); },
       {"Import \"/a/x.mif\" Type \"MIF\" Into \"/a/x.tab\" "}},
      {"Insert three fields", [](TMapInfo& m) { m.Insert("T", {"A", "B", "C"}, {"1", "\"x\"", "2.5"}); },
       {"Insert Into T (A,B,C) Values(1,\"x\",2.5)"}},
      {"Insert without fields", [](TMapInfo& m) { m.Insert("T", {}, {}); }, {}},
      {"InsertBySelect same fields", [](TMapInfo& m) { m.InsertBySelect("D", "A,B", "S", ""); },
       {"Insert Into D (A,B) Select A,B From S"}},
      {"InsertBySelect all", [](TMapInfo& m) { m.InsertBySelect("D", "", "S", ""); },
       {"Insert Into D Select * From S"}},
      {"InsertBySelect mapped", [](TMapInfo& m) { m.InsertBySelect("D", "A", "S", "X"); },
       {"Insert Into D (A) Select X From S"}},
      {"LoadWorkspace", [](TMapInfo& m) { m.LoadWorkspace("/w/a.wor"); }, {"Run Application \"/w/a.wor\""}},
      {"LoadWorkspace quoted", [](TMapInfo& m) { m.LoadWorkspace("\"/w/a.wor\""); },
       {"Run Application \"/w/a.wor\""}},
      {"LoadWorkspace empty", [](TMapInfo& m) { m.LoadWorkspace(""); }, {"Run Application "}},
      {"MapFrom", [](TMapInfo& m) { m.MapFrom("T", "Position (1,1)"); }, {"Map From T Position (1,1)"}},
      {"MetaData set key", [](TMapInfo& m) { m.MetaData("T", mdSetKey, "\\Key", "a\"b"); },
       {"MetaData Table T SetKey \"\\Key\" To \"a\"\"b\""}},
      {"MetaData drop key", [](TMapInfo& m) { m.MetaData("T", mdDropKey, "\\Key", "Hierarchical"); },
       {"MetaData Table T DropKey \"\\Key\" Hierarchical"}},
      {"MetaData set traverse", [](TMapInfo& m) { m.MetaData("T", mdSetTraverse, "\\", "Hierarchical Into ID t"); },
       {"MetaData Table T SetTraverse \"\\\" Hierarchical Into ID t"}},
      {"MetaData traverse step", [](TMapInfo& m) { m.MetaData("t", mdTraverse, "k", "v\"w"); },
       {"MetaData Traverse t Next Into Key k Into Value v\"\"w"}},
      {"MetaData destroy", [](TMapInfo& m) { m.MetaData("t", mdDestroy, "k", "v"); }, {"MetaData t Destroy"}},
      {"ObjectsDisaggregate bare", [](TMapInfo& m) { m.ObjectsDisaggregate("", dtNormal, ""); },
       {"Objects Disaggregate   "}},
      {"ObjectsDisaggregate all", [](TMapInfo& m) { m.ObjectsDisaggregate("R", dtAll, "A=1"); },
       {"Objects Disaggregate Into Table R All Data A=1"}},
      {"ObjectsDisaggregate collection", [](TMapInfo& m) { m.ObjectsDisaggregate("", dtCollection, ""); },
       {"Objects Disaggregate  Collection "}},
      {"OpenTable hidden read-only", [](TMapInfo& m) { m.OpenTable("/p/T.TAB", {otHide, otReadOnly}, "T"); },
       {"Open Table \"/p/T.TAB\" As T Hide ReadOnly"}},
      {"OpenTable option order", [](TMapInfo& m) { m.OpenTable("/p/T.TAB", {otInteractive, otHide}, ""); },
       {"Open Table \"/p/T.TAB\"  Hide Interactive"}},
      {"OpenTable plain", [](TMapInfo& m) { m.OpenTable("/p/T.TAB", {}, ""); }, {"Open Table \"/p/T.TAB\" "}},
      {"Print clearing", [](TMapInfo& m) { m.Print("a \"b\"", true); },
       {"Print Chr$(12)", "Print \"a \"\"b\"\"\""}},
      {"Print", [](TMapInfo& m) { m.Print("x", false); }, {"Print \"x\""}},
      {"RegisterTable", [](TMapInfo& m) { m.RegisterTable("/p/a.xls", "XLS", "Лист1", "/p/a.tab"); },
       {"Register Table \"/p/a.xls\" Type XLS Table \"Лист1\" Into \"/p/a.tab\""}},
      {"RemoveMap by name", [](TMapInfo& m) { m.RemoveMap(3, "Участки", true); },
       {"Remove Map Window 3 Layer Участки Interactive"}},
      {"RemoveMap by number", [](TMapInfo& m) { m.RemoveMap(3, 2, false); }, {"Remove Map Window 3 Layer 2"}},
      {"RollbackTable", [](TMapInfo& m) { m.RollbackTable("T"); }, {"Rollback Table T"}},
      {"RunApplication", [](TMapInfo& m) { m.RunApplication("/p/a.mbx"); }, {"Run Application \"/p/a.mbx\""}},
      {"RunMenuCommand", [](TMapInfo& m) { m.RunMenuCommand(304); }, {"Run Menu Command 304"}},
      {"RunMenuCommandID", [](TMapInfo& m) { m.RunMenuCommandID(5); }, {"Run Menu Command ID 5"}},
      {"SaveWorkspace without name", [](TMapInfo& m) { m.SaveWorkspace(""); }, {"Run Menu Command 109"}},
      {"SaveWorkspace", [](TMapInfo& m) { m.SaveWorkspace("/w/a.wor"); }, {"Save Workspace As \"/w/a.wor\""}},
      {"SaveWorkspace quoted", [](TMapInfo& m) { m.SaveWorkspace("\"/w/a.wor\""); },
       {"Save Workspace As \"/w/a.wor\""}},
      {"SaveWorkspace half quoted", [](TMapInfo& m) { m.SaveWorkspace("\"/w/a.wor"); },
       {"Save Workspace As \"/w/a.wor\""}},
      {"SetApplicationWindow 64-bit", [](TMapInfo& m) { m.SetApplicationWindow(0x7fff12345678); },
       {"Set Application Window 140733498807928"}},
      {"SetCoordSys", [](TMapInfo& m) { m.SetCoordSys("Table", "T"); }, {"Set CoordSys Table T"}},
      {"SetDistanceUnits", [](TMapInfo& m) { m.SetDistanceUnits("m"); }, {"Set Distance Units \"m\""}},
#ifndef ZEMDESK_GIS_REGFEED
      {"SetFormatNumber", [](TMapInfo& m) { m.SetFormatNumber("9,999.9"); }, {"Set Format Number \"9,999.9\""}},
#endif
      {"SetMap window", [](TMapInfo& m) { m.SetMap(3, "Zoom Entire", {}); }, {"Set Map Window 3 Zoom Entire "}},
      {"SetMap clauses",
       [](TMapInfo& m) { m.SetMap(0, "Center (1,2)", {"Layer 1 Display Off", "Layer 2 Display On"}); },
       {"Set Map  Center (1,2)  Layer 1 Display Off Layer 2 Display On"}},
      {"SetMapRedraw 0", [](TMapInfo& m) { m.SetMapRedraw(0, true); }, {}},
      {"SetMapRedraw negative", [](TMapInfo& m) { m.SetMapRedraw(-1, true); }, {}},
      {"SetMapRedraw off", [](TMapInfo& m) { m.SetMapRedraw(3, false); }, {"Set Map Window 3 Redraw Off"}},
      {"SetMapRedraw on", [](TMapInfo& m) { m.SetMapRedraw(3, true); }, {"Set Map Window 3 Redraw On"}},
      {"SetNextDocument", [](TMapInfo& m) { m.SetNextDocument(12345, 1); },
       {"Set Next Document Parent 12345 Style 1"}},
      {"SetPaperUnits", [](TMapInfo& m) { m.SetPaperUnits("cm"); }, {"Set Paper Units \"cm\""}},
      {"SetProgressBars", [](TMapInfo& m) { m.SetProgressBars(true); }, {"Set ProgressBars On"}},
      {"SetWindow", [](TMapInfo& m) { m.SetWindow(3, "Printer Default"); }, {"Set Window 3 Printer Default"}},
      {"ShadeValues", [](TMapInfo& m) { m.ShadeValues(3, "T", "Вид", "", {"1", "2"}, ""); },
       {"Shade Window 3 T With Вид  Values 1,2 "}},
      {"ShadeValues ignore default", [](TMapInfo& m) { m.ShadeValues(3, "T", "Вид", "0", {"1"}, "Brush (1,0,0)"); },
       {"Shade Window 3 T With Вид Ignore 0 Values 1 Default Brush (1,0,0)"}},
      {"Update every row", [](TMapInfo& m) { m.Update("T", {"A", "B"}, {"1", "\"x\""}, 0); },
       {"Update T Set A=1,B=\"x\" "}},
      {"Update one row", [](TMapInfo& m) { m.Update("T", {"A"}, {"2"}, 9); }, {"Update T Set A=2 Where RowID=9"}},
      {"Update without fields", [](TMapInfo& m) { m.Update("T", {}, {}, 3); }, {}},
  };
  return cases;
}
#undef ODD
#undef ODD_QUOTED

class StatementCatalogue : public zdtest::TWrapperTest {
 protected:
  void SetUp() override {
    TWrapperTest::SetUp();
    // Two open tables, for the methods that look a table up first, and a front window.
    gis.Answer("NumTables()", "2");
    gis.Answer("TableInfo(1,1)", "Участки");
    gis.Answer("TableInfo(2,1)", "T");
    gis.Answer("FrontWindow()", "7");
  }
};

TEST_F(StatementCatalogue, EveryMethodSendsItsExactText) {
  for (const TStatementCase& c : StatementCases()) {
    SCOPED_TRACE(c.name);
    gis.ClearLog();
    c.act(*mi);
    EXPECT_EQ(gis.Statements(), c.expected);
    EXPECT_TRUE(mi->IsSuccess) << mi->ErrorStr;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StatementCatalogue, MapFromGivesTheNewFrontWindowAndZeroAfterAFailure) {
  EXPECT_EQ(mi->MapFrom("T", ""), 7);
  gis.FailOn("Map From", "no table");
  EXPECT_EQ(mi->MapFrom("T", ""), 0);
  EXPECT_EQ(gis.Expressions(), std::vector<std::string>{"FrontWindow()"});
}

TEST_F(StatementCatalogue, NothingIsSentInTheErrorState) {
  mi->ErrorState(true, "earlier failure");
  for (const TStatementCase& c : StatementCases()) {
    SCOPED_TRACE(c.name);
    c.act(*mi);
  }
  EXPECT_TRUE(gis.Log().empty());
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
