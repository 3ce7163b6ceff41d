/*
 * Serializes a libxml2 tree to UTF-8 text and measures the whitespace around a source text's
 * document element so that it can be written back. ReadLayout takes the measurements from the
 * source bytes, and WriteDocument hands them to a TWriter, which appends to one string while Node
 * and Element call each other down the tree. That recursion carries the depth, whether whitespace
 * must be kept and the default namespace in force. A TWriter serves a single call, because its
 * output string is moved out at the end.
 */
#include "platform/xml/xml_writer.h"

#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/xml/xml_chars.h"
#include "platform/xml/xml_prolog.h"

namespace zemdesk::xml {
namespace {

// Gives an empty view for null, which libxml2 uses for absent strings. Nothing is copied, so the
// view lasts only as long as the string it points into.
std::string_view Str(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// Characters XML 1.0 forbids are left out: a stray control character in a project's text must not
// make the whole document unreadable.
void Escape(std::string& out, std::string_view text, bool attribute) {
  for (size_t i = 0; i < text.size();) {
    const TXmlChar x = XmlCharAt(text.substr(i));
    const char c = text[i];
    // Multi-byte characters are copied whole and forbidden ones skipped by their full length, so
    // the switch below meets only allowed single-byte characters. The bytes 'a', 0x01, '&' come
    // out as "a&amp;".
    if (x.length > 1 || !x.allowed) {
      if (x.allowed) out.append(text.substr(i, x.length));
      i += x.length;
      continue;
    }
    ++i;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // A parser turns a literal CR, alone or before LF, into LF, so only a character reference
      // brings it back unchanged.
      case '\r': out += "&#13;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      // Attribute value normalization turns a literal line feed or tab into a blank; in element
      // text both survive as they are.
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default: out += c;
    }
  }
}

std::string QualifiedName(const xmlNode* node) {
  std::string name;
  if (node->ns && node->ns->prefix) name.append(Str(node->ns->prefix)).append(":");
  return name.append(Str(node->name));
}

std::string AttributeName(const xmlAttr* attr) {
  std::string name;
  if (attr->ns && attr->ns->prefix) name.append(Str(attr->ns->prefix)).append(":");
  return name.append(Str(attr->name));
}

std::string DeclarationName(const xmlNs* ns) {
  return ns->prefix ? "xmlns:" + std::string(Str(ns->prefix)) : std::string("xmlns");
}

std::string AttributeValue(const xmlAttr* attr) {
  // The argument 1 asks for entity references to be replaced by their text, so the result is plain
  // text that Attributes escapes again. The string is libxml2's allocation and must go back
  // through xmlFree; null, as for an empty value, becomes "".
  std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeListGetString(attr->doc, attr->children, 1), xmlFree);
  return std::string(Str(value.get()));
}

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsXmlSpace); }

// Whether the element's children are laid out by indentation: only elements, comments,
// processing instructions and whitespace between them.
bool OnlyStructure(const xmlNode* element) {
  for (const xmlNode* c = element->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE && !IsBlank(Str(c->content))) return false;
    // Even a blank CDATA section counts as content, since indenting around it would change the
    // element's text.
    if (c->type == XML_CDATA_SECTION_NODE || c->type == XML_ENTITY_REF_NODE) return false;
  }
  return element->children != nullptr;
}


class TWriter {
 public:
  // The mark is read from the argument, not from layout_: a set newLine empties layout_, yet the
  // byte order mark must outlast that. The options are held by reference and have to outlive the
  // writer.
  explicit TWriter(const TXmlWriteOptions& options, const TXmlLayout& layout = {})
      : options_(options), layout_(options.newLine ? TXmlLayout{} : layout), byteOrderMark_(layout.byteOrderMark) {}

