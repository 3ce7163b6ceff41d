// The DOM the system reads and writes its XML through: one libxml2 document, its nodes, node
// lists and XPath with registered prefixes. Nodes stay valid for the life of their document,
// also after they have been removed from the tree (as the system's code expects of a DOM).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/xml_writer.h"

struct _xmlNode;
struct _xmlDoc;

namespace zemdesk::xml {

struct TDocumentState;
class TXmlNodeList;

// The prefixes every document's XPath knows: the Word 2003 XML family, in their fixed order.
const std::vector<std::pair<std::string, std::string>>& FixedSelectionNamespaces();

enum class TXmlNodeType {
  ntNone,
  ntElement,
  ntAttribute,
  ntText,
  ntCData,
  ntEntityReference,
  ntProcessingInstruction,
  ntComment,
  ntDocument,
  ntOther,
};

class TXmlNode {
 public:
  TXmlNode() = default;
  TXmlNode(std::shared_ptr<TDocumentState> doc, _xmlNode* node) : doc_(std::move(doc)), node_(node) {}

  bool Assigned() const { return node_ != nullptr; }
  explicit operator bool() const { return Assigned(); }
  bool operator==(const TXmlNode& other) const { return node_ == other.node_; }

  TXmlNodeType NodeType() const;
  std::string NodeName() const;  // qualified name as written ("w:p"); "#text" and the like
  std::string LocalName() const;
  std::string Prefix() const;
  std::string NamespaceURI() const;

  // The text of the node and all its descendants; SetText replaces the children by one text.
  std::string Text() const;
  void SetText(std::string_view text);

  // Attributes by qualified name; an absent attribute reads as an empty text. A prefix must
  // be in scope (declared on the node, an ancestor or the document element).
  std::string GetAttribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string_view value);
  void RemoveAttribute(std::string_view name);
  // Attributes in stored order, as (qualified name, value); namespace declarations excluded.
  std::vector<std::pair<std::string, std::string>> Attributes() const;

  TXmlNode ParentNode() const;
  TXmlNode FirstChild() const;
  TXmlNode LastChild() const;
  TXmlNode NextSibling() const;
  TXmlNode PreviousSibling() const;
  TXmlNodeList ChildNodes() const;

  // XPath 1.0 from this node, with the document's registered prefixes.
  TXmlNodeList SelectNodes(std::string_view xpath) const;
  TXmlNode SelectSingleNode(std::string_view xpath) const;

  // Tree edits. A node that is already in the tree moves; the moved or inserted node drops
  // namespace declarations its new place already has in scope, so no redundant xmlns appears.
  TXmlNode AppendChild(const TXmlNode& child);
  TXmlNode InsertBefore(const TXmlNode& child, const TXmlNode& reference);
  TXmlNode RemoveChild(const TXmlNode& child);
  TXmlNode ReplaceChild(const TXmlNode& newChild, const TXmlNode& oldChild);
  TXmlNode CloneNode(bool deep) const;

  // The node as markup (no declaration).
  std::string Xml(const TXmlWriteOptions& options = {}) const;

  _xmlNode* Raw() const { return node_; }
  const std::shared_ptr<TDocumentState>& Document() const { return doc_; }

 private:
  _xmlNode* Require() const;
  // Checks that `child` may go under this node and takes it out of its current place.
  void TakeForInsertion(const TXmlNode& child) const;
  // A copy of the node that belongs to the `target` document, not yet in its tree.
  TXmlNode CopyInto(const std::shared_ptr<TDocumentState>& target, bool deep) const;
  friend class TXmlDocument;

  std::shared_ptr<TDocumentState> doc_;
  _xmlNode* node_ = nullptr;
};

class TXmlNodeList {
 public:
  TXmlNodeList() = default;
  TXmlNodeList(std::shared_ptr<TDocumentState> doc, std::vector<_xmlNode*> nodes)
      : doc_(std::move(doc)), nodes_(std::move(nodes)) {}

  int Length() const { return static_cast<int>(nodes_.size()); }
  // An unassigned node when the index is outside the list.
  TXmlNode Item(int index) const;

 private:
  std::shared_ptr<TDocumentState> doc_;
  std::vector<_xmlNode*> nodes_;
};

// Every element below `from` in document order, until `visit` returns false (the result then).
// A walk of the tree without XPath: a search that stops at its first find.
bool VisitElements(const TXmlNode& from, const std::function<bool(const TXmlNode&)>& visit);
// The first element below `from`, in document order, that `match` takes; unassigned when none.
TXmlNode FirstElement(const TXmlNode& from, const std::function<bool(const TXmlNode&)>& match);

class TXmlDocument {
 public:
  // An empty document (no document element).
  TXmlDocument();

  // Both loads replace the document. A file or text that does not parse leaves an empty
  // document and returns false; ParseError() then holds the parser's reason.
  bool Load(std::string_view path);
  bool LoadXML(std::string_view text);
  const std::string& ParseError() const { return parseError_; }
  int ParseErrorLine() const { return parseErrorLine_; }

  // UTF-8, with the XML declaration and every processing instruction and comment outside
  // the document element; a loaded document keeps the line breaks its text had there.
  void Save(std::string_view path, const TXmlWriteOptions& options = {}) const;
  std::string Xml(const TXmlWriteOptions& options = {}) const;

  TXmlNode DocumentNode() const;
  TXmlNode DocumentElement() const;

  // A prefix for XPath beside the fixed ones.
  void RegisterNamespace(std::string_view prefix, std::string_view uri);

  // New nodes, not yet in the tree. A prefixed name takes the namespace the document element
  // declares for that prefix; with `namespaceUri` given and no such declaration the element
  // declares it itself. A prefix that is neither declared nor given a namespace is an error.
  TXmlNode CreateElement(std::string_view qualifiedName, std::string_view namespaceUri = {});
  TXmlNode CreateTextNode(std::string_view text);
  // A copy of a node of any document (this one included) that belongs to this document, to be
  // inserted here; the source is unchanged.
  TXmlNode ImportNode(const TXmlNode& node, bool deep);
  TXmlNode CreateProcessingInstruction(std::string_view target, std::string_view data);

  TXmlNodeList SelectNodes(std::string_view xpath) const { return DocumentNode().SelectNodes(xpath); }
  TXmlNode SelectSingleNode(std::string_view xpath) const { return DocumentNode().SelectSingleNode(xpath); }

  _xmlDoc* Raw() const;

 private:
  void Adopt(_xmlDoc* doc);

  std::shared_ptr<TDocumentState> state_;
  std::string parseError_;
  int parseErrorLine_ = 0;
};

}  // namespace zemdesk::xml
