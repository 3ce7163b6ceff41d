// One line of address text from the address element of a register file, for the "Местоположение"
// column of the imported parcels and buildings.
#pragma once

#include <string>

#include "_common/project_lookups.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// The ready text of the file when it has one (readable address, else the note); otherwise the
// address parts joined, the region's code replaced by its name from "dRegionSRF" of conSpr.
// Empty when the element holds nothing.
std::string ComposeImportAddress(const xml::TXmlNode& address, int DocumentCode, const TDbConnection& conSpr);

}  // namespace zemdesk::import