  std::string Document(xmlDoc* doc) {
    if (byteOrderMark_) out_ += kByteOrderMark;
    if (options_.declaration) {
      out_ += "<?xml version=\"";
      out_ += doc->version ? Str(doc->version) : "1.0";
      out_ += "\" encoding=\"";
      // Always UTF-8 on the way out; a declaration that said so in lower case keeps its spelling.
      const std::string_view declared = Str(doc->encoding);
      // A declared "utf-8" is repeated as it is, while "windows-1251" or no encoding at all gives
      // "UTF-8".
      out_ += xmlStrcasecmp(doc->encoding, BAD_CAST "UTF-8") == 0 ? declared : "UTF-8";
      out_ += "\"";
      if (doc->standalone == 1) out_ += " standalone=\"yes\"";
      if (doc->standalone == 0) out_ += " standalone=\"no\"";
      out_ += "?>";
    }
    size_t k = 0;
    for (xmlNode* c = doc->children; c; c = c->next, ++k) {
      // With no declaration written, the first node opens the output and gets no gap before it.
      if (k > 0 || options_.declaration) out_ += Before(k);
      Node(c, 0, false, {});
    }
    // A known tail is used even when empty, so a text that ended without a line break gets none.
    out_ += layout_.known ? layout_.tail : LineBreak();
    return std::move(out_);
  }

  std::string Single(xmlNode* node) {
    Node(node, 0, false, InScopeDefault(node->parent));
    return std::move(out_);
  }

 private:
  // The default namespace in scope at `node` (empty when none), so that a no-namespace
  // element below a default-namespace parent is written with xmlns="".
  static std::string InScopeDefault(xmlNode* node) {
    for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
      for (xmlNs* ns = node->nsDef; ns; ns = ns->next) {
        // The innermost declaration decides. An xmlns="" found on the way up ends the search too,
        // with the empty result that means no default namespace.
        if (!ns->prefix) return std::string(Str(ns->href));
      }
    }
    return {};
  }

  void Node(xmlNode* node, int depth, bool preserve, const std::string& defaultNs) {
    switch (node->type) {
      case XML_ELEMENT_NODE: Element(node, depth, preserve, defaultNs); break;
      case XML_TEXT_NODE: Escape(out_, Str(node->content), false); break;
      case XML_CDATA_SECTION_NODE: out_.append("<![CDATA[").append(Str(node->content)).append("]]>"); break;
      case XML_ENTITY_REF_NODE: out_.append("&").append(Str(node->name)).append(";"); break;
      case XML_COMMENT_NODE: out_.append("<!--").append(Str(node->content)).append("-->"); break;
      case XML_PI_NODE:
        out_.append("<?").append(Str(node->name));
        if (node->content && *node->content) out_.append(" ").append(Str(node->content));
        out_ += "?>";
        break;
      case XML_DTD_NODE: Dtd(node); break;
      default: break;
    }
  }

  void Dtd(xmlNode* node) {
    std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> buffer(xmlBufferCreate(), xmlBufferFree);
    // The DOCTYPE is left to libxml2, with format 0 so that it adds no indentation of its own.
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    out_ += Str(xmlBufferContent(buffer.get()));
  }

  void Element(xmlNode* node, int depth, bool preserve, const std::string& parentDefault) {
    const std::string name = QualifiedName(node);
    out_ += "<" + name;
    std::string defaultNs = parentDefault;
    for (xmlNs* ns = node->nsDef; ns; ns = ns->next) {
      if (!ns->prefix) defaultNs = Str(ns->href);
    }
    Attributes(node, name);
    // Clearing defaultNs keeps descendants from repeating the declaration: in a tree where a has
    // xmlns="u" and neither its child b nor b's child c has a namespace, only b gets xmlns="". An
    // element that already declares xmlns="" arrives here with defaultNs empty, so it is not
    // written twice.
    if (!node->ns && !defaultNs.empty()) {
      out_ += " xmlns=\"\"";
      defaultNs.clear();
    }
    if (!node->children) {
      out_ += "/>";
      return;
    }
    out_ += ">";
    // The result is passed to the children as `preserve`, so once an element keeps its whitespace
    // the whole subtree does; an xml:space="default" further down does not bring indentation back.
    const bool keep = preserve || options_.indent.empty() || xmlNodeGetSpacePreserve(node) == 1 || !OnlyStructure(node);
    for (xmlNode* c = node->children; c; c = c->next) {
      // OnlyStructure has ruled out other text, so what is dropped here is whitespace, replaced by
      // the Indent calls.
      if (!keep && c->type == XML_TEXT_NODE) continue;
      if (!keep) Indent(depth + 1);
      Node(c, depth + 1, keep, defaultNs);
    }
    if (!keep) Indent(depth);
    out_ += "</" + name + ">";
  }

  std::string LineBreak() const {
    if (options_.newLine) return *options_.newLine;
    for (const std::string& gap : layout_.before) {
      // The first gap holding a line feed sets the style for the whole output: "\r\n" has it at 1
      // after a CR and gives CR LF, "\n" has it at 0 and gives LF.
      if (const size_t at = gap.find('\n'); at != std::string::npos) return at > 0 && gap[at - 1] == '\r' ? "\r\n" : "\n";
    }
    return "\r\n";
  }

  std::string Before(size_t k) const {
    // Without a declaration in the source, before[0] is what stood at the very start of the text,
    // not a gap after a declaration, so a newly written declaration is followed by a plain line
    // break. Nodes past the scanned ones get the same.
    if (!layout_.known || k >= layout_.before.size() || (k == 0 && !layout_.declared)) return LineBreak();
    return layout_.before[k];
  }

  void Indent(int depth) {
    out_ += LineBreak();
    for (int i = 0; i < depth; ++i) out_ += options_.indent;
  }

  struct TItem {
    std::string name;
    std::string value;
  };

  void Attributes(xmlNode* node, const std::string& elementName) {
    std::vector<TItem> items;
    for (xmlNs* ns = node->nsDef; ns; ns = ns->next) items.push_back({DeclarationName(ns), std::string(Str(ns->href))});
    for (xmlAttr* a = node->properties; a; a = a->next) items.push_back({AttributeName(a), AttributeValue(a)});
    const auto order = options_.attributeOrder.find(elementName);
    if (order != options_.attributeOrder.end()) {
      const auto& names = order->second;
      auto rank = [&](const TItem& item) {
        // A name that is not listed ranks as names.size(), behind every listed one, and the stable
        // sort keeps such names in stored order. With the list {"Version", "xmlns"}, the items
        // xmlns, xmlns:p, Version rank 1, 2, 0 and are written as Version, xmlns, xmlns:p.
        return static_cast<size_t>(std::find(names.begin(), names.end(), item.name) - names.begin());
      };
      std::stable_sort(items.begin(), items.end(), [&](const TItem& a, const TItem& b) { return rank(a) < rank(b); });
    }
    for (const TItem& item : items) {
      out_ += " " + item.name + "=\"";
      Escape(out_, item.value, true);
      out_ += "\"";
    }
  }

  const TXmlWriteOptions& options_;
  const TXmlLayout layout_;
  const bool byteOrderMark_;
  std::string out_;
};

}  // namespace

