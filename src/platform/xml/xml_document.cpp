#include "platform/xml/xml_document.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_chars.h"

namespace zemdesk::xml {

// What every node of a document shares: the libxml2 document, the nodes that are out of the
// tree (created or removed, freed with the document) and the XPath prefixes.
struct TDocumentState {
  xmlDocPtr doc = nullptr;
  std::unordered_set<xmlNodePtr> detached;
  std::vector<std::pair<std::string, std::string>> namespaces = FixedSelectionNamespaces();
  TXmlLayout layout;  // of the loaded text; unknown for a new document

  explicit TDocumentState(xmlDocPtr d) : doc(d) {}
  ~TDocumentState() {
    for (xmlNodePtr n : detached) {
      if (!n->parent) xmlFreeNode(n);
    }
    xmlFreeDoc(doc);
  }
  TDocumentState(const TDocumentState&) = delete;
  TDocumentState& operator=(const TDocumentState&) = delete;
};

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

std::pair<std::string, std::string> SplitName(std::string_view qualified) {
  const size_t colon = qualified.find(':');
  if (colon == std::string_view::npos) return {"", std::string(qualified)};
  return {std::string(qualified.substr(0, colon)), std::string(qualified.substr(colon + 1))};
}

xmlNodePtr AsNode(xmlDocPtr doc) { return reinterpret_cast<xmlNodePtr>(doc); }

bool IsContainer(const xmlNode* n) {
  return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE || n->type == XML_DOCUMENT_FRAG_NODE;
}

// The namespace bound to `prefix` at `node`, or else on the document element: elements made
// before they are placed in the tree see the document element's declarations.
xmlNsPtr FindPrefix(xmlDocPtr doc, xmlNodePtr node, const std::string& prefix) {
  const xmlChar* p = prefix.empty() ? nullptr : X(prefix);
  if (node && node->type == XML_ELEMENT_NODE) {
    if (xmlNsPtr ns = xmlSearchNs(doc, node, p)) return ns;
  }
  xmlNodePtr root = xmlDocGetRootElement(doc);
  return root ? xmlSearchNs(doc, root, p) : nullptr;
}

void RemapNamespace(xmlNodePtr node, xmlNsPtr from, xmlNsPtr to) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (node->ns == from) node->ns = to;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
      if (a->ns == from) a->ns = to;
    }
    RemapNamespace(node->children, from, to);
  }
}

// A node placed under `parent` drops the declarations that the parent already has in scope
// with the same namespace: copies and elements made elsewhere carry their own, and written
// out they would be stray xmlns attributes that the register's files and Word 2003 XML lack.
void DropInheritedDeclarations(xmlDocPtr doc, xmlNodePtr node, xmlNodePtr parent) {
  if (node->type != XML_ELEMENT_NODE || parent->type != XML_ELEMENT_NODE) return;
  xmlNsPtr* link = &node->nsDef;
  while (xmlNsPtr ns = *link) {
    xmlNsPtr inherited = xmlSearchNs(doc, parent, ns->prefix);
    if (!inherited || !xmlStrEqual(inherited->href, ns->href)) {
      link = &ns->next;
      continue;
    }
    *link = ns->next;
    if (node->ns == ns) node->ns = inherited;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
      if (a->ns == ns) a->ns = inherited;
    }
    RemapNamespace(node->children, ns, inherited);
    ns->next = nullptr;
    xmlFreeNs(ns);
  }
}

// Links `child` under `parent` before `reference` (or last) without libxml2's merging of
// adjacent texts, which would free a node the caller still holds.
void Link(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr reference) {
  child->parent = parent;
  child->next = reference;
  child->prev = reference ? reference->prev : parent->last;
  if (child->prev) {
    child->prev->next = child;
  } else {
    parent->children = child;
  }
  if (reference) {
    reference->prev = child;
  } else {
    parent->last = child;
  }
}

int ReadFromFile(void* file, char* buffer, int length) {
  const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), static_cast<FILE*>(file));
  return std::ferror(static_cast<FILE*>(file)) ? -1 : static_cast<int>(got);
}

