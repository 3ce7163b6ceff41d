// TXml: the system's XML document object over the XML layer, the base of the template engine,
// the style catalogue reader and the import's document reader; and the XSD check of the
// exchange files the exports write.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_document.h"

namespace zemdesk {

// The node or node list chosen last.
using TXmlCurrent = std::variant<xml::TXmlNode, xml::TXmlNodeList>;

class TXml {
 public:
  // Loads `fn` when it names an existing file; a file that does not parse leaves an empty
  // document (the load result is not an error). XPath knows the Word 2003 XML prefixes.
  explicit TXml(std::string_view fn = {});
  virtual ~TXml() = default;

  xml::TXmlDocument xmlRoot;
  TXmlCurrent xmlCurrentNode;

  const TXmlCurrent& CurrentNode() const { return xmlCurrentNode; }
  void SetCurrentNode(TXmlCurrent node) { xmlCurrentNode = std::move(node); }

  // Texts kept in attributes of the templates write a carriage return as backslash + "n".
  static std::string XmlToStr(std::string_view s);
  static std::string StrToXml(std::string_view s);
};

// The report of failed checks: at most the first five reasons, each wrapped after every 80
// characters of a line and followed by an empty line, the whole cut to 4000 characters.
std::string SchemaErrorReport(const std::vector<std::string>& reasons);

// The schema's reasons against the XML file (includes and imports from local files), each with the
// node it is about, empty when valid. A schema that is missing, does not compile or has another target namespace is thrown.
std::vector<xml::TXmlError> SchemaReasons(std::string_view xmlPath, std::string_view xsdPath,
                                       std::string_view targetNamespace);

// The "Ошибка" box over `owner`: "Ошибка XML-файла:", the file and the report of the reasons.
void ShowSchemaReport(uintptr_t owner, std::string_view xmlPath, const std::vector<std::string>& reasons);

// Checks the XML file against the XSD (includes and imports from local files). Valid: true,
// silently. Invalid or not well-formed: the "Ошибка" box over `owner` with the report, false.
// A schema that is missing, does not compile or has another target namespace is thrown.
bool ValidateXmlBySchema(uintptr_t owner, std::string_view xmlPath, std::string_view xsdPath,
                         std::string_view targetNamespace);

// How an export tells the schema's reasons against its file.
using TSchemaTelling = std::function<std::string(const std::vector<xml::TXmlError>&)>;

// The exports' own check of the file they wrote: valid, true; otherwise "Ошибка XML-файла:" with
// the file and the reasons as `tell` gives them (without it, the first reason) in the "Ошибка"
// box, as every export tells a refused file, false. Without the register's schema the file cannot
// be checked: that counts as a failed check, and the reason names what is missing. A `tell` that
// leaves nothing to tell (every fault was told in the export's own words) shows no box.
bool CheckWrittenXml(std::string_view xmlPath, std::string_view xsdPath, const TSchemaTelling& tell = {});

}  // namespace zemdesk
