// One line of an address composed from its parts, as the documents print it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zemdesk {

// The 27 parts in the order the callers pass them.
struct TAddressParts {
  std::string country, region;
  std::string districtName, districtType;
  std::string cityName, cityType;
  std::string sovietVillageName, sovietVillageType;
  std::string urbanDistrictName, urbanDistrictType;
  std::string localityType, localityName;
  std::string planningElementType, planningElementName;
  std::string streetType, streetName;
  std::string level1Value, level1Type;
  std::string level2Value, level2Type;
  std::string level3Value, level3Type;
  std::string apartmentValue, apartmentType;
  std::string numberRoom, other, fullText;
};

// The full text when it is given; otherwise the parts that are present, joined with ", ".
std::string ComposeAddress(const TAddressParts& a);

// How the register's older formats spell the village council and the urban district: not at all,
// "Soviet_Village"/"Urban_District", or "SovietVillage"/"UrbanDistrict".
enum class TAddressNaming { Plain, Underscored, Camel };

// One part of an address that the register's older formats give as an empty element whose
// attributes hold its name (or value) and its type ("District Name=... Type=...").
struct TAttributeAddressPart {
  std::string element;
  std::string valueAttribute;
  std::string TAddressParts::*value;
  std::string TAddressParts::*type;
};

// The attribute-form parts of a naming, in the schema's order.
const std::vector<TAttributeAddressPart>& AttributeAddressParts(TAddressNaming naming);

// One text of an address of the register's current extracts: its element's path below the
// address element ("address_fias/level_settlement/district/name_district") and the part it fills.
struct TFiasAddressPart {
  std::string path;
  std::string TAddressParts::*field;
};

// Every part the current extracts give below "address_fias", the region as its code.
const std::vector<TFiasAddressPart>& FiasAddressParts();

// A register address in one line: a village council and a city stand at the same level, and the
// council, when the file names one, is the place.
std::string ComposeRegisterAddress(TAddressParts parts);

// What a register file tells of an object's place: the ready text it may carry (the readable
// address or the note), the parts of its address with the region as its code, and the reference
// mark that describes a place without a formal address.
struct TRegisterPlace {
  std::string readyText;
  TAddressParts parts;
  std::string referenceMark;
};

// The name of a region by its code; empty for a code not known.
using TRegionName = std::function<std::string(const std::string& code)>;

// The longest address text the import's place line keeps before its reference mark.
constexpr size_t kPlaceAddressLimit = 255;
// The address text kept whole: regfeed's store has room for the longest note the register sends.
constexpr size_t kWholeAddress = std::string::npos;

// A place line, and whether its address was cut to the limit.
struct TPlaceLine {
  std::string text;
  bool cut = false;
};

// The one line of a register object's place, the same for the import and for regfeed: the ready
// text, or else the address parts with the region named; cut to `addressLimit` characters as the
// code page's text counts them (FirstFittedChars), so that the table's own change of the text
// comes before the cut; then the trimmed reference mark after ", " (alone when there is no address).
TPlaceLine ComposeRegisterPlace(const TRegisterPlace& place, const TRegionName& regionName, size_t addressLimit);

}  // namespace zemdesk
