// Texts of the settings that the general documents print.
#pragma once

#include <string>
#include <string_view>

#include "zemdesk/cfg_base.h"

namespace zemdesk::reports {

// A field of the settings record as text.
std::string CfgText(const char* field, size_t width);

// The year the documents are dated with (the setting "year"), or `defaultYear` when it is empty.
std::string YearText(const TCfgBase& cfg, std::string_view defaultYear);

}  // namespace zemdesk::reports
