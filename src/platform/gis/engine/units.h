// Units of distance and area by the names MapBasic uses ("m", "km", "sq m", "hectare").
#pragma once

#include <string>

namespace gis {

// Metres in one unit; throws TGisError for a name the GIS does not know.
double DistanceUnitFactor(const std::string& name);
// Square metres in one unit.
double AreaUnitFactor(const std::string& name);

}  // namespace gis
