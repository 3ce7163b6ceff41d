// The records the readers fill and the store's writers take: vertices, rings, geometries,
// contours and addresses of register objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace regfeed {

// One vertex. X is the register's northing and Y its easting.
struct TCoordXY {
  std::string No;
  double X = 0;
  double Y = 0;
  double DeltaGeopoint = 0;
  std::string GeopointZacrep;
};

// One ring or line; SpatialType 1 point, 4 open line, 5 closed ring (decided by the store).
struct TSpatialElement {
  std::uint8_t SpatialType = 0;
  std::vector<TCoordXY> Coords;
};

using TEntitySpatial = std::vector<TSpatialElement>;

struct TContour {
  std::string Block;
  std::string Contour;
  std::string CoordSys;
  double Radius = 0;
  double Area = 0;
  TEntitySpatial Obj;
};

struct TLocation {
  std::uint8_t AddressOrLocation = 0;
  std::string InBounds, Placed, ReferenceMark, Distance, Direction, OKATO, KLADR, OKTMO, PostalCode,
      Region, District_Name, District_Type, City_Name, City_Type, UrbanDistrict_Name, UrbanDistrict_Type,
      SovietVillage_Name, SovietVillage_Type, Locality_Name, Locality_Type, Street_Name, Street_Type,
      Level1_Value, Level1_Type, Level2_Value, Level2_Type, Level3_Value, Level3_Type, Apartment_Value,
      Apartment_Type, Other, Note;
};

// The store's own number and date formats, with which the readers parse and the store writes.
struct TFormatSettings {
  std::string ShortDateFormat = "yyyy-mm-dd";
  char DateSeparator = '-';
  char DecimalSeparator = '.';
};

}  // namespace regfeed