// The layout of the file's text from its first and last bytes; the file is read from its
// start again afterwards. A file that cannot be positioned (a pipe) leaves it unknown.
TXmlLayout ReadFileLayout(FILE* file) {
  constexpr long kHead = 64 * 1024;
  constexpr long kEnd = 4096;
  if (std::fseek(file, 0, SEEK_END) != 0) return {};
  const long size = std::ftell(file);
  if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return {};
  std::string head(static_cast<size_t>(std::min(size, kHead)), '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file));
  std::string end(size > kHead ? kEnd : 0, '\0');
  if (!end.empty() && std::fseek(file, -kEnd, SEEK_END) == 0) end.resize(std::fread(end.data(), 1, end.size(), file));
  std::rewind(file);
  return ReadLayout(head, size > kHead ? end : head);
}

// What the second parse, with libxml2's size limits lifted, watches for itself: lifting them lifts
// its depth limit and its entity-amplification checks too.
struct TLiftedParse {
  bool declaresEntities = false;
  bool tooDeep = false;
  size_t depth = 0;
};

TLiftedParse& LiftedParseOf(void* context) {
  return *static_cast<TLiftedParse*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void RefuseEntityDeclaration(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
  LiftedParseOf(context).declaresEntities = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

// Elements nested deeper than kMaxXmlDepth stop the parse: without a cap a file of nothing but
// opening tags takes memory without end.
void StartWithinDepth(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                      int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaulted,
                      const xmlChar** attributes) {
  TLiftedParse& parse = LiftedParseOf(context);
  if (++parse.depth > kMaxXmlDepth) {
    parse.tooDeep = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
    return;
  }
  xmlSAX2StartElementNs(context, localname, prefix, uri, namespaceCount, namespaces, attributeCount, defaulted,
                        attributes);
}

void EndWithinDepth(void* context, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
  --LiftedParseOf(context).depth;
  xmlSAX2EndElementNs(context, localname, prefix, uri);
}

// Parses with the safe options. A document that fails on them may have met only libxml2's fixed
// size limits (a text node over 10 MB, say): it is parsed again with those lifted, but only when
// it declares no entity and nests no deeper than the safe parse allows.
// `read` parses from the start of the input with the context and options given.
xmlDocPtr ReadDocument(const std::function<xmlDocPtr(xmlParserCtxtPtr, int)>& read) {
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!ctxt) throw std::bad_alloc();
  if (xmlDocPtr doc = read(ctxt.get(), SafeParseOptions())) return doc;
  ctxt.reset(xmlNewParserCtxt());
  if (!ctxt) throw std::bad_alloc();
  TLiftedParse parse;
  ctxt->_private = &parse;
  ctxt->sax->entityDecl = &RefuseEntityDeclaration;
  ctxt->sax->startElementNs = &StartWithinDepth;
  ctxt->sax->endElementNs = &EndWithinDepth;
  xmlDocPtr doc = read(ctxt.get(), SafeParseOptions() | XML_PARSE_HUGE);
  if (doc && (parse.declaresEntities || parse.tooDeep)) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  return doc;
}

struct TXPathContextFree {
  void operator()(xmlXPathContextPtr c) const { xmlXPathFreeContext(c); }
};
struct TXPathObjectFree {
  void operator()(xmlXPathObjectPtr o) const { xmlXPathFreeObject(o); }
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& FixedSelectionNamespaces() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"aml", "http://schemas.microsoft.com/aml/2001/core"},
      {"dt", "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"},
      {"ve", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
      {"o", "urn:schemas-microsoft-com:office:office"},
      {"v", "urn:schemas-microsoft-com:vml"},
      {"w10", "urn:schemas-microsoft-com:office:word"},
      {"w", "http://schemas.microsoft.com/office/word/2003/wordml"},
      {"wx", "http://schemas.microsoft.com/office/word/2003/auxHint"},
      {"wsp", "http://schemas.microsoft.com/office/word/2003/wordml/sp2"},
      {"sl", "http://schemas.microsoft.com/schemaLibrary/2003/core"},
  };
  return table;
}

// ---- TXmlNode ----

xmlNodePtr TXmlNode::Require() const {
  if (!node_) throw std::runtime_error("Узел XML не задан.");
  return node_;
}

TXmlNodeType TXmlNode::NodeType() const {
  if (!node_) return TXmlNodeType::ntNone;
  switch (node_->type) {
    case XML_ELEMENT_NODE: return TXmlNodeType::ntElement;
    case XML_ATTRIBUTE_NODE: return TXmlNodeType::ntAttribute;
    case XML_TEXT_NODE: return TXmlNodeType::ntText;
    case XML_CDATA_SECTION_NODE: return TXmlNodeType::ntCData;
    case XML_ENTITY_REF_NODE: return TXmlNodeType::ntEntityReference;
    case XML_PI_NODE: return TXmlNodeType::ntProcessingInstruction;
    case XML_COMMENT_NODE: return TXmlNodeType::ntComment;
    case XML_DOCUMENT_NODE: return TXmlNodeType::ntDocument;
    default: return TXmlNodeType::ntOther;
  }
}

std::string TXmlNode::NodeName() const {
  const xmlNodePtr n = Require();
  switch (n->type) {
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    default: break;
  }
  const std::string prefix = Prefix();
  return prefix.empty() ? S(n->name) : prefix + ":" + S(n->name);
}

std::string TXmlNode::LocalName() const { return S(Require()->name); }

std::string TXmlNode::Prefix() const {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) return {};
  return n->ns ? S(n->ns->prefix) : std::string();
}

