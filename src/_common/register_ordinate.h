// The one rule both loading paths (regfeed and the import window) apply to a coordinate of a
// register file before it becomes a vertex of a layer.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk {

// No plane coordinate of a point of the Earth in metres comes near this: a zone-numbered easting
// stays below 61 000 km, and a layer's grid spread over a farther one would move every other
// vertex of it.
inline constexpr double kOrdinateLimit = 1e8;

// Why the text cannot be a register coordinate (it is no number, not finite, or lies beyond
// kOrdinateLimit metres); empty when `value` holds it.
std::string OrdinateFault(std::string_view written, double& value);

}  // namespace zemdesk
