// One line of address text from the address element of a register file, for the "Местоположение"
// column of the imported parcels and buildings.
#pragma once

#include <string>

#include "_common/address_text.h"
#include "_common/project_lookups.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// The ready text of the file when it has one (readable address, else the note); otherwise the
// address parts joined, the region's code replaced by its name from "dRegionSRF" of conSpr.
// Cut to kPlaceAddressLimit characters; empty when the element holds nothing.
TPlaceLine ComposeImportAddress(const xml::TXmlNode& address, int DocumentCode, const TDbConnection& conSpr);

// The ready text and the parts of an address element, the region left as its code.
TRegisterPlace ReadImportAddress(const xml::TXmlNode& address, int DocumentCode);

// Region names from "dRegionSRF" of conSpr.
TRegionName ImportRegionNames(const TDbConnection& conSpr);

}  // namespace zemdesk::import
