// A parcel-scheme file the register's schema refuses is told by the parcel the refused node
// belongs to and the field of the window it is filled from.
#pragma once

#include <string>
#include <vector>

#include "platform/xml/parser_setup.h"

namespace zemdesk::exchange {

// The report of the refusals, as the schema report of every exchange file is shaped.
std::string SchemeSchemaReport(const std::vector<xml::TXmlError>& errors);

}  // namespace zemdesk::exchange
