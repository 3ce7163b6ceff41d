#include "_common/address_text.h"

#include <utility>

#include "_common/code_page_text.h"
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

const std::vector<TAttributeAddressPart>& AttributeAddressParts(TAddressNaming naming) {
  using P = TAddressParts;
  static const auto make = [](const char* village, const char* urban) {
    std::vector<TAttributeAddressPart> parts = {{"District", "Name", &P::districtName, &P::districtType},
                                                {"City", "Name", &P::cityName, &P::cityType}};
    if (village) {
      parts.push_back({urban, "Name", &P::urbanDistrictName, &P::urbanDistrictType});
      parts.push_back({village, "Name", &P::sovietVillageName, &P::sovietVillageType});
    }
    const std::vector<TAttributeAddressPart> rest = {
        {"Locality", "Name", &P::localityName, &P::localityType}, {"Street", "Name", &P::streetName, &P::streetType},
        {"Level1", "Value", &P::level1Value, &P::level1Type},     {"Level2", "Value", &P::level2Value, &P::level2Type},
        {"Level3", "Value", &P::level3Value, &P::level3Type},
        {"Apartment", "Value", &P::apartmentValue, &P::apartmentType}};
    parts.insert(parts.end(), rest.begin(), rest.end());
    return parts;
  };
  static const std::vector<TAttributeAddressPart> plain = make(nullptr, nullptr);
  static const std::vector<TAttributeAddressPart> underscored = make("Soviet_Village", "Urban_District");
  static const std::vector<TAttributeAddressPart> camel = make("SovietVillage", "UrbanDistrict");
  if (naming == TAddressNaming::Underscored) return underscored;
  return naming == TAddressNaming::Camel ? camel : plain;
}

const std::vector<TFiasAddressPart>& FiasAddressParts() {
  using P = TAddressParts;
  static const std::vector<TFiasAddressPart> parts = [] {
    std::vector<TFiasAddressPart> all = {{"address_fias/level_settlement/region", &P::region}};
    // Name and type of a level: "<level>/<element>/name_<element>" and ".../type_<element>"; the
    // village council's name element is spelt with two underscores in the register's schema.
    const auto add = [&all](const std::string& level, const std::string& element, std::string P::*name,
                            std::string P::*type, const std::string& nameElement = {}) {
      const std::string base = "address_fias/" + level + "/" + element + "/";
      all.push_back({base + (nameElement.empty() ? "name_" + element : nameElement), name});
      all.push_back({base + "type_" + element, type});
    };
    add("level_settlement", "district", &P::districtName, &P::districtType);
    add("level_settlement", "soviet_village", &P::sovietVillageName, &P::sovietVillageType, "name__soviet_village");
    add("level_settlement", "city", &P::cityName, &P::cityType);
    add("level_settlement", "urban_district", &P::urbanDistrictName, &P::urbanDistrictType);
    add("level_settlement", "locality", &P::localityName, &P::localityType);
    add("detailed_level", "street", &P::streetName, &P::streetType);
    add("detailed_level", "level1", &P::level1Value, &P::level1Type);
    add("detailed_level", "level2", &P::level2Value, &P::level2Type);
    add("detailed_level", "level3", &P::level3Value, &P::level3Type);
    add("detailed_level", "apartment", &P::apartmentValue, &P::apartmentType);
    all.push_back({"address_fias/detailed_level/other", &P::other});
    return all;
  }();
  return parts;
}

std::string ComposeRegisterAddress(TAddressParts parts) {
  if (!parts.sovietVillageName.empty()) {
    parts.cityName.clear();
    parts.cityType.clear();
  }
  return ComposeAddress(parts);
}

TPlaceLine ComposeRegisterPlace(const TRegisterPlace& place, const TRegionName& regionName, size_t addressLimit) {
  TPlaceLine line{place.readyText};
  if (line.text.empty()) {
    TAddressParts parts = place.parts;
    if (!parts.region.empty()) parts.region = regionName(parts.region);
    line.text = ComposeRegisterAddress(std::move(parts));
  }
  if (addressLimit != kWholeAddress) {
    TFittedStart kept = FirstFittedChars(line.text, addressLimit);
    line.cut = kept.cut;
    line.text = std::move(kept.text);
  }
  const std::string mark = text::Trim(place.referenceMark);
  if (mark.empty()) return line;
  line.text = line.text.empty() ? mark : line.text + ", " + mark;
  return line;
}

}  // namespace zemdesk
