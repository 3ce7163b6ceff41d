/*
 * Turns an address element into one line of text. ReadImportAddress prefers the ready text of the
 * file and gathers the separate parts only when there is none; ComposeImportAddress hands that
 * result on with a region lookup and the length limit. The document code decides which element
 * names are searched.
 */
#include "import/import_address.h"

namespace zemdesk::import {
namespace {

// A path that finds nothing gives the same empty string as an element without text, so callers
// need only test for emptiness.
std::string TextAt(const xml::TXmlNode& from, const std::string& path) {
  const xml::TXmlNode node = from.SelectSingleNode(path);
  return node ? node.Text() : std::string();
}

// "*[local-name()="Name"]/@Attr": the older families name elements without regard to namespace.
std::string OlderPath(const std::string& element, const std::string& attribute = {}) {
  // The path is relative and matches direct children only: "Street" with "Name" gives
  // *[local-name()="Street"]/@Name.
  std::string path = "*[local-name()=\"" + element + "\"]";
  if (!attribute.empty()) path += "/@" + attribute;
  return path;
}

TAddressParts OlderParts(const xml::TXmlNode& a, int code) {
  // Codes in neither list, such as 301, take the plain naming.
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

TAddressParts ExtractParts(const xml::TXmlNode& a) {
  TAddressParts p;
  for (const TFiasAddressPart& part : FiasAddressParts()) p.*part.field = TextAt(a, part.path);
  return p;
}

}  // namespace

TRegisterPlace ReadImportAddress(const xml::TXmlNode& address, int DocumentCode) {
  TRegisterPlace place;
  if (!address) return place;
  const bool extract = DocumentCode == 401 || DocumentCode == 501 || DocumentCode == 601 || DocumentCode == 701;
  if (extract) place.readyText = TextAt(address, "readable_address");
  if (place.readyText.empty()) place.readyText = TextAt(address, extract ? "note" : OlderPath("Note"));
  if (place.readyText.empty()) place.parts = extract ? ExtractParts(address) : OlderParts(address, DocumentCode);
  return place;
}

TRegionName ImportRegionNames(const TDbConnection& conSpr) {
  // conSpr is captured by value because the returned function can outlive the reference passed in
  // here.
  return [conSpr](const std::string& code) { return LookupByCode(conSpr, "dRegionSRF", "ID", code, "Content"); };
}

TPlaceLine ComposeImportAddress(const xml::TXmlNode& address, int DocumentCode, const TDbConnection& conSpr) {
  return ComposeRegisterPlace(ReadImportAddress(address, DocumentCode), ImportRegionNames(conSpr), kPlaceAddressLimit);
}

}  // namespace zemdesk::import
