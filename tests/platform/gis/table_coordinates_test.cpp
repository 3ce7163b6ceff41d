// The coordinates a TAB save keeps: every node to the centimetre wherever a centimetre grid can hold
// the table, as GDAL and the GIS read the file back, or a refusal that names the table and the
// object that cannot be kept, with the table on disk as it was.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdlib>
#include <filesystem>

#include "gis_fixture.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

// The sample's local system (a transverse Mercator in metres), without bounds of its own.
const char* const kLocalSystem =
    "CoordSys Earth Projection 8, 1001, \"m\", 39.03333333333, 0, 1, 1300000, -4511057.63";

class TableCoordinatesTest : public TEngineTest {
 protected:
  // A table "Узлы" in `coordSys` of one object for each entry: a point at "x y", as a user types
  // it, or a region of the corners "x1 y1; x2 y2; ...".
  std::string SaveObjects(const std::string& name, const std::string& coordSys, const std::vector<std::string>& objects) {
    const std::string file = folder / (name + ".TAB");
    Do("Create Table Узлы (N Integer) File \"" + file + "\"");
    Do("Create Map For Узлы " + coordSys);
    Do("Dim o As Object");
    for (size_t i = 0; i < objects.size(); ++i) {
      const std::vector<std::string> nodes = NodesOf(objects[i]);
      std::string create = nodes.size() == 1 ? "Create Point Into Variable o " : "Create Region Into Variable o 1 " + std::to_string(nodes.size());
      for (const std::string& xy : nodes) create += " (" + xy.substr(0, xy.find(' ')) + ", " + xy.substr(xy.find(' ') + 1) + ")";
      Do(create);
      Do("Insert Into Узлы (N, obj) Values (" + std::to_string(i + 1) + ", o)");
    }
    Do("Undim o");
    return file;
  }

  static std::vector<std::string> NodesOf(const std::string& object) {
    std::vector<std::string> nodes;
    for (size_t at = 0;;) {
      const size_t end = object.find("; ", at);
      nodes.push_back(object.substr(at, end - at));
      if (end == std::string::npos) return nodes;
      at = end + 2;
    }
  }

