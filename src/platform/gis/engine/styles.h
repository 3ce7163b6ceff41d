// Style clauses (Pen, Brush, Symbol, Font) kept as the text the GIS writes: "Pen (1,2,0)",
// "Brush (2,16777215,16777215)", "Symbol (35,0,12)", "Font (\"Arial\",0,9,0)".
#pragma once

#include <string>
#include <vector>

#include "engine/value.h"

namespace gis {

// "Pen", {1, 2, 0} -> "Pen (1,2,0)"; texts are quoted.
std::string StyleClause(const std::string& kind, const std::vector<TValue>& values);
// The kind of a clause ("PEN", "BRUSH", ...), upper case; empty when the text is no clause.
std::string StyleKind(const std::string& clause);
// StyleAttr: the n-th value of the clause (1-based).
TValue StyleAttribute(const std::string& clause, int64_t n);

}  // namespace gis
