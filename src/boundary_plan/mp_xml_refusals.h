// A boundary-plan file the register's schema refuses is told by the parcel or part the refused
// node belongs to and the field of the window it is filled from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/xml/parser_setup.h"

namespace zemdesk::boundary_plan {

// The refusals, one line for each refused field of each parcel, part or row of a list.
// `inputDocumentRows` holds, for each source document in the file's order, its row in the list of
// the plan's documents (which holds the appendices too); a document beyond it is told by its place
// among the source documents.
std::vector<std::string> PlanSchemaRefusals(const std::vector<xml::TXmlError>& errors,
                                            std::span<const int> inputDocumentRows);

// The report of the refusals, as the schema report of every exchange file is shaped.
std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors, std::span<const int> inputDocumentRows);

}  // namespace zemdesk::boundary_plan