std::string TXmlNode::NamespaceURI() const {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) return {};
  return n->ns ? S(n->ns->href) : std::string();
}

std::string TXmlNode::Text() const {
  const xmlNodePtr n = Require();
  std::unique_ptr<xmlChar, void (*)(void*)> content(xmlNodeGetContent(n), xmlFree);
  return S(content.get());
}

void TXmlNode::SetText(std::string_view text) {
  const xmlNodePtr n = Require();
  // The tree keeps C strings: a NUL would cut the rest of the text off.
  const std::string value = XmlText(text);
  if (n->type == XML_ATTRIBUTE_NODE) {
    xmlSetNsProp(n->parent, n->ns, n->name, X(value));
    return;
  }
  if (!IsContainer(n)) {
    xmlNodeSetContentLen(n, X(value), static_cast<int>(value.size()));
    return;
  }
  while (xmlNodePtr c = n->children) {
    xmlUnlinkNode(c);
    doc_->detached.insert(c);
  }
  if (value.empty()) return;
  Link(n, xmlNewDocTextLen(doc_->doc, X(value), static_cast<int>(value.size())), nullptr);
}

std::string TXmlNode::GetAttribute(std::string_view name) const {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE) return {};
  const auto [prefix, local] = SplitName(name);
  std::unique_ptr<xmlChar, void (*)(void*)> value(nullptr, xmlFree);
  if (prefix.empty()) {
    value.reset(xmlGetNoNsProp(n, X(local)));
  } else if (xmlNsPtr ns = FindPrefix(doc_->doc, n, prefix)) {
    value.reset(xmlGetNsProp(n, X(local), ns->href));
  }
  return S(value.get());
}

bool TXmlNode::HasAttribute(std::string_view name) const {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE) return false;
  const auto [prefix, local] = SplitName(name);
  if (prefix.empty()) return xmlHasNsProp(n, X(local), nullptr) != nullptr;
  xmlNsPtr ns = FindPrefix(doc_->doc, n, prefix);
  return ns && xmlHasNsProp(n, X(local), ns->href) != nullptr;
}

void TXmlNode::SetAttribute(std::string_view name, std::string_view value) {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE) throw std::runtime_error("Атрибуты есть только у элементов XML.");
  const auto [prefix, local] = SplitName(name);
  // The value goes to the tree as a C string: a NUL in it would cut the rest off, so what XML
  // forbids is left out here already rather than when the document is written.
  const std::string v = XmlText(value);
  if (name == "xmlns" || prefix == "xmlns") {
    // A declaration the caller asks for explicitly is written where it is asked.
    const std::string declared = name == "xmlns" ? std::string() : local;
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
      if (S(ns->prefix) == declared) throw std::runtime_error(text::Format("Префикс \"%s\" уже объявлен.", {declared}));
    }
    xmlNewNs(n, X(v), declared.empty() ? nullptr : X(declared));
    return;
  }
  xmlNsPtr ns = nullptr;
  if (!prefix.empty()) {
    ns = FindPrefix(doc_->doc, n, prefix);
    if (!ns) throw std::runtime_error(text::Format("Префикс \"%s\" не объявлен.", {prefix}));
  }
  xmlSetNsProp(n, ns, X(local), X(v));
}

