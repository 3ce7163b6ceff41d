// The calls a GIS script makes, by export name: the arguments are converted to what the
// export's signature takes (the automation object, owner window 0, the program folder,
// Windows-1251 texts, 32-bit integers, references) and the results are printed.
#pragma once

#include <stdexcept>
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

// A mistake in the command line's export, found before any table is opened.
class TExportMistake : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws TExportMistake for an export the call cannot make: a name the library does not export
// (naming the nearest one the host knows), or one the host does not know that no signature declares.
void CheckExport(const TLibrary& library, const std::string& name, const std::string& signature);

// The names the host calls without a signature, in alphabetical order.
std::vector<std::string> KnownExports();

// Runs the export with the given arguments (UTF-8 on the command line); returns the exit code.
// `signature` declares an export the host does not know, as a script's Declare would:
// argument letters G (automation object), W (owner window), P (program folder), I (integer),
// S (text), R (reference to an integer, printed after the call), then ":" and the result
// letter N (none), B (Boolean), I (integer) or S (text).
int CallExport(const TScriptContext& context, const std::string& name, const std::vector<std::string>& args,
               const std::string& signature = "");

}  // namespace gisdesk
