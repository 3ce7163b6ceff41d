/*
 * Gives typed, tag-based access to an XML tree. Documents, nodes and collections are light handles
 * that share one TBindingState, so a change made through one is seen by the others and any handle
 * keeps the tree alive. Access by tag finds the child or appends it, which means that even reading
 * can add an element and that first use fixes its place. Namespaces have to be declared before
 * prefixed tags are used or list items are added, because both look their names up among the
 * declarations. The layout is kept as whitespace text nodes in the tree itself, so insertion and
 * removal maintain it as well.
 */
#include "exchange/xml_binding.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "_common/told_values.h"
#include "exchange/binding_values.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/xml/xml_chars.h"

namespace zemdesk::exchange {

// Owned jointly by all handles of a document. The order of both lists matters: lookups take the
// first match, and the root's attributes are written in the recorded order.
struct TBindingState {
  xml::TXmlDocument xml;
  std::string rootName;
  const TNodeClass* rootClass = nullptr;
  // The root's namespace declarations as (prefix, namespace), in the order they were made.
  std::vector<std::pair<std::string, std::string>> declarations;
  // The root's attributes and declarations in the order they were first set.
  std::vector<std::string> rootOrder;
  // Where the export's checks keep the values they refused; none outside an export.
  TToldValues* told = nullptr;

  // Setting an attribute again keeps its first place: A, B, A is recorded as A, B.
  void NoteRootAttribute(const std::string& name) {
    for (const std::string& known : rootOrder) {
      if (known == name) return;
    }
    rootOrder.push_back(name);
  }

  // An undeclared prefix is an error here, so no element is created in an unknown namespace.
  std::string NamespaceOf(const std::string& prefix) const {
    for (const auto& [p, uri] : declarations) {
      if (p == prefix) return uri;
    }
    throw std::runtime_error(text::Format("Префикс \"%s\" не объявлен.", {prefix}));
  }

