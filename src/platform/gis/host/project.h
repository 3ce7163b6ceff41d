// A project folder opened in the embedded GIS as the user opens it before running a script.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gisdesk {

// A table of the folder as the open left it: its name and, for one that did not open, why.
struct TProjectTable {
  std::string name;
  std::string leftOut;  // "" for a table opened
};

// Opens the named tables of the folder (names without ".TAB", any letter case), or every TAB
// table in it when no names are given (what a cut short save left beside a table is none), in
// the folder's order. A named table that does not open fails the run; any other one is left out
// with the reason, which an export that needs it would otherwise tell only in its own words. A
// folder that is missing or cannot be listed is refused by its name.
std::vector<TProjectTable> OpenProjectTables(gis::TEngine& engine, const std::string& folder,
                                             const std::vector<std::string>& names);

}  // namespace gisdesk
