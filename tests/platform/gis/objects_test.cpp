// Objects made and changed by statements: Create ... Into Variable, Alter Object, variables.
#include "gis_fixture.h"

namespace gistest {
namespace {

// Checks the GIS statement engine from the outside: a test runs statements with Do, then reads
// what they left behind as text with Eval. Every test starts with the object variable v already
// declared, because SetUp runs before the body, so most bodies create into v at once and declare
// only further variables. Statements that must be refused go through DoError, where any text other
// than an empty one counts as the refusal.
class ObjectsTest : public TEngineTest {
 protected:
  void SetUp() override { Do("Dim v As Object"); }
};

TEST_F(ObjectsTest, CreateStatementsKeepGeometryAndStyles) {
  const struct {
    const char* statement;
    const char* type;     // Str$(v)
    const char* area;     // CartesianArea(v, "sq m")
    const char* sections; // ObjectInfo(v, 21)
  } cases[] = {
      {"Create Point Into Variable v (10, 20) Symbol (35,0,12)", "Point", "0", "1"},
      {"Create Line Into Variable v (0, 0) (3, 4) Pen (1,2,0)", "Line", "0", "1"},
      {"Create Pline Into Variable v 3 (0,0) (1,0) (1,1)", "Polyline", "0", "1"},
      {"Create Region Into Variable v 1 3 (0,0) (4,0) (0,3) Pen (1,2,0) Brush (2,255,16777215)", "Region", "6", "1"},
      {"Create Rect Into Variable v (0, 0) (2, 5) Pen (1,2,0) Brush (1,0,0)", "Rectangle", "10", "1"},
      {"Create Multipoint Into Variable v 3 (0,0) (1,1) (2,2) Symbol (34,255,9)", "Multipoint", "0", "1"},
      {"Create Text Into Variable v \"н1\" (0, 0) (10, 2) Font (\"Arial\",0,8,0)", "Text", "0", "1"},
      {"Create Collection 2 Into Variable v Region 1 4 (0,0) (1,0) (1,1) (0,1) Pline 2 (5,5) (6,6)", "Collection", "1", "0"},
      // the object variable may come last, as the region builders write it
      {"Create Region 0 Into Variable v", "Region", "0", "0"},
  };
  // All cases share v, so each Create also has to replace the object of the case before it. The
  // areas follow from the nodes: the triangle gives 4 * 3 / 2 = 6, the rectangle 2 * 5 = 10, and
  // the collection 1, from its unit square alone, as its polyline adds nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    Do(c.statement);
    EXPECT_EQ(Eval("Str$(v)"), c.type);
    EXPECT_EQ(Eval("CartesianArea(v, \"sq m\")"), c.area);
    EXPECT_EQ(Eval("ObjectInfo(v, 21)"), c.sections);
  }
  // The loop leaves an empty region in v, so the point is made again before its symbol and
  // coordinates are read.
  Do("Create Point Into Variable v (10, 20) Symbol (35,0,12)");
  EXPECT_EQ(Eval("ObjectInfo(v, 2)"), "Symbol (35,0,12)");
  EXPECT_EQ(Eval("ObjectGeography(v, 1)") + "," + Eval("ObjectGeography(v, 2)"), "10,20");
  Do("Create Text Into Variable v \"н1\" (0, 0) (10, 2) Font (\"Arial\",0,8,0)");
  EXPECT_EQ(Eval("ObjectInfo(v, 3)"), "н1");
  EXPECT_EQ(Eval("StyleAttr(ObjectInfo(v, 2), 1)"), "Arial");
}

TEST_F(ObjectsTest, NodesAreAddedSetAndRemovedAndARegionGrowsFromNothing) {
  Do("Create Region 0 Into Variable v");
  // Without a Position the node goes to the end of the first polygon, which the empty region does
  // not have yet. The four nodes make a 10 by 10 square.
  for (const char* node : {"(0,0)", "(10,0)", "(10,10)", "(0,10)"}) Do(std::string("Alter Object v Node Add ") + node);
  EXPECT_EQ(Eval("CartesianArea(v, \"sq m\")"), "100");
  Do("Alter Object v Node Add Position 2, 1 (2,2)");  // a second polygon: a hole
  Do("Alter Object v Node Add Position 2, 2 (4,2)");
  Do("Alter Object v Node Add Position 2, 3 (2,4)");
  Do("Alter Object v Node Add Position 2, 3 (4,4)");  // goes before (2,4)
  EXPECT_EQ(Eval("ObjectInfo(v, 21)"), "2");
  // Inserting at position 3 moved (2,4) on to position 4, so the hole runs (2,2), (4,2), (4,4),
  // (2,4). That is a 2 by 2 square, and the area becomes 100 - 4 = 96.
  EXPECT_EQ(Eval("ObjectNodeX(v, 2, 3)") + "," + Eval("ObjectNodeX(v, 2, 4)"), "4,2");
  EXPECT_EQ(Eval("CartesianArea(v, \"sq m\")"), "96");
  Do("Alter Object v Node Set Position 1, 3 (20, 10)");
  EXPECT_EQ(Eval("ObjectNodeX(v, 1, 3)"), "20");
  Do("Alter Object v Node Remove Position 1, 3");
  // The first polygon had four nodes and lost one; the hole's four nodes are not counted here.
  EXPECT_EQ(Eval("ObjectInfo(v, 22)"), "3");
  // Positions past the end are errors, not appends: the first polygon has three nodes left, and
  // there is no fifth polygon.
  EXPECT_NE(DoError("Alter Object v Node Remove Position 1, 9"), "");
  EXPECT_NE(DoError("Alter Object v Node Set Position 5, 1 (0, 0)"), "");
}

TEST_F(ObjectsTest, DegenerateObjectsAnswerPredicatesWithoutFailing) {
  // A region still being drawn node by node and a one-node polyline meet other objects as
  // the shapes they are so far.
  Do("Dim r As Object");
  Do("Create Region Into Variable r 1 2 (0,0) (10,0)");
  Do("Create Pline Into Variable v 1 (5,5)");
  EXPECT_EQ(Eval("r Intersects v"), "F");
  // The polyline's only node is the very centre of the buffer, yet the answer is still F: a
  // one-node polyline intersects nothing.
  EXPECT_EQ(Eval("v Intersects Buffer(CreatePoint(5, 5), 12, 1, \"m\")"), "F");
  EXPECT_EQ(Eval("CartesianArea(r, \"sq m\")"), "0");
  Do("Dim t As String");
  Do("t = \"text\"");
  // An operand that is not an object raises an error instead of answering F.
  EXPECT_THROW(Eval("r Intersects t"), gis::TGisError);
}

TEST_F(ObjectsTest, GeographyAndStylesChangeThroughAlterObject) {
  Do("Create Point Into Variable v (1, 2)");
  Do("Alter Object v Geography 1, 100");
  Do("Alter Object v Geography 2, 200");
  // A point's centroid is the point itself, so this reads back both coordinates just set.
  EXPECT_EQ(Eval("CentroidX(v)") + "," + Eval("CentroidY(v)"), "100,200");
  Do("Create Region Into Variable v 1 3 (0,0) (4,0) (0,3) Pen (1,2,0) Brush (2,255,16777215)");
  // The style dialog reads a pen back as a MakePen call and stores it again.
  const std::string pen = "Make" + Eval("ObjectInfo(v, 2)");
  // "Pen (1,2,0)" turns into the expression "MakePen (1,2,0)", so storing it must leave the pen as
  // it was.
  Do("Alter Object v Info 2, " + pen);
  // What an attribute number means depends on the object's type: 3 is the brush of a region, but
  // the string of a text object.
  Do("Alter Object v Info 3, MakeBrush(5, 65280, 0)");
  EXPECT_EQ(Eval("ObjectInfo(v, 2)"), "Pen (1,2,0)");
  EXPECT_EQ(Eval("ObjectInfo(v, 3)"), "Brush (5,65280,0)");
  Do("Set Style Brush ObjectInfo(v, 3)");
  EXPECT_EQ(Eval("CurrentBrush()"), "Brush (5,65280,0)");
  // The value's kind is checked too: a pen is not accepted in the brush's place.
  EXPECT_NE(DoError("Alter Object v Info 3, MakePen(1,2,0)"), "");
}

TEST_F(ObjectsTest, VariablesAreDeclaredAssignedAndRemoved) {
  Do("Dim n As Integer");
  // 2.6 * 2 is 5.2; the Integer variable keeps 5.
  Do("n = 2.6 * 2");
  EXPECT_EQ(Eval("n"), "5");
  Do("Dim s, t As String");
  // Adding a number to a string joins its text, so "Кв" and 5 give "Кв5".
  Do("s = \"Кв\" + n");
  EXPECT_EQ(Eval("s"), "Кв5");
  Do("Create Pline Into Variable v 2 (0,0) (10,0)");
  // The variable is read and assigned in one statement, and its object changes type from Polyline
  // to Region.
  Do("v = ConvertToRegion(v)");
  EXPECT_EQ(Eval("Str$(v)"), "Region");
  // An object variable takes no number, a removed variable cannot be assigned, and an unknown type
  // name cannot be declared.
  EXPECT_NE(DoError("v = 5"), "");
  Do("Undim n");
  EXPECT_NE(DoError("n = 1"), "");
  EXPECT_NE(DoError("Dim x As Thing"), "");
}

TEST_F(ObjectsTest, ARegionMadeOfALineFillsWithTheCurrentBrushAndARegionKeepsItsOwn) {
  Do("Set Style Brush MakeBrush(1, 0, 0)");
  Do("Dim r, v, l, f As Object");
  // This brush differs from the current one set above, so the results show which of the two each
  // conversion took.
  Do("Create Region Into Variable r 1 4 (0,0) (10,0) (10,10) (0,0) Brush (8,255,0)");
  Do("Create Pline Into Variable v 3 (0,0) (10,0) (10,10)");
  Do("l = ConvertToRegion(v)");
  Do("f = ConvertToRegion(r)");
  EXPECT_EQ(Eval("ObjectInfo(l, 3)"), "Brush (1,0,0)");
  EXPECT_EQ(Eval("ObjectInfo(f, 3)"), "Brush (8,255,0)");
}

TEST_F(ObjectsTest, MessagesGoToTheMessageWindowAndAFormFeedClearsIt) {
  Do("Print \"Участок \" + 1");
  Do("Print 2.5");
  // Each Print ends its message with a line feed, and a number joined to a string prints as its
  // text.
  EXPECT_EQ(engine.Messages(), "Участок 1\n2.5\n");
  Do("Print Chr$(12)");
  // The form feed leaves nothing behind, not even the line feed that Print adds.
  EXPECT_EQ(engine.Messages(), "");
  Do("Print \"\rфайл: a.xml\"");  // a line break inside a string stays in the one statement
  EXPECT_EQ(engine.Messages(), "\rфайл: a.xml\n");
}

TEST_F(ObjectsTest, SessionSettingsAreKeptAndCheckedAndStatementsOnAMissingWindowFail) {
  Do("Set Distance Units \"m\"");
  Do("Set Paper Units \"cm\"");
  Do("Set ProgressBars Off");
  Do("Set CoordSys NonEarth Units \"m\" Bounds (0, 0) (100, 100)");
  // The clause is kept word for word, without the leading Set.
  EXPECT_EQ(engine.Settings().coordSys, "CoordSys NonEarth Units \"m\" Bounds (0, 0) (100, 100)");
  EXPECT_NE(DoError("Set Distance Units \"parsec\""), "");
  EXPECT_NE(DoError("Set CoordSys Table Нет"), "");
  Do("Run Menu Command 304");
  EXPECT_EQ(engine.RecordedCommands().back(), "Run Menu Command 304");
  // No window is open in this test, so the count and the front window are both 0 and a statement
  // on window 5 has nothing to act on.
  EXPECT_EQ(Eval("NumWindows()"), "0");
  EXPECT_EQ(Eval("FrontWindow()"), "0");
  EXPECT_NE(DoError("Set Window 5 Restore"), "");
}

}  // namespace
}  // namespace gistest
