#include "platform/xml/parser_setup.h"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/globals.h>
#include <libxml/xmlerror.h>

#include <mutex>

namespace zemdesk::xml {

TXmlError ToXmlError(const void* error) {
  const auto* e = static_cast<const xmlError*>(error);
  std::string message = e->message ? e->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return {e->line, message};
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
