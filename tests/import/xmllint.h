// What xmllint finds in a register file: the values the import's tests compare with are taken
// by another reader than the one under test.
#pragma once

#include <string>

#include "support/command.h"

namespace zdtest {

// The result of an XPath expression over the file, as xmllint prints it (without its line end).
inline std::string XPath(const std::string& file, const std::string& xpath) {
  std::string out = RunCommand("xmllint --xpath " + ShellQuote(xpath) + " " + ShellQuote(file)).output;
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

inline int XPathCount(const std::string& file, const std::string& xpath) {
  return std::stoi(XPath(file, "count(" + xpath + ")"));
}

// An element of that local name, whatever its namespace.
inline std::string Local(const std::string& name) { return "*[local-name()=\"" + name + "\"]"; }

}  // namespace zdtest
