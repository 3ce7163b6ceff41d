// The records the readers fill and the store's writers take: vertices, rings, geometries,
// contours and addresses of register objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "_common/address_text.h"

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

// The region, the named parts and the other text of the address are kept as the import keeps
// them, so that both compose one line the same way.
struct TLocation {
  std::uint8_t AddressOrLocation = 0;
  std::string InBounds, Placed, ReferenceMark, Distance, Direction, OKATO, KLADR, OKTMO, PostalCode;
  zemdesk::TAddressParts Address;
  std::string Note;
};

// The store's own number and date formats, with which the readers parse and the store writes.
struct TFormatSettings {
  std::string ShortDateFormat = "yyyy-mm-dd";
  char DateSeparator = '-';
  char DecimalSeparator = '.';
};

}  // namespace regfeed
