// A parcel-scheme file the register's schema refuses is told by the parcel the refused node
// belongs to and the field of the window it is filled from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::exchange {

// The report of the refusals, as the schema report of every exchange file is shaped.
std::string SchemeSchemaReport(const std::vector<xml::TXmlError>& errors);

// The field the leaf `leaf` (a local name) of `parent` is filled from, in the words the refusals
// name it by.
std::string SchemeFieldWords(const xml::TXmlNode& parent, std::string_view leaf);
// The same by the key of the node ("Document/Date"), for the scheme's document.
std::string SchemeFieldWords(std::string_view key);

}  // namespace zemdesk::exchange
