/*
 * Compiles an XSD file with libxml2 and checks parsed documents against the result. The
 * constructor does the compiling and throws when it fails, so the other methods use schema_
 * without testing it. The libxml2 contexts live only for the call that makes them and report into
 * a collector on that call's stack. ValidateFile parses its input first and then goes through
 * Validate.
 */
#include "platform/xml/xml_schema.h"

#include <libxml/parser.h>
#include <libxml/schemasInternals.h>
#include <libxml/xmlschemas.h>

#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::xml {
namespace {

struct TParserCtxtFree {
  void operator()(xmlSchemaParserCtxtPtr c) const { xmlSchemaFreeParserCtxt(c); }
};
struct TValidCtxtFree {
  void operator()(xmlSchemaValidCtxtPtr c) const { xmlSchemaFreeValidCtxt(c); }
};

void CollectInto(void* collector, xmlErrorPtr error) { TXmlErrorCollector::Collect(collector, error); }

}  // namespace

TXmlSchema::TXmlSchema(std::string_view xsdPath) {
  EnsureXmlLayer();
  const std::string native = fs::NativePath(xsdPath);
  if (!fs::FileExists(native)) throw std::runtime_error(text::Format("Файл схемы %s не найден.", {native}));
  TXmlErrorCollector errors;
  std::unique_ptr<xmlSchemaParserCtxt, TParserCtxtFree> parser(xmlSchemaNewParserCtxt(native.c_str()));
  if (!parser) throw std::bad_alloc();
  xmlSchemaSetParserStructuredErrors(parser.get(), &CollectInto, &errors);
  // The deleter is passed here because the header only forward-declares the struct. Copies of a
  // TXmlSchema share this one compiled schema, and the last of them frees it.
  schema_.reset(xmlSchemaParse(parser.get()), xmlSchemaFree);
  if (!schema_) {
    throw std::runtime_error(text::Format("Схема %s не загружена: %s", {native, errors.FirstMessage("unknown error")}));
  }
}

std::string TXmlSchema::TargetNamespace() const {
  return schema_->targetNamespace ? reinterpret_cast<const char*>(schema_->targetNamespace) : "";
}

std::vector<TXmlError> TXmlSchema::Validate(const TXmlDocument& document) const {
  TXmlErrorCollector errors;
  std::unique_ptr<xmlSchemaValidCtxt, TValidCtxtFree> valid(xmlSchemaNewValidCtxt(schema_.get()));
  if (!valid) throw std::bad_alloc();
  xmlSchemaSetValidStructuredErrors(valid.get(), &CollectInto, &errors);
  const int rc = xmlSchemaValidateDoc(valid.get(), document.Raw());
  std::vector<TXmlError> found = errors.Errors();
  if (rc != 0 && found.empty()) found.push_back({0, rc < 0 ? "Внутренняя ошибка проверки по схеме." : "Документ не соответствует схеме.", {}});
  return found;
}

std::vector<TXmlError> TXmlSchema::ValidateFile(std::string_view xmlPath) const {
  TXmlDocument document;
  if (!document.Load(xmlPath)) return {{document.ParseErrorLine(), document.ParseError(), {}}};
  return Validate(document);
}

}  // namespace zemdesk::xml
