// A boundary-plan file the register's schema refuses is told by the parcel or part the refused
// node belongs to and the field of the window it is filled from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::boundary_plan {

// The row of the list of the plan's documents (which holds the source documents and the
// appendices alike) each source document and each appendix comes from, in the file's order.
struct TDocumentRows {
  std::vector<int> inputData, appendices;
};

// The refusals, one line for each refused field of each parcel, part or row of a list. A source
// document or an appendix is told by its row in the list of documents; one beyond `rows` by its
// place among its kind.
std::vector<std::string> PlanSchemaRefusals(const std::vector<xml::TXmlError>& errors, const TDocumentRows& rows);

// The field the leaf `leaf` (a child's name, "@name" for an attribute) of `parent` is filled from,
// in the words the refusals name it by.
std::string PlanFieldWords(const xml::TXmlNode& parent, std::string_view leaf);
// The same by the key of the node ("GeneralCadastralWorks/@DateCadastral"), for the plan's
// document, which prints what the file is filled with.
std::string PlanFieldWords(std::string_view key);

// The report of the refusals, as the schema report of every exchange file is shaped.
std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors, const TDocumentRows& rows);

}  // namespace zemdesk::boundary_plan
