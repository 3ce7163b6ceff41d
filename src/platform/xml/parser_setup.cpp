#include "platform/xml/parser_setup.h"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/globals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <mutex>

namespace zemdesk::xml {

namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

bool SameElement(const xmlNode* a, const xmlNode* b) {
  if (b->type != XML_ELEMENT_NODE || !xmlStrEqual(a->name, b->name)) return false;
  const xmlChar* ns = a->ns ? a->ns->href : nullptr;
  return xmlStrEqual(ns, b->ns ? b->ns->href : nullptr);
}

// The element's place among its parent's elements of its name, from 1; 0 when it has no such
// sibling.
size_t PlaceOf(const xmlNode* node) {
  size_t before = 0;
  for (const xmlNode* n = node->prev; n; n = n->prev) before += SameElement(node, n);
  bool after = false;
  for (const xmlNode* n = node->next; n && !after; n = n->next) after = SameElement(node, n);
  return before == 0 && !after ? 0 : before + 1;
}

// The steps from the root down to `node`, an element of the document.
std::vector<TXmlStep> PathOf(const xmlNode* node) {
  std::vector<TXmlStep> path;
  for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
    TXmlStep step{Text(node->name), {}, PlaceOf(node)};
    for (const xmlAttr* a = node->properties; a; a = a->next) {
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      step.attributes.emplace_back(Text(a->name), Text(value));
      xmlFree(value);
    }
    path.push_back(std::move(step));
  }
  return {path.rbegin(), path.rend()};
}

}  // namespace

TXmlError ToXmlError(const void* error) {
  const auto* e = static_cast<const xmlError*>(error);
  std::string message = e->message ? e->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  // Only a validation names a node of a whole document; a parser's node may be half built.
  const bool validation = e->domain == XML_FROM_SCHEMASV;
  return {e->line, message, validation ? PathOf(static_cast<const xmlNode*>(e->node)) : std::vector<TXmlStep>{}};
}

int SafeParseOptions() {
  // Deliberately without XML_PARSE_NOENT, XML_PARSE_DTDLOAD and XML_PARSE_HUGE: entities stay
  // unexpanded references, no external subset is fetched and the amplification checks apply.
  return XML_PARSE_NONET;
}

void EnsureXmlLayer() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  });
}

TXmlErrorCollector::TXmlErrorCollector() {
  EnsureXmlLayer();
  previousHandler_ = reinterpret_cast<void*>(xmlStructuredError);
  previousContext_ = xmlStructuredErrorContext;
  xmlSetStructuredErrorFunc(this, reinterpret_cast<xmlStructuredErrorFunc>(&TXmlErrorCollector::Collect));
}

TXmlErrorCollector::~TXmlErrorCollector() {
  xmlSetStructuredErrorFunc(previousContext_, reinterpret_cast<xmlStructuredErrorFunc>(previousHandler_));
}

void TXmlErrorCollector::Collect(void* context, void* error) {
  auto* self = static_cast<TXmlErrorCollector*>(context);
  const auto* e = static_cast<const xmlError*>(error);
  if (!self || !e) return;
  if (e->level < XML_ERR_ERROR) return;  // warnings do not make a document invalid
  self->errors_.push_back(ToXmlError(e));
}

std::string TXmlErrorCollector::FirstMessage(const std::string& fallback) const {
  return errors_.empty() ? fallback : errors_.front().message;
}

}  // namespace zemdesk::xml
