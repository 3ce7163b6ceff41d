// What the property panels of the import window show for the selected object: the values its
// paths find below the object's element, coded values replaced by their names from the
// reference books.
#pragma once

#include <string>

#include "_common/project_lookups.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

struct TParcelProperties {
  std::string Cadastral, Preceding, Date, State, KLADR, OKATO, Area, Innccuracy, Addr, Elaboration, Category,
      UtilizationCode, UtilizationDoc, EncumbranceCode, EncumbranceDoc, Cost;
};

struct TPartProperties {
  std::string Cadastral, Area, EncumbranceCode, EncumbranceDoc;
};

struct TOmsProperties {
  std::string Name, Class, X, Y;
};

// The caption is the node's as shown.
TParcelProperties ReadParcelProperties(const xml::TXmlNode& E, const std::string& caption, int DocumentCode,
                                       const TDbConnection& conSpr);
TPartProperties ReadPartProperties(const xml::TXmlNode& E, const std::string& caption, const TDbConnection& conSpr);
TOmsProperties ReadOmsProperties(const xml::TXmlNode& E, const std::string& caption);

// The name of a parcel's state code ("6" is "Учтенный"); empty for a code not known.
std::string ParcelStateName(const std::string& state);

}  // namespace zemdesk::import
