// Each leaf of a valid exchange file broken in turn, as the register's schema would refuse it:
// what a refusal table must name, leaf by leaf, to tell every field of a file apart.
#pragma once

#include <string>
#include <vector>

#include "platform/xml/parser_setup.h"

namespace zdtest {

// One leaf of the file and the validator's errors against the file with that leaf alone broken.
struct TBrokenLeaf {
  // The leaf's local names from the root, "/"-joined; an attribute last as "@name".
  std::string key;
  std::vector<zemdesk::xml::TXmlError> errors;
};

// Every element of no element children (one of attributes alone only when it holds a text) and
// every attribute of the file, in document order. An
// element is broken by an element put into it, and the schema's own refusal is taken; an
// attribute, whose value any text may satisfy, by a refusal of its value in the validator's
// words on the path the validator gives its element.
std::vector<TBrokenLeaf> BreakEachLeaf(const std::string& xmlPath, const std::string& xsdPath);

}  // namespace zdtest
