// The register's coordinates as real plans carry them, against the one rule both loading paths
// apply: an easting with its zone's number in front (10 000 to 61 000 km) is a coordinate like any
// other, and only what no point of the Earth can have is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "_common/register_ordinate.h"

namespace zemdesk {
namespace {

// The shortest text that reads back as `value` exactly.
std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

TEST(ZoneEastingTest, ZoneNumberedEastingsAreTakenExactly) {
  const struct {
    const char* written;
    double value;
  } cases[] = {
      {"10000000.00", 10000000.00},   // the first zone of ten kilometres' thousands
      {"10500000", 10500000.0},
      {"26537842.28", 26537842.28},   // the sample's easting in its zone's numbering
      {"-26537842.28", -26537842.28},
      {"60999999.99", 60999999.99},   // the farthest a zone-numbered easting goes
      {"6.1e7", 61000000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    double value = -1;
    EXPECT_EQ(OrdinateFault(c.written, value), "");
    EXPECT_EQ(value, c.value);
  }
}

// The limit is the first distance refused, whichever side of the origin; what lies just inside
// it is a coordinate.
TEST(ZoneEastingTest, TheLimitAndBeyondAreRefusedNamingTheText) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string refused[] = {Exact(kOrdinateLimit), Exact(-kOrdinateLimit), Exact(std::nextafter(kOrdinateLimit, inf)),
                                 Exact(std::nextafter(-kOrdinateLimit, -inf)), "1e9", "-1e9", "1e300"};
  for (const std::string& written : refused) {
    SCOPED_TRACE(written);
    double value = 7;
    const std::string fault = OrdinateFault(written, value);
    EXPECT_EQ(fault.rfind("координата " + written + " ", 0), 0u) << fault;
    EXPECT_EQ(value, 7) << "a refused text leaves the value as it was";
  }
  for (const double inside : {std::nextafter(kOrdinateLimit, 0.0), std::nextafter(-kOrdinateLimit, 0.0)}) {
    double value = 0;
    EXPECT_EQ(OrdinateFault(Exact(inside), value), "") << Exact(inside);
    EXPECT_EQ(value, inside);
  }
}

// The limit as the refusal tells it, 100 000 km, written out: a centimetre short of it is a
// coordinate, the limit itself in any spelling is not.
TEST(ZoneEastingTest, TheLimitIsAHundredThousandKilometres) {
  const struct {
    const char* written;
    bool taken;
  } cases[] = {
      {"99999999.99", true},   {"-99999999.99", true},  {"61000000.01", true}, {"100000000", false},
      {"-100000000", false},   {"1e8", false},          {"100000000.00", false}, {"100000000.01", false},
      {"-100000000.01", false}, {"999999999", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    double value = 7;
    const std::string fault = OrdinateFault(c.written, value);
    if (c.taken) {
      EXPECT_EQ(fault, "");
      EXPECT_EQ(value, std::stod(c.written));
    } else {
      EXPECT_EQ(fault, std::string("координата ") + c.written + " лежит дальше 100 000 км от начала системы координат");
      EXPECT_EQ(value, 7);
    }
  }
}

TEST(ZoneEastingTest, WhatIsNoFiniteNumberIsRefusedAsSuch) {
  for (const char* written : {"NaN", "nan", "-nan", "inf", "-Infinity", "", "26537842,28.1", "12 345"}) {
    SCOPED_TRACE(written);
    double value = 7;
    const std::string fault = OrdinateFault(written, value);
    EXPECT_NE(fault.find("не является конечным числом"), std::string::npos) << fault;
    EXPECT_NE(fault.find(std::string("\"") + written + "\""), std::string::npos) << fault;
    EXPECT_EQ(value, 7);
  }
}

// A file's coordinates are taken beside what a layer of the project holds: the farthest end names
// what holds it, the layer or an object of the file, and an axis the layer does not reach stays open.
TEST(ZoneEastingTest, CoordinatesAreTakenBesideWhatALayerHolds) {
  TOrdinateReach reach;
  reach.Hold(TOrdinateReach::aY, 1000, 2000, "ГКН_Участки");
  const auto object = [] { return std::string("26:05:060402:57"); };
  const double lowest = 2000 - kLayerReach;
  EXPECT_EQ(reach.Take(TOrdinateReach::aX, 5e7, object), "");
  EXPECT_EQ(reach.Take(TOrdinateReach::aY, lowest, object), "");
  const std::string beyondLayer = reach.Take(TOrdinateReach::aY, 2000.5, object);
  EXPECT_NE(beyondLayer.find("от координаты -19997999 объекта 26:05:060402:57 того же файла"), std::string::npos)
      << beyondLayer;
  TOrdinateReach held;
  held.Hold(TOrdinateReach::aY, 1000, 2000, "ГКН_Участки");
  const std::string belowLayer = held.Take(TOrdinateReach::aY, lowest - 0.01, object);
  EXPECT_NE(belowLayer.find("от координаты 2000 объектов слоя \"ГКН_Участки\", уже бывших в проекте"),
            std::string::npos)
      << belowLayer;
}

// Each layer held widens both ends of its axis, and the first coordinate of an empty axis is both
// of its ends: a coordinate lies too far from whichever end is farther.
TEST(ZoneEastingTest, EveryLayerAndAnAxisFirstCoordinateSetBothEnds) {
  TOrdinateReach reach;
  reach.Hold(TOrdinateReach::aX, 1000, 2000, "ГКН_Участки");
  reach.Hold(TOrdinateReach::aX, 500, 3000, "ГКН_Здания");
  const auto object = [] { return std::string("26:05:060402:57"); };
  EXPECT_EQ(reach.Take(TOrdinateReach::aX, -19997000, object),
            "координата -19997000 лежит дальше 19 999 999 м от координаты 3000 объектов слоя \"ГКН_Здания\", уже "
            "бывших в проекте: в одном слое их не удержать с точностью до сантиметра");
  EXPECT_EQ(reach.Take(TOrdinateReach::aX, 20000500, object),
            "координата 20000500 лежит дальше 19 999 999 м от координаты 500 объектов слоя \"ГКН_Здания\", уже "
            "бывших в проекте: в одном слое их не удержать с точностью до сантиметра");
  EXPECT_EQ(reach.Take(TOrdinateReach::aY, 50000000, object), "");
  EXPECT_EQ(reach.Take(TOrdinateReach::aY, 30000000, object),
            "координата 30000000 лежит дальше 19 999 999 м от координаты 50000000 объекта 26:05:060402:57 того же "
            "файла: в одном слое их не удержать с точностью до сантиметра");
  EXPECT_EQ(reach.Take(TOrdinateReach::aY, 70000000, object),
            "координата 70000000 лежит дальше 19 999 999 м от координаты 50000000 объекта 26:05:060402:57 того же "
            "файла: в одном слое их не удержать с точностью до сантиметра");
}

// The reach around two held layers, one narrower than the other at its high end: a coordinate is
// taken up to kLayerReach from the farther end, whichever side of the layers it lies on, and one
// a centimetre farther is refused naming the end it lies too far from and the layer holding it.
// A coordinate taken before at a held end, or between the ends, leaves both ends as they were.
TEST(ZoneEastingTest, ACoordinateReachesTheFartherEndOfTheHeldLayersExactly) {
  const std::string beyond = " лежит дальше 19 999 999 м от координаты ";
  const std::string tail = ", уже бывших в проекте: в одном слое их не удержать с точностью до сантиметра";
  const std::string parcelsEnd = beyond + "3000 объектов слоя \"ГКН_Участки\"" + tail;
  const std::string buildingsEnd = beyond + "500 объектов слоя \"ГКН_Здания\"" + tail;
  const struct {
    double before, value;
    std::string fault;
  } cases[] = {
      {1500, 3000 - kLayerReach, ""},
      {1500, 3000 - kLayerReach - 0.01, "координата -19996999.01" + parcelsEnd},
      {500, 3000 - kLayerReach - 0.01, "координата -19996999.01" + parcelsEnd},
      {3000, 3000 - kLayerReach - 0.01, "координата -19996999.01" + parcelsEnd},
      {1500, 500 + kLayerReach, ""},
      {1500, 500 + kLayerReach + 0.01, "координата 20000499.01" + buildingsEnd},
      {3000, 500 + kLayerReach + 0.01, "координата 20000499.01" + buildingsEnd},
      {500, 500 + kLayerReach + 0.01, "координата 20000499.01" + buildingsEnd},
      {1500, 1e7, ""},
      {1500, 5e7, "координата 50000000" + buildingsEnd},
  };
  const auto object = [] { return std::string("26:05:060402:57"); };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.value));
    TOrdinateReach reach;
    reach.Hold(TOrdinateReach::aX, 1000, 3000, "ГКН_Участки");
    reach.Hold(TOrdinateReach::aX, 500, 2000, "ГКН_Здания");
    ASSERT_EQ(reach.Take(TOrdinateReach::aX, c.before, object), "");
    EXPECT_EQ(reach.Take(TOrdinateReach::aX, c.value, object), c.fault);
    EXPECT_EQ(reach.Take(TOrdinateReach::aY, c.value, object), "") << "the other axis holds nothing";
  }
}

}  // namespace
}  // namespace zemdesk
