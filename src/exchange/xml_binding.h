// The one core under the typed bindings of the exchange documents: a document with its
// namespace declarations, a node view that finds or appends a child and wraps it in its
// registered class, and collections over an element's repeated items. The tree is the only
// state: a view is a small value over one element, and nothing is kept beside the document.
//
// Rules every binding follows:
// - a child is found by local name and namespace among the element's children; a missing one
//   is appended after the existing children, so siblings stand in the order of first touch;
// - a prefixed tag ("EnSpa:contours") lies in the namespace the root declares for the prefix,
//   an unprefixed one takes its parent's prefix and namespace, and a collection item takes the
//   collection element's namespace with the prefix of the root's first declaration of it;
// - every new element is indented with a line feed and two spaces per level, and its parent's
//   closing tag goes on a line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/xml_document.h"

namespace zemdesk {
class TToldValues;
}

namespace zemdesk::exchange {

enum class TValueKind { vkText, vkUnsigned, vkDouble, vkBoolean };

enum class TMemberKind {
  mkAttribute,  // an attribute of simple content (only on roots)
  mkElement,    // a child element of simple content
  mkNode,       // a complex child of the member's class
  mkChoice,     // a complex child that is one of a set of alternatives
  mkList,       // a child element that wraps the items of the member's collection class
  mkHosted,     // items of the member's collection class directly among the element's children
};

struct TNodeClass;

struct TBindingMember {
  const char* tag;  // as the binding spells it: "type_boundary", "EnSpa:contours"
  TMemberKind kind;
  TValueKind value;          // attributes and elements
  const TNodeClass* target;  // the class of a complex child, the collection class of a list
};

// What a binding registers for one class: its members in declaration order and, for a
// collection, its item tag and class.
struct TNodeClass {
  const char* name;
  const TNodeClass* base;  // a class that only renames another one, else null
  const TBindingMember* members;
  size_t memberCount;
  const char* itemTag;
  const TNodeClass* itemClass;

  bool IsCollection() const { return itemClass != nullptr; }
  const TBindingMember* Member(std::string_view tag) const;
  // This class or one it derives from.
  bool Is(const TNodeClass& other) const;
};

struct TBindingState;
class TBindingCollection;
class TBindingDocument;

class TBindingNode {
 public:
  TBindingNode() = default;
  TBindingNode(std::shared_ptr<TBindingState> doc, xml::TXmlNode element, const TNodeClass* nodeClass);

  bool Assigned() const { return element_.Assigned(); }
  const xml::TXmlNode& DOMElement() const { return element_; }
  // The class the node was wrapped in; null for a child that no class registers.
  const TNodeClass* NodeClass() const { return class_; }
  bool Supports(const TNodeClass& nodeClass) const { return class_ && class_->Is(nodeClass); }
  TBindingDocument OwnerDocument() const;

  // Attributes (roots only) and simple children by tag; every child accessor appends the
  // child when it is missing, the readers too.
  std::string AttributeText(std::string_view name) const;
  void SetAttributeText(std::string_view name, std::string_view value) const;
  std::string ChildText(std::string_view tag) const;
  void SetChildText(std::string_view tag, std::string_view value) const;
  // Where the export's checks keep the values they refused (see TBindingDocument::KeepToldValues);
  // none outside an export.
  TToldValues* ToldValues() const;
  uint32_t ChildUnsigned(std::string_view tag) const;
  void SetChildUnsigned(std::string_view tag, uint32_t value) const;
  double ChildDouble(std::string_view tag) const;
  void SetChildDouble(std::string_view tag, double value) const;
  bool ChildBoolean(std::string_view tag) const;
  void SetChildBoolean(std::string_view tag, bool value) const;

  // The child with that tag, appended when missing, in the class the node's class registers
  // for it (a plain node when none).
  TBindingNode ChildNode(std::string_view tag) const;
  // The list of a hosted member: its items are the node's own children; nothing is touched.
  TBindingCollection HostedList(std::string_view tag) const;

  // Takes a child out with its indentation (a writer drops an element it left empty).
  void RemoveChild(const TBindingNode& child) const;
  // Whether the element holds any element or text.
  bool HasContent() const;

 protected:
  const std::shared_ptr<TBindingState>& State() const { return doc_; }
  // Appends `child` (a new element) with its indentation before `reference`, or last.
  void InsertIndented(const xml::TXmlNode& child, const xml::TXmlNode& reference) const;

 private:
  xml::TXmlNode FindOrAppend(std::string_view tag) const;

  std::shared_ptr<TBindingState> doc_;
  xml::TXmlNode element_;
  const TNodeClass* class_ = nullptr;
};

// Items of one tag among an element's children: the children of a list element, or, for a
// hosted list, the host's own children of the item tag (other children are left alone).
class TBindingCollection : public TBindingNode {
 public:
  TBindingCollection() = default;
  // `listClass` names the item tag and class; the element is the list element or the host.
  TBindingCollection(const TBindingNode& element, const TNodeClass& listClass);
  explicit TBindingCollection(const TBindingNode& listElement);

  // The class that names the items: the list element's class, or the hosted list's.
  const TNodeClass* ListClass() const { return list_; }
  int Count() const;
  // The item at `index` from 0; outside the items std::out_of_range, nothing changed.
  TBindingNode Item(int index) const;
  // A new item after the element's last child.
  TBindingNode AddItem() const;
  // A new item before the item at `index`; `index` equal to Count() appends.
  TBindingNode InsertItem(int index) const;
  void Delete(int index) const;
  void Remove(const TBindingNode& item) const;
  void Clear() const;

 private:
  bool IsItem(const xml::TXmlNode& node) const;
  const TNodeClass* list_ = nullptr;
};

// A typed view is made only over a node of its class (or of one derived from it); an unassigned
// node gives an unassigned view.
void RequireClass(const TNodeClass* actual, bool assigned, const TNodeClass& expected);

struct TNamespaceDeclaration {
  const char* attribute;  // "xmlns:EnSpa", or "xmlns" for the default namespace
  const char* uri;
};

class TBindingDocument {
 public:
  // A new document (version "1.0", UTF-8) whose element `rootTag` of `rootClass` lies in
  // `rootNamespace`, which the root declares as its default namespace.
  TBindingDocument(std::string_view rootTag, const TNodeClass& rootClass, std::string_view rootNamespace);
  explicit TBindingDocument(std::shared_ptr<TBindingState> state) : state_(std::move(state)) {}

  TBindingNode DocumentElement() const;
  // A namespace declaration on the root; the root's attributes and declarations are saved in
  // the order of these calls and of the root's attribute setters, and a collection item takes
  // the prefix of the first declaration of its namespace in that order.
  void Declare(const TNamespaceDeclaration& declaration) const;

  std::string Xml() const;
  void SaveToFile(std::string_view path) const;
  const xml::TXmlDocument& DOMDocument() const;
  // The values an export's checks refuse go to `told`, each tied to the child written next with
  // it before another element is added; `told` outlives the document's writing.
  void KeepToldValues(TToldValues& told) const;

 private:
  std::shared_ptr<TBindingState> state_;
};

}  // namespace zemdesk::exchange
