#include "_common/address_text.h"

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk {
namespace {

// A pair counts as present when either of its texts is not empty.
void AppendPair(std::string& out, const std::string& first, const std::string& second) {
  if (first.empty() && second.empty()) return;
  out += text::Format(", %s %s", {first, second});
}

}  // namespace

std::string ComposeAddress(const TAddressParts& a) {
  const std::string full = text::Trim(a.fullText);
  if (!full.empty()) return full;

  std::string out;
  if (!a.country.empty()) out += ", " + a.country;
  if (!a.region.empty()) out += ", " + a.region;
  AppendPair(out, a.districtName, a.districtType);
  AppendPair(out, a.cityName, a.cityType);
  AppendPair(out, a.sovietVillageName, a.sovietVillageType);
  AppendPair(out, a.urbanDistrictName, a.urbanDistrictType);
  AppendPair(out, a.localityType, a.localityName);
  AppendPair(out, a.planningElementType, a.planningElementName);
  AppendPair(out, a.streetType, a.streetName);
  AppendPair(out, a.level1Type, a.level1Value);
  AppendPair(out, a.level2Type, a.level2Value);
  AppendPair(out, a.level3Type, a.level3Value);
  AppendPair(out, a.apartmentType, a.apartmentValue);
  if (!a.numberRoom.empty()) out += text::Format(", ком. %s", {a.numberRoom});
  const std::string other = text::Trim(a.other);
  if (!other.empty()) out += ", " + other;
  return out.empty() ? out : out.substr(2);
}

}  // namespace zemdesk
