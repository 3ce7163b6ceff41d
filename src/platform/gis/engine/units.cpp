/*
 * Turns a unit name into its size in metres or square metres through two fixed tables and one
 * shared lookup. The name is trimmed and upper-cased before comparison, so table entries must be
 * written in capitals, and a name without an entry ends in a TGisError.
 */
#include "engine/units.h"

#include <utility>

#include "engine/errors.h"
#include "platform/text/unicode.h"

namespace gis {
namespace {

// "SURVEY FT" is 1200/3937 m, about 0.3048006, slightly longer than the 0.3048 of "FT".
const std::pair<const char*, double> kDistance[] = {
    {"M", 1}, {"KM", 1000}, {"CM", 0.01}, {"MM", 0.001}, {"MI", 1609.344}, {"FT", 0.3048},
    {"IN", 0.0254}, {"YD", 0.9144}, {"NMI", 1852}, {"SURVEY FT", 1200.0 / 3937}, {"CH", 20.1168},
    {"LI", 0.201168}, {"RD", 5.0292}};

const std::pair<const char*, double> kArea[] = {
    {"SQ M", 1}, {"SQ KM", 1e6}, {"SQ CM", 1e-4}, {"SQ MM", 1e-6}, {"HECTARE", 1e4}, {"ACRE", 4046.8564224},
    {"SQ MI", 2589988.110336}, {"SQ FT", 0.09290304}, {"SQ IN", 0.00064516}, {"SQ YD", 0.83612736}};

template <size_t N>
double Lookup(const std::pair<const char*, double> (&table)[N], const std::string& name, const char* what) {
  const std::string upper = zemdesk::text::UpperCase(zemdesk::text::Trim(name));
  for (const auto& [unit, factor] : table) {
    if (upper == unit) return factor;
  }
  throw TGisError(std::string("Invalid ") + what + " unit name: " + name);
}

}  // namespace

double DistanceUnitFactor(const std::string& name) { return Lookup(kDistance, name, "distance"); }
double AreaUnitFactor(const std::string& name) { return Lookup(kArea, name, "area"); }

}  // namespace gis
