#include "import/import_address.h"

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

// Name (or value) and type of one part in the older families.
void ReadOlderPart(const xml::TXmlNode& a, const std::string& element, const char* valueAttribute, std::string& value,
                   std::string& type) {
  value = TextAt(a, OlderPath(element, valueAttribute));
  type = TextAt(a, OlderPath(element, "Type"));
}

TAddressParts OlderParts(const xml::TXmlNode& a, int code) {
  const bool underscore = code == 1 || code == 101;
  const bool camel = code == 2 || code == 102 || code == 201 || code == 202 || code == 1001 || code == 1201;
  TAddressParts p;
  p.region = TextAt(a, OlderPath("Region"));
  ReadOlderPart(a, "District", "Name", p.districtName, p.districtType);
  if (underscore || camel) {
    ReadOlderPart(a, underscore ? "Soviet_Village" : "SovietVillage", "Name", p.sovietVillageName,
                  p.sovietVillageType);
    ReadOlderPart(a, underscore ? "Urban_District" : "UrbanDistrict", "Name", p.urbanDistrictName,
                  p.urbanDistrictType);
  }
  if (p.sovietVillageName.empty()) ReadOlderPart(a, "City", "Name", p.cityName, p.cityType);
  ReadOlderPart(a, "Locality", "Name", p.localityName, p.localityType);
  ReadOlderPart(a, "Street", "Name", p.streetName, p.streetType);
  ReadOlderPart(a, "Level1", "Value", p.level1Value, p.level1Type);
  ReadOlderPart(a, "Level2", "Value", p.level2Value, p.level2Type);
  ReadOlderPart(a, "Level3", "Value", p.level3Value, p.level3Type);
  ReadOlderPart(a, "Apartment", "Value", p.apartmentValue, p.apartmentType);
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
  if (p.sovietVillageName.empty()) ReadExtractPart(a, settlement, "city", p.cityName, p.cityType);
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
  return ComposeAddress(parts);
}

}  // namespace zemdesk::import