  // Every node of the file as GDAL reads it, "x y" with all the digits a double needs.
  static std::vector<std::string> GdalNodes(const std::string& file) {
    GDALAllRegister();
    GDALDatasetUniquePtr ds(GDALDataset::Open(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    EXPECT_TRUE(ds) << file;
    std::vector<std::string> nodes;
    if (!ds) return nodes;
    for (auto& feature : *ds->GetLayer(0)) {
      const OGRGeometry* g = feature->GetGeometryRef();
      if (wkbFlatten(g->getGeometryType()) == wkbPoint) {
        nodes.push_back(Exact(g->toPoint()->getX()) + " " + Exact(g->toPoint()->getY()));
        continue;
      }
      const OGRLinearRing* ring = g->toPolygon()->getExteriorRing();
      for (int i = 0; i + 1 < ring->getNumPoints(); ++i) nodes.push_back(Exact(ring->getX(i)) + " " + Exact(ring->getY(i)));
    }
    return nodes;
  }

  static std::string Exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
  }

  // The nodes of the objects as typed by a user, as the doubles they stand for.
  static std::vector<std::string> Typed(const std::vector<std::string>& objects) {
    std::vector<std::string> out;
    for (const std::string& object : objects) {
      for (const std::string& xy : NodesOf(object)) {
        out.push_back(Exact(std::strtod(xy.c_str(), nullptr)) + " " + Exact(std::strtod(xy.c_str() + xy.find(' '), nullptr)));
      }
    }
    return out;
  }

  zdtest::TTempFolder folder;
};

// Corners given to the centimetre come back exactly, wherever the table lies and however far
// apart its objects are, up to the 20,000 km that a grid of two billion centimetres spans.
TEST_F(TableCoordinatesTest, CentimetreCornersComeBackExactlyWhereverACentimetreGridHoldsThem) {
  const struct {
    const char* name;
    const char* coordSys;
    std::vector<std::string> objects;
  } cases[] = {
      {"sample", kLocalSystem, {"1345581.17 537803.73", "1345611.05 537790.01", "1345598.4 537811.99"}},
      {"a file 3,000 km away beside the sample", kLocalSystem,
       {"1345581.17 537803.73", "1345611.05 537790.01", "4345581.17 537803.73", "4345611.05 537790.01"}},
      {"3,000 km north", kLocalSystem, {"1345581.17 537803.73", "1345581.17 3537803.73"}},
      {"15,000 km tall and 1 m wide", "CoordSys NonEarth Units \"m\"", {"500.01 -7500000.03", "500.99 7499999.97", "500.5 0.01"}},
      {"one region 15,000 km tall", "CoordSys NonEarth Units \"m\"",
       {"500.01 -7500000.03", "500.01 -7500000.03; 500.99 -7500000.03; 500.99 7499999.97; 500.01 7499999.97"}},
      {"20,000 km apart", "CoordSys NonEarth Units \"m\"", {"-9999999.99 0.01", "10000000 -0.01", "0.07 0.03"}},
      {"far from the origin", "CoordSys NonEarth Units \"m\"", {"98765432.1 -87654321.09", "98765433.37 -87654320.11"}},
      {"degrees, 60 across, to 1e-7 of a degree", "CoordSys Earth Projection 1, 104",
       {"37.6173456 55.7558261", "97.1234567 12.3456789", "41.9734567 45.0428123"}},
      {"inside declared bounds", "CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000000, 1000000)",
       {"345000.17 537000.33", "345011.17 537011.33"}},
      {"declared bounds that do not hold them", "CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)",
       {"345000.17 537000.33", "999.99 0.01"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = SaveObjects("case" + std::to_string(++n), c.coordSys, c.objects);
    Do("Commit Table Узлы");
    Do("Close Table Узлы");
    EXPECT_EQ(GdalNodes(file), Typed(c.objects));
    Do("Open Table \"" + file + "\" As Узлы");
    Do("Fetch First From Узлы");
    EXPECT_EQ(Eval("CentroidX(Узлы.obj) + \" \" + CentroidY(Узлы.obj)"), c.objects[0]);
    Do("Close Table Узлы");
  }
}

// Nodes given to the millimetre come back as their nearest centimetre in a table as wide as a
// centimetre grid allows, and exactly in a small one.
TEST_F(TableCoordinatesTest, MillimetresComeBackToTheirNearestCentimetreInAWideTable) {
  const std::vector<std::string> nodes = {"0.004 0.006", "0.014 0.996", "15000000.125 -0.004", "7500000.003 7500000.007"};
  const std::string wide = SaveObjects("wide", "CoordSys NonEarth Units \"m\"", nodes);
  Do("Commit Table Узлы");
  Do("Close Table Узлы");
  EXPECT_EQ(GdalNodes(wide), Typed({"0 0.01", "0.01 1", "15000000.13 0", "7500000 7500000.01"}));

  const std::string small = SaveObjects("small", "CoordSys NonEarth Units \"m\"", {"0.004 0.006", "12.345 6.789"});
  Do("Commit Table Узлы");
  Do("Close Table Узлы");
  EXPECT_EQ(GdalNodes(small), Typed({"0.004 0.006", "12.345 6.789"}));
}

// Bounds a table declares stay its bounds, as the file keeps them, while their grid keeps its
// nodes to a micrometre, though bounds drawn around the nodes would keep them finer; the reopened
// table's clause names them exactly.
TEST_F(TableCoordinatesTest, DeclaredBoundsThatKeepTheNodesStayTheTablesBounds) {
  const struct {
    const char* clause;
    std::vector<std::string> objects;
  } cases[] = {
      {"CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)", {"0.1234567 0.7654321"}},
      {"CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)", {"1.2 3.4"}},
      {"CoordSys NonEarth Units \"m\" Bounds (1300000, 500000) (1400000, 600000)", {"1345581.17 537803.73"}},
      {"CoordSys NonEarth Units \"m\" Bounds (-0.5, 2.25) (100.75, 300.125)", {"1 3"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clause);
    const std::string file = SaveObjects("declared" + std::to_string(++n), c.clause, c.objects);
    Do("Commit Table Узлы");
    Do("Close Table Узлы");
    Do("Open Table \"" + file + "\" As Узлы");
    EXPECT_EQ(Eval("TableInfo(Узлы, 29)"), c.clause);
    Do("Close Table Узлы");
  }
}

// Declared bounds whose grid would move a node, by half a millimetre or by the rounding of the
// reading to the grid's power of ten, though within the half centimetre a survey tolerates, give
// way to bounds drawn around the objects, which keep it.
TEST_F(TableCoordinatesTest, DeclaredBoundsThatMoveANodeByMillimetresGiveWayToBoundsOfTheTablesOwn) {
  const struct {
    const char* name;
    const char* clause;
    std::vector<std::string> nodes;
  } cases[] = {
      // Two billion steps over two thousand kilometres: a grid of a millimetre.
      {"half a millimetre off a millimetre grid", "CoordSys NonEarth Units \"m\" Bounds (-1000000, -1000000) (1000000, 1000000)",
       {"1.0005 2.0005", "101.25 202.5"}},
      // A grid of 4 mm holds these nodes exactly, but its scale of 250 is read back to the
      // nearest 100: to the centimetre, 2 mm off.
      {"2 mm off in the reading of a 4 mm grid", "CoordSys NonEarth Units \"m\" Bounds (-4000000, -4000000) (4000000, 4000000)",
       {"0.012 0.012", "4.004 8.008"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = SaveObjects("mm" + std::to_string(++n), c.clause, c.nodes);
    Do("Commit Table Узлы");
    Do("Close Table Узлы");
    EXPECT_EQ(GdalNodes(file), Typed(c.nodes));
    Do("Open Table \"" + file + "\" As Узлы");
    EXPECT_NE(Eval("TableInfo(Узлы, 29)"), c.clause);
    Do("Close Table Узлы");
  }
}

// Objects 30,000 km apart under declared bounds whose grid is coarser than a centimetre, and
// 100,000 km apart in a system in kilometres: neither the declared bounds nor bounds drawn around
// the objects keep them to the centimetre, and the save is refused, naming the far one.
TEST_F(TableCoordinatesTest, ObjectsThatNoGridKeepsToTheCentimetreRefuseTheSaveWhateverTheBoundsOrUnits) {
  const struct {
    const char* clause;
    std::vector<std::string> nodes;
  } cases[] = {
      {"CoordSys NonEarth Units \"m\" Bounds (-100000000, -100000000) (100000000, 100000000)", {"0.01 0.02", "30000000.37 0.03"}},
      {"CoordSys NonEarth Units \"km\"", {"0.00001 0.00002", "100000.00037 0.00003"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clause);
    SaveObjects("far" + std::to_string(++n), c.clause, c.nodes);
    const std::string error = DoError("Commit Table Узлы");
    EXPECT_NE(error.find("row 2"), std::string::npos) << error;
    EXPECT_NE(error.find("too far"), std::string::npos) << error;
    Do("Close Table Узлы");
  }
}

// An ordinate no centimetre grid can hold beside the others, or none at all, refuses the save:
// the message names the table and the object's row as the table numbers it, and the table on disk
// is the one saved before.
TEST_F(TableCoordinatesTest, ANodeThatCannotBeKeptRefusesTheSaveAndNamesTheObject) {
  const struct {
    const char *x, *y;  // as a script writes them
    const char* words;  // what the message says of the node
  } cases[] = {
      {"1e9", "537842.28", "too far"},
      {"1345581.17", "1e15", "too far"},
      {"1e300", "537842.28", "too far"},
      {"-1e300", "-1e300", "too far"},
      {"21345582.17", "537842.28", "too far"},
      {"1e308 * 10", "537842.28", "not a finite number"},
      {"1345581.17", "-1e308 * 10", "not a finite number"},
      {"1e308 * 10 - 1e308 * 10", "537842.28", "not a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    const std::string file = SaveObjects("Участки", kLocalSystem, {"1345581.17 537803.73", "1345611.05 537790.01"});
    Do("Commit Table Узлы");
    const std::string before = zdtest::ReadAll(folder / "Участки.MAP");
    // The row keeps its number while the row before it is deleted and not yet packed away.
    Do("Delete From Узлы Where N = 2");
    Do(std::string("Insert Into Узлы (N, obj) Values (3, CreatePoint(") + c.x + ", " + c.y + "))");
    Do("Insert Into Узлы (N, obj) Values (4, CreatePoint(1345598.4, 537811.99))");
    const std::string error = DoError("Commit Table Узлы");
    EXPECT_NE(error.find("table Узлы"), std::string::npos) << error;
    EXPECT_NE(error.find("row 3"), std::string::npos) << error;
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
    EXPECT_TRUE(zdtest::ReadAll(folder / "Участки.MAP") == before) << "the map file saved before";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 4);
    Do("Close Table Узлы");
    Do("Open Table \"" + file + "\" As Узлы");
    EXPECT_EQ(Eval("TableInfo(Узлы, 8)"), "2");
    Do("Close Table Узлы");
  }
}

}  // namespace
}  // namespace gistest
