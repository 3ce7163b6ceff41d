/*
 * Translates a document code into the element and attribute names its XML uses. NameFamily sorts
 * the code into a family, and the other functions pick their names or paths by that family, with a
 * few codes handled on their own. In the two older families the values of an ordinate are
 * attributes, in the extracts they are child elements, and callers get plain text either way.
 */
#include "import/register_names.h"

#include "platform/text/format.h"

namespace zemdesk::import {
namespace {

// The names of the two older families, which differ only in spelling.
struct TOlderNames {
  const char* entitySpatial;
  const char* spatialElement;
  const char* unit;
  const char* pointNumber;  // attribute of the unit
  const char* geopointNumber;
  const char* meanError;
  const char* fixing;
};

// Both tables are filled by position, so a field added to TOlderNames needs its name at the same
// place in each.
constexpr TOlderNames kUnderscore{"Entity_Spatial", "Spatial_Element", "Spelement_Unit", "Su_Nmb",
                                  "Num_Geopoint",   "Delta_Geopoint",  "Geopoint_Zacrep"};
constexpr TOlderNames kCamelCase{"EntitySpatial", "SpatialElement", "SpelementUnit", "SuNmb",
                                 "NumGeopoint",   "DeltaGeopoint",  "GeopointZacrep"};

// Tells only nfUnderscore from the rest, so an extract has to be handled before this is called.
const TOlderNames& OlderNames(TNameFamily family) {
  return family == TNameFamily::nfUnderscore ? kUnderscore : kCamelCase;
}

// A missing child and an empty one both give empty text.
std::string ChildText(const xml::TXmlNode& node, const char* name) {
  const xml::TXmlNode child = node.SelectSingleNode(name);
  return child ? child.Text() : std::string();
}

std::string ExtractValue(const xml::TXmlNode& ordinate, TOrdinateValue value, int DocumentCode) {
  switch (value) {
    case TOrdinateValue::ovPointNumber: return ChildText(ordinate, "ord_nmb");
    case TOrdinateValue::ovGeopointNumber: return ChildText(ordinate, "num_geopoint");
    case TOrdinateValue::ovMeanError: return ChildText(ordinate, "delta_geopoint");
    // For 1101 the answer is empty without a look at the file.
    case TOrdinateValue::ovFixing: return DocumentCode == 1101 ? std::string() : ChildText(ordinate, "geopoint_zacrep");
  }
  return {};
}

std::string OlderValue(const xml::TXmlNode& ordinate, TOrdinateValue value, const TOlderNames& names) {
  switch (value) {
    // The point number belongs to the unit around the ordinate, the other three values to the
    // ordinate itself. For CamelCase files this reads SuNmb of the SpelementUnit.
    case TOrdinateValue::ovPointNumber: return ordinate.ParentNode().GetAttribute(names.pointNumber);
    case TOrdinateValue::ovGeopointNumber: return ordinate.GetAttribute(names.geopointNumber);
    case TOrdinateValue::ovMeanError: return ordinate.GetAttribute(names.meanError);
    case TOrdinateValue::ovFixing: return ordinate.GetAttribute(names.fixing);
  }
  return {};
}

}  // namespace

// A new document code has to be entered here first, since names and paths are chosen by the family
// returned.
TNameFamily NameFamily(int DocumentCode) {
  switch (DocumentCode) {
    case 1: case 101: case 301: return TNameFamily::nfUnderscore;
    case 2: case 102: case 201: case 202: case 1001: case 1201: return TNameFamily::nfCamelCase;
    case 401: case 501: case 601: case 701: case 1101: case 1301: return TNameFamily::nfExtract;
    default: return TNameFamily::nfNone;
  }
}

// The first switch holds codes with a name of their own and wins over the family: 101 gives
// "Cadastral_Block", while 1, of the same family, goes on to the second switch and gives
// "CadastralBlock".
std::string QuarterElementName(int DocumentCode) {
  switch (DocumentCode) {
    case 101: return "Cadastral_Block";
    case 1001: return "Zone";
    case 1201: return "Bound";
    case 601: return "cadastral_block";
    case 1101: return "zone_territory_coastline_surveying";
    case 1301: return "boundary_record";
    default: break;
  }
  switch (NameFamily(DocumentCode)) {
    case TNameFamily::nfUnderscore:
    case TNameFamily::nfCamelCase: return "CadastralBlock";
    case TNameFamily::nfExtract: return "quarter_cad_number";
    case TNameFamily::nfNone: break;
  }
  return {};
}

std::string SpatialElementsPath(int DocumentCode) {
  const TNameFamily family = NameFamily(DocumentCode);
  if (family == TNameFamily::nfNone) return {};
  if (family == TNameFamily::nfExtract) return ".//entity_spatial/spatials_elements/spatial_element";
  const TOlderNames& names = OlderNames(family);
  return text::Format("./*[local-name()=\"%s\"]/*[local-name()=\"%s\"]", {names.entitySpatial, names.spatialElement});
}

xml::TXmlNodeList OrdinatesOf(const xml::TXmlNode& element, int DocumentCode) {
  const TNameFamily family = NameFamily(DocumentCode);
  if (family == TNameFamily::nfExtract) return element.SelectNodes("ordinates/ordinate");
  const char* unit = OlderNames(family).unit;
  // The union collects both kinds of ordinate in one query; the unit name is passed twice because
  // each half of the path has its own placeholder.
  return element.SelectNodes(text::Format(
      "*[local-name()=\"%s\"]/*[local-name()=\"Ordinate\"]|*[local-name()=\"%s\"]/*[local-name()=\"NewOrdinate\"]",
      {unit, unit}));
}

std::string OrdinateX(const xml::TXmlNode& ordinate, int DocumentCode) {
  if (NameFamily(DocumentCode) != TNameFamily::nfExtract) return ordinate.GetAttribute("X");
  return ChildText(ordinate, "x");
}

std::string OrdinateY(const xml::TXmlNode& ordinate, int DocumentCode) {
  if (NameFamily(DocumentCode) != TNameFamily::nfExtract) return ordinate.GetAttribute("Y");
  // Presence decides, not content: an empty y is still taken before _y.
  if (ordinate.SelectSingleNode("y")) return ChildText(ordinate, "y");
  return ChildText(ordinate, "_y");
}

std::string OrdinateValue(const xml::TXmlNode& ordinate, TOrdinateValue value, int DocumentCode) {
  const TNameFamily family = NameFamily(DocumentCode);
  // 301 is of the underscore family, yet none of these values is read for it. A code without a
  // family must stop here too, or OlderNames would give it the CamelCase names.
  if (family == TNameFamily::nfNone || DocumentCode == 301) return {};
  if (family == TNameFamily::nfExtract) return ExtractValue(ordinate, value, DocumentCode);
  return OlderValue(ordinate, value, OlderNames(family));
}

}  // namespace zemdesk::import
