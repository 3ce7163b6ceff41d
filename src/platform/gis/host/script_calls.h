// The calls a GIS script makes, by export name: the arguments are converted to what the
// export's signature takes (Windows-1251 texts, 32-bit integers, references) and the results
// are printed.
#pragma once

#include <string>
#include <vector>

#include "host/library.h"

namespace gisdesk {

struct TScriptContext {
  const TLibrary& library;
  std::string programFolder;  // ends with "/"
};

// Runs the export with the given arguments (UTF-8 on the command line); returns the exit code.
int CallExport(const TScriptContext& context, const std::string& name, const std::vector<std::string>& args);

}  // namespace gisdesk
