// The layer's own serializer. Exchange formats fix the order of the root's attributes and
// namespace declarations and are compared byte for byte, so the order and the indentation are
// decided here rather than by libxml2 (which writes every declaration before the attributes).
#pragma once

#include <map>
#include <string>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace zemdesk::xml {

struct TXmlWriteOptions {
  // One level of indentation ("\t", two blanks...). Empty: the tree is written as it stands,
  // whitespace text included. Otherwise whitespace-only text between elements is replaced by
  // line breaks and indentation; elements with mixed content or under xml:space="preserve"
  // keep their content as it is.
  std::string indent;
  // Line break after the declaration, between top-level nodes and for indentation.
  std::string newLine = "\r\n";
  bool declaration = true;
  // Per element (qualified name as written), the order of its namespace declarations
  // ("xmlns", "xmlns:p") and attributes ("Version", "xsi:schemaLocation"). Names not listed
  // follow in the default order: declarations first, then attributes, each as stored.
  std::map<std::string, std::vector<std::string>> attributeOrder;
};

// The whole document: declaration, top-level processing instructions and comments, the tree.
std::string WriteDocument(_xmlDoc* doc, const TXmlWriteOptions& options);

// One node and its subtree (namespace declarations inherited from outside are not repeated).
std::string WriteNode(_xmlNode* node, const TXmlWriteOptions& options);

}  // namespace zemdesk::xml
