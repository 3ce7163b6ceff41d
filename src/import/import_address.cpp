#include "import/import_address.h"

#include <utility>

#include "_common/address_text.h"

namespace zemdesk::import {
namespace {

std::string TextAt(const xml::TXmlNode& from, const std::string& path) {
  const xml::TXmlNode node = from.SelectSingleNode(path);
  return node ? node.Text() : std::string();
}

// "*[local-name()="Name"]/@Attr": the older families name elements without regard to namespace.
std::string OlderPath(const std::string& element, const std::string& attribute = {}) {
  std::string path = "*[local-name()=\"" + element + "\"]";
  if (!attribute.empty()) path += "/@" + attribute;
  return path;
}

TAddressParts OlderParts(const xml::TXmlNode& a, int code) {
  const bool underscore = code == 1 || code == 101;
  const bool camel = code == 2 || code == 102 || code == 201 || code == 202 || code == 1001 || code == 1201;
  const TAddressNaming naming =
      underscore ? TAddressNaming::Underscored : camel ? TAddressNaming::Camel : TAddressNaming::Plain;
  TAddressParts p;
  p.region = TextAt(a, OlderPath("Region"));
  for (const TAttributeAddressPart& part : AttributeAddressParts(naming)) {
    p.*part.value = TextAt(a, OlderPath(part.element, part.valueAttribute));
    p.*part.type = TextAt(a, OlderPath(part.element, "Type"));
  }
  p.other = TextAt(a, OlderPath("Other"));
  return p;
}

// Name and type of one part below "address_fias": "<group>/<element>/name_<element>" and
// "<group>/<element>/type_<element>"; the village council's name element is spelt with two
// underscores in the register's schema.
void ReadExtractPart(const xml::TXmlNode& a, const std::string& group, const std::string& element, std::string& name,
                     std::string& type, const std::string& nameElement = {}) {
  const std::string base = "address_fias/" + group + "/" + element + "/";
  name = TextAt(a, base + (nameElement.empty() ? "name_" + element : nameElement));
  type = TextAt(a, base + "type_" + element);
}

TAddressParts ExtractParts(const xml::TXmlNode& a) {
  const std::string settlement = "level_settlement";
  const std::string detailed = "detailed_level";
  TAddressParts p;
  p.region = TextAt(a, "address_fias/level_settlement/region");
  ReadExtractPart(a, settlement, "district", p.districtName, p.districtType);
  ReadExtractPart(a, settlement, "soviet_village", p.sovietVillageName, p.sovietVillageType,
                  "name__soviet_village");
  ReadExtractPart(a, settlement, "city", p.cityName, p.cityType);
  ReadExtractPart(a, settlement, "urban_district", p.urbanDistrictName, p.urbanDistrictType);
  ReadExtractPart(a, settlement, "locality", p.localityName, p.localityType);
  ReadExtractPart(a, detailed, "street", p.streetName, p.streetType);
  ReadExtractPart(a, detailed, "level1", p.level1Value, p.level1Type);
  ReadExtractPart(a, detailed, "level2", p.level2Value, p.level2Type);
  ReadExtractPart(a, detailed, "level3", p.level3Value, p.level3Type);
  ReadExtractPart(a, detailed, "apartment", p.apartmentValue, p.apartmentType);
  p.other = TextAt(a, "address_fias/detailed_level/other");
  return p;
}

}  // namespace

std::string ComposeImportAddress(const xml::TXmlNode& address, int DocumentCode, const TDbConnection& conSpr) {
  if (!address) return {};
  const bool extract = DocumentCode == 401 || DocumentCode == 501 || DocumentCode == 601 || DocumentCode == 701;
  if (extract) {
    const std::string readable = TextAt(address, "readable_address");
    if (!readable.empty()) return readable;
  }
  const std::string note = TextAt(address, extract ? "note" : OlderPath("Note"));
  if (!note.empty()) return note;

  TAddressParts parts = extract ? ExtractParts(address) : OlderParts(address, DocumentCode);
  if (!parts.region.empty()) parts.region = LookupByCode(conSpr, "dRegionSRF", "ID", parts.region, "Content");
  return ComposeRegisterAddress(std::move(parts));
}

}  // namespace zemdesk::import
