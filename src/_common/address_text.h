// One line of an address composed from its parts, as the documents print it.
#pragma once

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

// A register address in one line: a village council and a city stand at the same level, and the
// council, when the file names one, is the place.
std::string ComposeRegisterAddress(TAddressParts parts);

}  // namespace zemdesk