TXmlLayout ReadLayout(std::string_view head, std::string_view end) {
  TXmlLayout layout;
  layout.known = true;
  const size_t start = ByteOrderMarkLength(head);
  layout.byteOrderMark = start > 0;
  // The blank is part of the test, so that a leading "<?xml-stylesheet" is not taken for a
  // declaration.
  layout.declared = head.substr(start, 6) == "<?xml ";
  const TPrologWalk walk = SkipProlog(head, start, &layout.before);
  if (layout.declared) {
    // A declaration cut off by the end of what was read leaves the layout unknown.
    if (walk.end == start) return {};
    // Nothing stands before the declaration: the first gap counted is the one after it.
    layout.before.erase(layout.before.begin());
  }
  // Scans back from the end: for "</a>\r\n" it goes from 6 to 4, leaving "\r\n" as the tail.
  size_t tail = end.size();
  while (tail > 0 && IsXmlSpace(end[tail - 1])) --tail;
  layout.tail = end.substr(tail);
  return layout;
}

std::string WriteDocument(xmlDoc* doc, const TXmlWriteOptions& options, const TXmlLayout& layout) {
  return TWriter(options, layout).Document(doc);
}

std::string WriteNode(xmlNode* node, const TXmlWriteOptions& options) { return TWriter(options).Single(node); }

}  // namespace zemdesk::xml
