// What a GIS script opens on a copy of the sample project before it builds the boundary plan
// with every section: the windows of the measurement scheme, the location scheme, the drawing
// and one outline, and the legend's table where the sample has none.
#pragma once

#include <string>

namespace zdtest {

// gisdesk's "--do" options for the project folder `project`.
std::string SamplePlanStatements(const std::string& project);

// The "--do" options that open `tables` in a map window titled `title`.
std::string MapWindowStatements(const std::string& tables, const std::string& title);

}  // namespace zdtest