void TXmlNode::RemoveAttribute(std::string_view name) {
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE) return;
  const auto [prefix, local] = SplitName(name);
  xmlAttrPtr attr = nullptr;
  if (prefix.empty()) {
    attr = xmlHasNsProp(n, X(local), nullptr);
  } else if (xmlNsPtr ns = FindPrefix(doc_->doc, n, prefix)) {
    attr = xmlHasNsProp(n, X(local), ns->href);
  }
  if (!attr) return;
  // Kept until the document goes: a node taken from an earlier selection may still point at it.
  xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attr));
  doc_->detached.insert(reinterpret_cast<xmlNodePtr>(attr));
}

std::vector<std::pair<std::string, std::string>> TXmlNode::Attributes() const {
  std::vector<std::pair<std::string, std::string>> out;
  const xmlNodePtr n = Require();
  if (n->type != XML_ELEMENT_NODE) return out;
  for (xmlAttrPtr a = n->properties; a; a = a->next) {
    std::string qualified = a->ns && a->ns->prefix ? S(a->ns->prefix) + ":" + S(a->name) : S(a->name);
    std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeListGetString(n->doc, a->children, 1), xmlFree);
    out.emplace_back(std::move(qualified), S(value.get()));
  }
  return out;
}

TXmlNode TXmlNode::ParentNode() const {
  const xmlNodePtr n = Require();
  return {doc_, n->parent};
}
TXmlNode TXmlNode::FirstChild() const { return {doc_, Require()->children}; }
TXmlNode TXmlNode::LastChild() const { return {doc_, Require()->last}; }
TXmlNode TXmlNode::NextSibling() const { return {doc_, Require()->next}; }
TXmlNode TXmlNode::PreviousSibling() const { return {doc_, Require()->prev}; }

TXmlNodeList TXmlNode::ChildNodes() const {
  std::vector<xmlNodePtr> nodes;
  for (xmlNodePtr c = Require()->children; c; c = c->next) nodes.push_back(c);
  return {doc_, std::move(nodes)};
}

TXmlNodeList TXmlNode::SelectNodes(std::string_view xpath) const {
  const xmlNodePtr n = Require();
  TXmlErrorCollector errors;
  std::unique_ptr<xmlXPathContext, TXPathContextFree> context(xmlXPathNewContext(doc_->doc));
  if (!context) throw std::bad_alloc();
  for (const auto& [prefix, uri] : doc_->namespaces) xmlXPathRegisterNs(context.get(), X(prefix), X(uri));
  context->node = n;
  const std::string expression(xpath);
  std::unique_ptr<xmlXPathObject, TXPathObjectFree> result(xmlXPathEvalExpression(X(expression), context.get()));
  if (!result) {
    throw std::runtime_error(
        text::Format("Ошибка в выражении XPath \"%s\": %s", {expression, errors.FirstMessage("Invalid expression")}));
  }
  if (result->type != XPATH_NODESET) {
    throw std::runtime_error(text::Format("Выражение XPath \"%s\" не возвращает узлы.", {expression}));
  }
  std::vector<xmlNodePtr> nodes;
  if (xmlNodeSetPtr set = result->nodesetval) {
    for (int i = 0; i < set->nodeNr; ++i) {
      // Namespace nodes of a result are copies owned by the result; they are not tree nodes.
      if (set->nodeTab[i]->type != XML_NAMESPACE_DECL) nodes.push_back(set->nodeTab[i]);
    }
  }
  return {doc_, std::move(nodes)};
}

TXmlNode TXmlNode::SelectSingleNode(std::string_view xpath) const { return SelectNodes(xpath).Item(0); }

bool VisitElements(const TXmlNode& from, const std::function<bool(const TXmlNode&)>& visit) {
  const xmlNodePtr top = from.Raw();
  if (!top) return true;
  xmlNodePtr n = top->children;
  while (n) {
    if (n->type == XML_ELEMENT_NODE) {
      if (!visit(TXmlNode(from.Document(), n))) return false;
      if (n->children) {
        n = n->children;
        continue;
      }
    }
    while (n != top && !n->next) n = n->parent;
    n = n == top ? nullptr : n->next;
  }
  return true;
}

