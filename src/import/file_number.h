// Numbers of a register file as the import reads them.
#pragma once

#include <string_view>

namespace zemdesk::import {

// A number with "." as the separator that is finite: "NaN" or "INF" in a file is no number, so it
// never reaches a statement or a table.
bool TryFileNumber(std::string_view text, double& value);

}  // namespace zemdesk::import
