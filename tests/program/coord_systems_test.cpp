// The reference book's coordinate systems as the build makes them: each row's CoordSys clause,
// read by PROJ through GDAL, puts published points where they belong.
#include <gtest/gtest.h>

#include <ogr_spatialref.h>

#include <cmath>
#include <memory>
#include <string>

#include "databases_fixture.h"
#include "platform/db/query.h"

namespace {

// The book's clause of a system (Projection holds it without the word "CoordSys").
std::string Clause(const std::shared_ptr<zemdesk::db::TConnection>& book, const std::string& id) {
  zemdesk::db::TQuery q(book);
  q.SetSQL("Select Projection From CoordSystems Where ID = :ID");
  q.SetParam("ID", zemdesk::db::TValue(id));
  q.Open();
  return q.Eof() ? "" : q.Field(0).AsString();
}

// Converts an (easting, northing) of the clause's system to (longitude, latitude) of `geographic`.
std::pair<double, double> ToGeographic(const std::string& clause, const OGRSpatialReference& geographic, double easting,
                                       double northing) {
  OGRSpatialReference projected;
  EXPECT_EQ(projected.importFromMICoordSys(clause.c_str()), OGRERR_NONE) << clause;
  projected.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(&projected, &geographic));
  double x = easting, y = northing;
  EXPECT_TRUE(t && t->Transform(1, &x, &y));
  return {x, y};
}

// Metres between two geographic points a few hundred metres apart at most.
double Metres(std::pair<double, double> a, std::pair<double, double> b) {
  const double north = (a.second - b.second) * 111132.95;
  const double east = (a.first - b.first) * 111319.49 * std::cos(a.second * M_PI / 180);
  return std::hypot(north, east);
}

class CoordSystemBook : public ::testing::Test {
 protected:
  zdtest::TBuiltDatabases databases_;
  const std::shared_ptr<zemdesk::db::TConnection>& Book() const { return databases_.Get("Справочники.mdb"); }
};

TEST_F(CoordSystemBook, TheLocalSystemPutsARegisterVertexOnThePublicMap) {
  // A vertex of parcel 26:29:130106:382 as the register's extract gives it in МСК-26 zone 1
  // (X 360527.54, Y 1405241.74) and as the register's public cadastral map shows it in WGS 84.
  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const auto point = ToGeographic(Clause(Book(), "26.1"), wgs84, 1405241.74, 360527.54);
  EXPECT_LT(Metres(point, {43.06048624, 43.98799627}), 0.1);
}

TEST_F(CoordSystemBook, NationalZonesFollowTheGaussKrugerLayout) {
  // A zone's origin, the crossing of its central meridian (6N - 3 degrees east) with the equator,
  // has the easting N 500 000 m and the northing 0, in every national system.
  struct TCase {
    const char* id;
    int zone;
  };
  const TCase cases[] = {{"26.СК-42.7", 7}, {"26.СК-42.8", 8}, {"26.СК-95.7", 7}, {"26.ГСК-2011.8", 8}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string clause = Clause(Book(), c.id);
    OGRSpatialReference projected;
    ASSERT_EQ(projected.importFromMICoordSys(clause.c_str()), OGRERR_NONE) << clause;
    OGRSpatialReference own;
    own.CopyGeogCSFrom(&projected);
    own.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const auto origin = ToGeographic(clause, own, c.zone * 1000000.0 + 500000, 0);
    EXPECT_NEAR(origin.first, 6 * c.zone - 3, 1e-9);
    EXPECT_NEAR(origin.second, 0, 1e-9);
  }
}

TEST_F(CoordSystemBook, NationalDatumsShiftAsTheStateStandardSays) {
  // СК-42 and СК-95 to WGS 84 by GOST R 51794-2008, rotations in the position-vector sense.
  struct TCase {
    const char* id;
    double toWgs84[7];
  };
  const TCase cases[] = {
      {"26.СК-42.7", {23.57, -140.95, -79.8, 0, 0.35, 0.79, -0.22}},
      {"26.СК-95.8", {24.47, -130.89, -81.56, 0, 0, 0.13, -0.22}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.id);
    OGRSpatialReference projected;
    ASSERT_EQ(projected.importFromMICoordSys(Clause(Book(), c.id).c_str()), OGRERR_NONE);
    double shift[7] = {};
    ASSERT_EQ(projected.GetTOWGS84(shift, 7), OGRERR_NONE);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(shift[i], c.toWgs84[i], 1e-9) << i;
  }
}

TEST_F(CoordSystemBook, TheRegionInUseOffersItsSystemsToANewProject) {
  zemdesk::db::TQuery q(Book());
  q.SetSQL("Select cs.ID From CoordSystems cs, dRegionsRF r Where r.ID = cs.SRF and r.Used Order By cs.ID");
  q.Open();
  std::string ids;
  for (; !q.Eof(); q.Next()) ids += q.Field(0).AsString() + " ";
  EXPECT_EQ(ids, "26.1 26.ГСК-2011.7 26.ГСК-2011.8 26.СК-42.7 26.СК-42.8 26.СК-95.7 26.СК-95.8 ");
  // The release copy has no region in use, and the same systems.
  zemdesk::db::TQuery release(databases_.Get("Справочники_шаблон.mdb"));
  release.SetSQL("Select (Select Count(*) From dRegionsRF Where Used), (Select Count(*) From CoordSystems)");
  release.Open();
  EXPECT_EQ(release.Field(0).AsString() + " " + release.Field(1).AsString(), "0 7");
}

}  // namespace
