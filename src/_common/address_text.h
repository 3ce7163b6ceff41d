// One line of an address composed from its parts, as the documents print it.
#pragma once

#include <string>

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

}  // namespace zemdesk
