// The calls a GIS script makes, by export name: the arguments are converted to what the
// export's signature takes (the automation object, owner window 0, the program folder,
// Windows-1251 texts, 32-bit integers, references) and the results are printed.
#pragma once

#include <string>
#include <vector>

#include "host/library.h"
#include "zemdesk/gis_automation.h"

namespace gisdesk {

struct TScriptContext {
  const TLibrary& library;
  std::string programFolder;  // ends with "/"
  ZdGisAutomation* gis;  // the embedded GIS, with the project's tables open
};

// Runs the export with the given arguments (UTF-8 on the command line); returns the exit code.
// `signature` declares an export the host does not know, as a script's Declare would:
// argument letters G (automation object), W (owner window), P (program folder), I (integer),
// S (text), R (reference to an integer, printed after the call), then ":" and the result
// letter N (none), B (Boolean), I (integer) or S (text).
int CallExport(const TScriptContext& context, const std::string& name, const std::vector<std::string>& args,
               const std::string& signature = "");

}  // namespace gisdesk