  // An empty result has two sources, the default declaration and a namespace that was not
  // declared; in either case the name is written without a prefix.
  std::string FirstPrefixOf(const std::string& uri) const {
    for (const auto& [p, u] : declarations) {
      if (u == uri) return p;
    }
    return {};
  }
};

namespace {

// The local name and the namespace serve for matching, the qualified name for creating an element.
struct TElementName {
  std::string qualified;
  std::string local;
  std::string uri;
};

// Prefix "p" and "Date" give "p:Date"; an empty prefix gives plain "Date", without a colon.
TElementName Qualify(const std::string& prefix, std::string_view local, std::string uri) {
  std::string qualified = prefix.empty() ? std::string(local) : prefix + ":" + std::string(local);
  return {std::move(qualified), std::string(local), std::move(uri)};
}

// A prefixed tag lies in the namespace declared for its prefix; any other takes its parent's
// prefix and namespace.
TElementName MemberName(const TBindingState& doc, const xml::TXmlNode& parent, std::string_view tag) {
  const size_t colon = tag.find(':');
  // Under a parent "p:Doc" the tag "Date" becomes "p:Date" in the parent's namespace, while
  // "q:Date" needs q to be declared and throws otherwise.
  if (colon == std::string_view::npos) return Qualify(parent.Prefix(), tag, parent.NamespaceURI());
  const std::string prefix(tag.substr(0, colon));
  return Qualify(prefix, tag.substr(colon + 1), doc.NamespaceOf(prefix));
}

// The prefix is left out of the comparison: one namespace may be written with different prefixes,
// and such elements are still the same member.
bool Matches(const xml::TXmlNode& node, const TElementName& name) {
  return node.NodeType() == xml::TXmlNodeType::ntElement && node.LocalName() == name.local &&
         node.NamespaceURI() == name.uri;
}

// Recognizes the indentation between elements; a text node with no characters counts as blank too.
bool IsBlankText(const xml::TXmlNode& node) {
  if (node.NodeType() != xml::TXmlNodeType::ntText) return false;
  return node.Text().find_first_not_of(" \t\r\n") == std::string::npos;
}

bool HasElementChild(const xml::TXmlNode& element) {
  for (xml::TXmlNode c = element.FirstChild(); c; c = c.NextSibling()) {
    if (c.NodeType() == xml::TXmlNodeType::ntElement) return true;
  }
  return false;
}

// The root has depth 0 and its children 1; the climb ends at the document node, which is no
// element.
int Depth(const xml::TXmlNode& element) {
  int depth = 0;
  for (xml::TXmlNode p = element.ParentNode(); p && p.NodeType() == xml::TXmlNodeType::ntElement; p = p.ParentNode()) {
    ++depth;
  }
  return depth;
}

// Two spaces for each level: depth 2 gives a line break and four spaces.
std::string Indentation(int depth) { return "\n" + std::string(static_cast<size_t>(depth) * 2, ' '); }

[[noreturn]] void IndexOutOfBounds(int index) {
  throw std::out_of_range(text::Format("Индекс списка вне границ (%d).", {index}));
}

}  // namespace

// ---- TNodeClass ----

const TBindingMember* TNodeClass::Member(std::string_view tag) const {
  // Searches this class's own table and does not follow the base; an unknown tag gives null, which
  // callers take as an untyped member.
  for (size_t i = 0; i < memberCount; ++i) {
    if (tag == members[i].tag) return &members[i];
  }
  return nullptr;
}

// Classes are compared by address, so each class must be described by one single object; a copy
// with equal contents would not match.
bool TNodeClass::Is(const TNodeClass& other) const {
  for (const TNodeClass* c = this; c; c = c->base) {
    if (c == &other) return true;
  }
  return false;
}

// An unassigned node passes whatever its class. An assigned one without a class is refused and
// appears in the message as "XML".
void RequireClass(const TNodeClass* actual, bool assigned, const TNodeClass& expected) {
  if (!assigned || (actual && actual->Is(expected))) return;
  throw std::runtime_error(text::Format("Узел %s не поддерживает интерфейс %s.", {actual ? actual->name : "XML", expected.name}));
}

// ---- TBindingNode ----

TBindingNode::TBindingNode(std::shared_ptr<TBindingState> doc, xml::TXmlNode element, const TNodeClass* nodeClass)
    : doc_(std::move(doc)), element_(std::move(element)), class_(nodeClass) {}

TBindingDocument TBindingNode::OwnerDocument() const { return TBindingDocument(doc_); }

std::string TBindingNode::AttributeText(std::string_view name) const { return element_.GetAttribute(name); }

namespace {

// A value the register's file cannot carry is refused, naming the field, rather than changed.
void RequireXmlText(std::string_view field, std::string_view value) {
  const std::string fault = xml::XmlTextFault(field, value);
  if (!fault.empty()) throw std::runtime_error(fault);
}

}  // namespace

// The value is checked before the tree is touched, so a refused one leaves the old attribute in
// place.
void TBindingNode::SetAttributeText(std::string_view name, std::string_view value) const {
  RequireXmlText(name, value);
  xml::TXmlNode element = element_;
  element.SetAttribute(name, value);
  // Only the root has the document node as its parent; its attributes are noted because Xml()
  // writes them in that order.
  if (element_.ParentNode().NodeType() == xml::TXmlNodeType::ntDocument) doc_->NoteRootAttribute(std::string(name));
}

// A missing child is created empty by this read, so the call changes the tree and, inside an
// export, is counted by ToldValues like any other added element.
std::string TBindingNode::ChildText(std::string_view tag) const { return FindOrAppend(tag).Text(); }

void TBindingNode::SetChildText(std::string_view tag, std::string_view value) const {
  RequireXmlText(tag, value);
  TToldValues* told = doc_->told;
  // Take comes before FindOrAppend, which may itself report an added element to the same object.
  // Tell has to wait until the child exists, since it is given that node.
  const bool refused = told && told->Take(value);
  xml::TXmlNode child = FindOrAppend(tag);
  child.SetText(value);
  if (refused) told->Tell(child, "");
}

TToldValues* TBindingNode::ToldValues() const { return doc_->told; }

uint32_t TBindingNode::ChildUnsigned(std::string_view tag) const { return XmlUnsignedValue(ChildText(tag)); }

void TBindingNode::SetChildUnsigned(std::string_view tag, uint32_t value) const {
  SetChildText(tag, std::to_string(value));
}

double TBindingNode::ChildDouble(std::string_view tag) const { return XmlDoubleValue(ChildText(tag)); }

void TBindingNode::SetChildDouble(std::string_view tag, double value) const { SetChildText(tag, XmlDoubleText(value)); }

bool TBindingNode::ChildBoolean(std::string_view tag) const { return XmlBooleanValue(ChildText(tag)); }

void TBindingNode::SetChildBoolean(std::string_view tag, bool value) const { SetChildText(tag, XmlBooleanText(value)); }

// The child gets a class only for a member that has a target and is not hosted; otherwise it is an
// untyped node, on which HostedList would throw.
TBindingNode TBindingNode::ChildNode(std::string_view tag) const {
  const TBindingMember* member = class_ ? class_->Member(tag) : nullptr;
  const bool complex = member && member->target && member->kind != TMemberKind::mkHosted;
  return TBindingNode(doc_, FindOrAppend(tag), complex ? member->target : nullptr);
}

// A hosted list has no element of its own: its items lie directly among this element's children.
// The collection is therefore built on this node, and nothing is added to the tree.
TBindingCollection TBindingNode::HostedList(std::string_view tag) const {
  const TBindingMember* member = class_ ? class_->Member(tag) : nullptr;
  if (!member || member->kind != TMemberKind::mkHosted) {
    throw std::logic_error(text::Format("\"%s\" не является списком элемента.", {std::string(tag)}));
  }
  return TBindingCollection(*this, *member->target);
}

// The first matching child wins where the tag is repeated. The name is resolved first, so an
// undeclared prefix throws before anything is added; a new child goes to the end of the element.
xml::TXmlNode TBindingNode::FindOrAppend(std::string_view tag) const {
  const TElementName name = MemberName(*doc_, element_, tag);
  for (xml::TXmlNode c = element_.FirstChild(); c; c = c.NextSibling()) {
    if (Matches(c, name)) return c;
  }
  xml::TXmlNode child = doc_->xml.CreateElement(name.qualified, name.uri);
  InsertIndented(child, {});
  return child;
}

void TBindingNode::InsertIndented(const xml::TXmlNode& child, const xml::TXmlNode& reference) const {
  if (doc_->told) doc_->told->ElementAdded();
  xml::TXmlNode parent = element_;
  const int depth = Depth(parent);
  auto indent = [&](int level) { return doc_->xml.CreateTextNode(Indentation(level)); };
  // The indentation already in front of the reference now serves the new child, so the reference
  // needs a fresh one: indent, ref becomes indent, child, indent, ref.
  if (reference) {
    parent.InsertBefore(child, reference);
    parent.InsertBefore(indent(depth + 1), reference);
    return;
  }
  const xml::TXmlNode last = parent.LastChild();
  // The trailing blank text is the line of the closing tag and has to stay last, so the new line
  // and the child go in before it.
  if (HasElementChild(parent) && last && IsBlankText(last)) {
    parent.InsertBefore(indent(depth + 1), last);
    parent.InsertBefore(child, last);
    return;
  }
  // For a first child under the root this adds a line break with two spaces, the child, and a bare
  // line break before the closing tag.
  parent.AppendChild(indent(depth + 1));
  parent.AppendChild(child);
  parent.AppendChild(indent(depth));
}

void TBindingNode::RemoveChild(const TBindingNode& child) const {
  xml::TXmlNode parent = element_;
  // Taken before the removal, because a detached node no longer has siblings to ask for.
  const xml::TXmlNode before = child.element_.PreviousSibling();
  parent.RemoveChild(child.element_);
  if (before && IsBlankText(before)) parent.RemoveChild(before);
  if (HasElementChild(parent)) return;
  // The last element gone: the closing line goes too, so the element is written empty.
  while (xml::TXmlNode c = parent.FirstChild()) {
    // Stops at anything that is not blank, so real text in the element survives.
    if (!IsBlankText(c)) break;
    parent.RemoveChild(c);
  }
}

// Any child node counts, whitespace text included; attributes do not.
bool TBindingNode::HasContent() const { return static_cast<bool>(element_.FirstChild()); }

// ---- TBindingCollection ----

TBindingCollection::TBindingCollection(const TBindingNode& element, const TNodeClass& listClass)
    : TBindingNode(element), list_(&listClass) {}

// The list's class comes from the node itself. An unassigned node is accepted without one, but its
// items must not be asked for.
TBindingCollection::TBindingCollection(const TBindingNode& listElement)
    : TBindingNode(listElement), list_(listElement.NodeClass()) {
  if (listElement.Assigned() && (!list_ || !list_->IsCollection())) {
    throw std::logic_error("Элемент XML не является списком.");
  }
}

// In a hosted list other members stand between the items, so both name and namespace are tested
// and the rest is passed over.
bool TBindingCollection::IsItem(const xml::TXmlNode& node) const {
  return node.NodeType() == xml::TXmlNodeType::ntElement && node.LocalName() == list_->itemTag &&
         node.NamespaceURI() == DOMElement().NamespaceURI();
}

int TBindingCollection::Count() const {
  int count = 0;
  for (xml::TXmlNode c = DOMElement().FirstChild(); c; c = c.NextSibling()) {
    if (IsItem(c)) ++count;
  }
  return count;
}

// The index runs over items only, from 0: with children A, item, B, item, index 1 is the second
// item. A negative index skips the loop and throws.
TBindingNode TBindingCollection::Item(int index) const {
  int i = 0;
  for (xml::TXmlNode c = DOMElement().FirstChild(); c && index >= 0; c = c.NextSibling()) {
    if (!IsItem(c)) continue;
    if (i++ == index) return TBindingNode(State(), c, list_->itemClass);
  }
  IndexOutOfBounds(index);
}

TBindingNode TBindingCollection::AddItem() const { return InsertItem(Count()); }

TBindingNode TBindingCollection::InsertItem(int index) const {
  const int count = Count();
  // An index equal to the count is allowed and means appending; 0 is valid for an empty list.
  if (index < 0 || index > count) IndexOutOfBounds(index);
  // An item lies in its list element's namespace, written with the prefix of the root's first
  // declaration of it: unprefixed where the default declaration comes first.
  const std::string uri = DOMElement().NamespaceURI();
  const std::string qualified = Qualify(State()->FirstPrefixOf(uri), list_->itemTag, uri).qualified;
  xml::TXmlNode item = State()->xml.CreateElement(qualified, uri);
  // Without a reference the item goes to the end of the element, which in a hosted list is after
  // all other members and not right behind the last item.
  InsertIndented(item, index < count ? Item(index).DOMElement() : xml::TXmlNode());
  return TBindingNode(State(), item, list_->itemClass);
}

void TBindingCollection::Delete(int index) const { RemoveChild(Item(index)); }

// A node from another parent, or one that is no item of this list, is ignored without an error.
void TBindingCollection::Remove(const TBindingNode& item) const {
  if (item.DOMElement().ParentNode() == DOMElement() && IsItem(item.DOMElement())) RemoveChild(item);
}

// Deletes from the back so that the remaining indexes stay valid: three items go as 2, 1, 0.
// Children that are not items remain.
void TBindingCollection::Clear() const {
  for (int i = Count(); i > 0; --i) Delete(i - 1);
}

// ---- TBindingDocument ----

TBindingDocument::TBindingDocument(std::string_view rootTag, const TNodeClass& rootClass, std::string_view rootNamespace)
    : state_(std::make_shared<TBindingState>()) {
  state_->rootName = std::string(rootTag);
  state_->rootClass = &rootClass;
  // The element declares its namespace as the default one at once; Declare gives that
  // declaration its place among the root's attributes.
  state_->xml.DocumentNode().AppendChild(state_->xml.CreateElement(rootTag, rootNamespace));
}

TBindingNode TBindingDocument::DocumentElement() const {
  return TBindingNode(state_, state_->xml.DocumentElement(), state_->rootClass);
}

void TBindingDocument::Declare(const TNamespaceDeclaration& declaration) const {
  const std::string attribute = declaration.attribute;
  // "xmlns" gives the empty prefix and "xmlns:p" gives "p".
  const std::string prefix = attribute == "xmlns" ? std::string() : attribute.substr(attribute.find(':') + 1);
  xml::TXmlNode root = state_->xml.DocumentElement();
  // Only a prefixed declaration is set as an attribute here. The default one exists since the root
  // was created and cannot be changed afterwards, so its address is merely compared.
  if (!prefix.empty()) {
    root.SetAttribute(attribute, declaration.uri);
  } else if (root.NamespaceURI() != declaration.uri) {
    throw std::logic_error("Корневой элемент лежит в другом пространстве имён.");
  }
  // The position in this list decides the prefix of new items: of two declarations for one
  // namespace the earlier is used.
  state_->declarations.emplace_back(prefix, declaration.uri);
  state_->NoteRootAttribute(attribute);
}

std::string TBindingDocument::Xml() const {
  xml::TXmlWriteOptions options;
  options.newLine = "\n";
  // The order is looked up by the root's tag, so the name given to the constructor must be the one
  // the element is written with.
  options.attributeOrder[state_->rootName] = state_->rootOrder;
  return state_->xml.Xml(options);
}

void TBindingDocument::SaveToFile(std::string_view path) const { fs::WriteFileBytes(path, Xml()); }

const xml::TXmlDocument& TBindingDocument::DOMDocument() const { return state_->xml; }

// Only the address is kept, and every handle of the document uses it, so the object must outlive
// all later changes made through them.
void TBindingDocument::KeepToldValues(TToldValues& told) const { state_->told = &told; }

}  // namespace zemdesk::exchange