TXmlNode FirstElement(const TXmlNode& from, const std::function<bool(const TXmlNode&)>& match) {
  TXmlNode found;
  VisitElements(from, [&](const TXmlNode& e) {
    if (match(e)) found = e;
    return !found;
  });
  return found;
}

void TXmlNode::TakeForInsertion(const TXmlNode& child) const {
  const xmlNodePtr parent = Require();
  const xmlNodePtr c = child.Require();
  if (!IsContainer(parent)) throw std::runtime_error("У этого узла XML не может быть дочерних узлов.");
  if (child.doc_ != doc_) throw std::runtime_error("Узел XML принадлежит другому документу.");
  if (c->type == XML_ATTRIBUTE_NODE || c->type == XML_DOCUMENT_NODE) {
    throw std::runtime_error("Этот узел XML нельзя вставить в дерево.");
  }
  for (xmlNodePtr p = parent; p; p = p->parent) {
    if (p == c) throw std::runtime_error("Узел XML нельзя вставить внутрь него самого.");
  }
  if (c->parent) {
    xmlUnlinkNode(c);
  } else {
    doc_->detached.erase(c);
  }
}

TXmlNode TXmlNode::AppendChild(const TXmlNode& child) { return InsertBefore(child, {}); }

TXmlNode TXmlNode::InsertBefore(const TXmlNode& child, const TXmlNode& reference) {
  if (reference.node_ && reference.node_->parent != node_) {
    throw std::runtime_error("Опорный узел XML не является дочерним.");
  }
  if (reference.node_ == child.node_) return child;
  TakeForInsertion(child);
  Link(node_, child.node_, reference.node_);
  DropInheritedDeclarations(doc_->doc, child.node_, node_);
  return child;
}

TXmlNode TXmlNode::RemoveChild(const TXmlNode& child) {
  const xmlNodePtr c = child.Require();
  if (c->parent != Require()) throw std::runtime_error("Удаляемый узел XML не является дочерним.");
  xmlUnlinkNode(c);
  doc_->detached.insert(c);
  return child;
}

TXmlNode TXmlNode::ReplaceChild(const TXmlNode& newChild, const TXmlNode& oldChild) {
  if (newChild == oldChild) return oldChild;
  InsertBefore(newChild, oldChild);
  return RemoveChild(oldChild);
}

TXmlNode TXmlNode::CloneNode(bool deep) const { return CopyInto(doc_, deep); }

TXmlNode TXmlNode::CopyInto(const std::shared_ptr<TDocumentState>& target, bool deep) const {
  const xmlNodePtr n = Require();
  if (n->type == XML_DOCUMENT_NODE) throw std::runtime_error("Документ XML нельзя скопировать как узел.");
  // A copy into another document declares the namespaces it uses on its top element; inserting
  // it drops those its new place already has in scope.
  xmlNodePtr copy = xmlDocCopyNode(n, target->doc, deep ? 1 : 2);
  if (!copy) throw std::bad_alloc();
  target->detached.insert(copy);
  return {target, copy};
}

std::string TXmlNode::Xml(const TXmlWriteOptions& options) const { return WriteNode(Require(), options); }

// ---- TXmlNodeList ----

TXmlNode TXmlNodeList::Item(int index) const {
  if (index < 0 || index >= Length()) return {};
  return {doc_, nodes_[static_cast<size_t>(index)]};
}

// ---- TXmlDocument ----

TXmlDocument::TXmlDocument() {
  EnsureXmlLayer();
  Adopt(nullptr);
}

void TXmlDocument::Adopt(xmlDocPtr doc) {
  if (!doc) doc = xmlNewDoc(BAD_CAST "1.0");
  if (!doc) throw std::bad_alloc();
  auto namespaces = state_ ? state_->namespaces : FixedSelectionNamespaces();
  state_ = std::make_shared<TDocumentState>(doc);
  state_->namespaces = std::move(namespaces);
}

