// The layer's own serializer. Exchange formats fix the order of the root's attributes and
// namespace declarations and are compared byte for byte, so the order and the indentation are
// decided here rather than by libxml2 (which writes every declaration before the attributes).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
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
  // Line break after the declaration, between top-level nodes, at the end and for
  // indentation. Unset: a loaded document keeps the whitespace its text had outside the
  // document element (so a file saved unchanged is the same bytes); otherwise CR LF.
  std::optional<std::string> newLine;
  bool declaration = true;
  // Per element (qualified name as written), the order of its namespace declarations
  // ("xmlns", "xmlns:p") and attributes ("Version", "xsi:schemaLocation"). Names not listed
  // follow in the default order: declarations first, then attributes, each as stored.
  std::map<std::string, std::vector<std::string>> attributeOrder;
};

// The whitespace outside the document element, which the parser drops: `before[k]` stood
// before top-level node k (for k = 0 after the declaration, when there was one), `tail` after
// the last node. Nodes past the document element and past a DOCTYPE are not scanned.
struct TXmlLayout {
  bool known = false;
  bool byteOrderMark = false;  // kept whatever the line breaks
  bool declared = false;
  std::vector<std::string> before;
  std::string tail;
};

// The layout of an XML text from its first bytes and its last bytes (the whole text may be
// both).
TXmlLayout ReadLayout(std::string_view head, std::string_view end);

// The whole document: declaration, top-level processing instructions and comments, the tree.
std::string WriteDocument(_xmlDoc* doc, const TXmlWriteOptions& options, const TXmlLayout& layout = {});

// One node and its subtree (namespace declarations inherited from outside are not repeated).
std::string WriteNode(_xmlNode* node, const TXmlWriteOptions& options);

}  // namespace zemdesk::xml
