// XSD validation against the register's schema packages: a schema is compiled from its file so
// that xs:include and xs:import resolve relative to it, from local files only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/parser_setup.h"

struct _xmlSchema;

namespace zemdesk::xml {

class TXmlDocument;

class TXmlSchema {
 public:
  // Throws std::runtime_error when the file is missing or does not compile (with the reasons).
  explicit TXmlSchema(std::string_view xsdPath);

  std::string TargetNamespace() const;

  // Every error of the document against the schema, in document order; empty when valid.
  std::vector<TXmlError> Validate(const TXmlDocument& document) const;

  // Loads the file and validates it; a file that is not well-formed gives the parser's errors.
  std::vector<TXmlError> ValidateFile(std::string_view xmlPath) const;

 private:
  std::shared_ptr<_xmlSchema> schema_;
};

}  // namespace zemdesk::xml
