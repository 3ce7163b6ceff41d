// The object tree of a register file as the import window shows it: a root for the file's
// quarter, zone or boundary, the eight object groups under it and the parts of every parcel,
// each node captioned and holding its DOM element; the parcel filter narrows the parcels.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_tree.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::import {

// The captions of the eight groups, in tree order.
extern const char* const kGroupCaptions[8];

// The group nodes of the tree in the order of kGroupCaptions.
std::array<TObjectNode*, 8> GroupNodes(TImportTree& tree);
std::array<const TObjectNode*, 8> GroupNodes(const TImportTree& tree);

// A caption framed by one blank before and one after: the element carries geometry.
std::string GeometryMark(std::string_view caption);
bool HasGeometryMark(std::string_view caption);

// The text as an XPath string literal, whatever quotes it holds.
std::string XPathLiteral(std::string_view text);

// The parcels' path narrowed by the filter: the elements of the path whose whole text, upper-
// cased, contains the filter, and those with a descendant or self element whose first attribute,
// upper-cased, equals or contains it. `filter` is the typed text already upper-cased; an empty
// filter leaves the path as it is.
std::string FilteredPath(std::string_view path, std::string_view filter);

// Builds the tree of the file; false when the code has no quarter element or the file none, the
// tree then empty. Absolute indices run through the tree in display order from 0 at the root.
bool BuildImportTree(const xml::TXmlNode& XmlRoot, int DocumentCode, std::string_view filter, TImportTree& tree);

// The number of nodes of a built tree (root, groups, objects and parts).
int CountNodes(const TImportTree& tree);

// The root's quarter and the plan's further ones, in document order.
std::vector<const TObjectNode*> Quarters(const TImportTree& tree);

// The quarter that holds the element in the file: of the root's and the further quarters, the one
// whose element encloses it; the root's when none does (a file whose root stands for no element,
// or for a zone or boundary of its own).
const TObjectNode& QuarterOf(const TImportTree& tree, const xml::TXmlNode& element);

}  // namespace zemdesk::import
