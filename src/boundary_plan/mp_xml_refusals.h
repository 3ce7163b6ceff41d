// A boundary-plan file the register's schema refuses is told by the parcel or part the refused
// node belongs to and the field of the window it is filled from.
#pragma once

#include <string>
#include <vector>

#include "platform/xml/parser_setup.h"

namespace zemdesk::boundary_plan {

// The refusals, one line for each refused field of each parcel, part or row of a list.
std::vector<std::string> PlanSchemaRefusals(const std::vector<xml::TXmlError>& errors);

// The report of the refusals, as the schema report of every exchange file is shaped.
std::string PlanSchemaReport(const std::vector<xml::TXmlError>& errors);

}  // namespace zemdesk::boundary_plan
