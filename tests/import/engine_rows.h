// What the embedded GIS holds in a table, row by row, for the import's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace zdtest {

// The values of an expression over every row of a table.
inline std::vector<std::string> ColumnValues(gis::TEngine& engine, const std::string& table,
                                             const std::string& expression) {
  std::vector<std::string> values;
  const int n = std::stoi(engine.Eval("TableInfo(" + table + ", 8)"));
  for (int i = 1; i <= n; ++i) {
    engine.Do("Fetch Rec " + std::to_string(i) + " From " + table);
    values.push_back(engine.Eval(expression));
  }
  return values;
}

}  // namespace zdtest
