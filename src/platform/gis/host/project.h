// A project folder opened in the embedded GIS as the user opens it before running a script.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gisdesk {

// Opens the named tables of the folder (names without ".TAB", any letter case), or every TAB
// table in it when no names are given (what a cut short save left beside a table is none); returns
// the names of the tables opened. A named table that does not open fails the run; any other one
// is left out, told in the message window with the reason. A folder that is missing or cannot be
// listed is refused by its name.
std::vector<std::string> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                           const std::vector<std::string>& names);

}  // namespace gisdesk
