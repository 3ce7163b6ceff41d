// A boundary file the register's schema refuses is told in the words of the object's window:
// the object, the field the refused element is filled from, and what is wrong with its value,
// in place of the validator's own text.
#pragma once

#include <string>
#include <vector>

namespace zemdesk::exchange {

// One line per refused field (the first reason for each), for the validator's `reasons` about
// the file written for `object` (the object's kind as its window names it).
std::vector<std::string> SchemaRefusals(const std::string& object, const std::vector<std::string>& reasons);

}  // namespace zemdesk::exchange