bool TXmlDocument::Load(std::string_view path) {
  TXmlErrorCollector errors;
  const std::string native = fs::NativePath(path);
  // Read through stdio rather than by name: libxml2 takes a name for a URI and would unescape
  // "%20" and the like in it.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native.c_str(), "rb"), std::fclose);
  const TXmlLayout layout = file ? ReadFileLayout(file.get()) : TXmlLayout{};
  xmlDocPtr doc = file ? ReadDocument([&](xmlParserCtxtPtr ctxt, int options) {
    std::rewind(file.get());
    return xmlCtxtReadIO(ctxt, &ReadFromFile, nullptr, file.get(), native.c_str(), nullptr, options);
  })
                       : nullptr;
  parseError_ = doc ? std::string() : errors.FirstMessage("Не удалось прочитать файл " + std::string(path));
  parseErrorLine_ = doc || errors.Errors().empty() ? 0 : errors.Errors().front().line;
  Adopt(doc);
  if (doc) state_->layout = layout;
  return doc != nullptr;
}

bool TXmlDocument::LoadXML(std::string_view text) {
  TXmlErrorCollector errors;
  xmlDocPtr doc = ReadDocument([&](xmlParserCtxtPtr ctxt, int options) {
    return xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), nullptr, nullptr, options);
  });
  parseError_ = doc ? std::string() : errors.FirstMessage("Document is empty");
  parseErrorLine_ = doc || errors.Errors().empty() ? 0 : errors.Errors().front().line;
  Adopt(doc);
  if (doc) state_->layout = ReadLayout(text, text);
  return doc != nullptr;
}

void TXmlDocument::Save(std::string_view path, const TXmlWriteOptions& options) const {
  fs::WriteFileBytes(path, Xml(options));
}

std::string TXmlDocument::Xml(const TXmlWriteOptions& options) const { return WriteDocument(state_->doc, options, state_->layout); }

TXmlNode TXmlDocument::DocumentNode() const { return {state_, AsNode(state_->doc)}; }

TXmlNode TXmlDocument::DocumentElement() const { return {state_, xmlDocGetRootElement(state_->doc)}; }

void TXmlDocument::RegisterNamespace(std::string_view prefix, std::string_view uri) {
  for (auto& [p, u] : state_->namespaces) {
    if (p == prefix) {
      u = uri;
      return;
    }
  }
  state_->namespaces.emplace_back(prefix, uri);
}

TXmlNode TXmlDocument::CreateElement(std::string_view qualifiedName, std::string_view namespaceUri) {
  const auto [prefix, local] = SplitName(qualifiedName);
  if (local.empty()) throw std::runtime_error("Пустое имя элемента XML.");
  xmlNodePtr element = xmlNewDocNode(state_->doc, nullptr, X(local), nullptr);
  if (!element) throw std::bad_alloc();
  state_->detached.insert(element);
  const std::string uri(namespaceUri);
  xmlNsPtr ns = FindPrefix(state_->doc, nullptr, prefix);
  if (ns && !uri.empty() && S(ns->href) != uri) ns = nullptr;
  if (!ns && !uri.empty()) ns = xmlNewNs(element, X(uri), prefix.empty() ? nullptr : X(prefix));
  if (!ns && !prefix.empty()) throw std::runtime_error(text::Format("Префикс \"%s\" не объявлен.", {prefix}));
  // An unprefixed name without a namespace stays outside any namespace.
  if (!prefix.empty() || !uri.empty()) xmlSetNs(element, ns);
  return {state_, element};
}

TXmlNode TXmlDocument::CreateTextNode(std::string_view text) {
  xmlNodePtr node = xmlNewDocTextLen(state_->doc, reinterpret_cast<const xmlChar*>(text.data()), static_cast<int>(text.size()));
  if (!node) throw std::bad_alloc();
  state_->detached.insert(node);
  return {state_, node};
}

TXmlNode TXmlDocument::ImportNode(const TXmlNode& node, bool deep) { return node.CopyInto(state_, deep); }

TXmlNode TXmlDocument::CreateProcessingInstruction(std::string_view target, std::string_view data) {
  xmlNodePtr node = xmlNewDocPI(state_->doc, X(std::string(target)), X(std::string(data)));
  if (!node) throw std::bad_alloc();
  state_->detached.insert(node);
  return {state_, node};
}

xmlDocPtr TXmlDocument::Raw() const { return state_->doc; }

}  // namespace zemdesk::xml
